// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens.h"

#include "innings_screens.h"
#include "result_screen.h"
#include "setup_screen.h"
#include "visible_focus.h"

namespace screens {

Screens::Screens(runtime::RandomSource& source)
    : setup([this] { return new frmCMain(*this); }),
      firstInnings([this] { return new frmCMatch(*this); }),
      chase([this] { return new frmCMatch2(*this); }),
      result([this] { return new frmCResult(*this); }),
      draws(source) {
    // Before any window is built, so that every one shows where the focus is.
    VisibleFocusStyle::install();
}

// The slots go in reverse order of declaration, each deleting what it still holds.
Screens::~Screens() = default;

void Screens::start() {
    setup.show();
}

void Screens::closeInnings() {
    firstInnings.close();
    chase.close();
}

}  // namespace screens
