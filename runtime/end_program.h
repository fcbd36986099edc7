// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

namespace runtime {

// Ends the run at once with exit status 0: every window vanishes and no screen's
// close step runs.
void endProgram();

// Tests that play the whole game in one process record the end instead of leaving the
// event loop. Returns the hook it replaces; an empty one brings back the real end.
using EndProgramHook = std::function<void()>;
EndProgramHook setEndProgramHook(EndProgramHook hook);

// A fault the game cannot go on from (a counter that is not a number, an overflow, a
// division by zero): reported on stderr and in a message box, then the program stops
// with a non-zero status.
[[noreturn]] void runTimeError(const QString& what);

}  // namespace runtime
