// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gtk_bridge.h"

#include <QtGlobal>

namespace runtime {

namespace {
const char* const kSwitch = "NO_AT_BRIDGE";
}

GtkBridgeOff::GtkBridgeOff()
    : before_(qgetenv(kSwitch)), wasSet_(qEnvironmentVariableIsSet(kSwitch)) {
    qputenv(kSwitch, "1");
}

void GtkBridgeOff::restore() {
    if (wasSet_) {
        qputenv(kSwitch, before_);
    } else {
        qunsetenv(kSwitch);
    }
}

}  // namespace runtime
