// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace runtime {

// For the start-up bench: when QUILLABY_REPORT_FIRST_PAINT is set, the process writes
// "first paint" to stdout once the window has painted itself, and stops there.
// Otherwise it does nothing.
void reportFirstPaintIfAsked(QWidget* window);

}  // namespace runtime
