// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace runtime {

// The caption of every message the game shows.
inline constexpr char kMessageCaption[] = "Tarnell";

// Shows the prompt in a box with one OK button and no icon, modal to the whole
// application, and returns once the player has dismissed it. The box belongs to the
// window it speaks for (nullptr: none), so window systems keep it over that window.
void messageBox(QWidget* window, const QString& prompt);

// Tests answer the game's messages through this: while a handler is set, messageBox()
// calls it instead of opening a box. Returns the handler it replaces; an empty one
// brings back the real box.
using MessageBoxHandler = std::function<void(const QString& prompt)>;
MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler);

}  // namespace runtime
