// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPalette>
#include <optional>

#include "desktop_appearance.h"

namespace screens {

// The palette GNOME's own themes give what the desktop asks: GTK 3's HighContrast for
// high contrast, HighContrastInverse for high contrast and dark together, Adwaita-dark
// for dark; or nothing, where nothing is asked, or where the dark asked for is what
// `platform` (the palette the platform theme gives, as KDE's gives its colour scheme)
// already is.
std::optional<QPalette> desktopPalette(const runtime::Appearance& asked, const QPalette& platform);

// Keeps the whole application in the colours the desktop asks for, from now on and
// whenever the player changes them: every window, the open lists and the message box.
// Where the desktop asks nothing, the palette is left exactly as the platform gives it;
// when it stops asking, that palette comes back.
class DesktopColours final : public QObject {
public:
    explicit DesktopColours(runtime::DesktopAppearance& desktop);
    ~DesktopColours() override;

private:
    void follow();

    runtime::DesktopAppearance& desktop_;
    // The palette the application had before this one put the desktop's in its place.
    std::optional<QPalette> before_;
};

}  // namespace screens
