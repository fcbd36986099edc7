// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screen_slot.h"

namespace runtime {
class RandomSource;
}

namespace screens {

class frmCMain;
class frmCMatch;
class frmCMatch2;
class frmCResult;

// The game's four windows, one slot each, and the random source their overs draw
// from. Each screen reaches the others through here.
class Screens {
public:
    explicit Screens(runtime::RandomSource& draws);
    ~Screens();
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    // Builds the setup screen and shows it: the start of a run.
    void start();

    // Closes both innings screens as the player would, so the next match builds them
    // afresh with its own sides, overs and target.
    void closeInnings();

    ScreenSlot<frmCMain> setup;
    ScreenSlot<frmCMatch> firstInnings;
    ScreenSlot<frmCMatch2> chase;
    ScreenSlot<frmCResult> result;
    runtime::RandomSource& draws;
};

}  // namespace screens
