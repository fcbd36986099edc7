// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace runtime {

// On GNOME, Qt's gtk3 theme starts GTK, whose own accessibility bridge would put a
// second, empty "quillaby" beside the game on the accessibility bus, and tools that
// look the game up by name found that one. Made before the application object, this
// keeps GTK's bridge off while the theme loads (GTK reads the switch once, then);
// restore() gives the environment back as it was, for any program the game starts.
class GtkBridgeOff {
public:
    GtkBridgeOff();
    void restore();

private:
    QByteArray before_;
    bool wasSet_;
};

}  // namespace runtime
