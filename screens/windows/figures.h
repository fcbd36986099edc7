// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLabel;

// The scoreboard's figures live as the texts of their labels; these read and write
// them through the game's number-text rule. A text that is not a number, or a result
// that is not finite (an overflow, a division by zero), is a run-time error.
namespace screens {

double readNumber(const QString& text);

double readFigure(const QLabel* label);
// A number as the board writes it.
QString figureText(double value);
void writeFigure(QLabel* label, double value);

}  // namespace screens
