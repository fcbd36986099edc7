// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// Every window lays its controls out at fixed positions given in twips (1/1440 inch);
// at 96 dots per inch 15 twips make one logical pixel, and Qt's high-DPI scaling
// takes it from there.
namespace screens {

inline constexpr int kTwipsPerPixel = 15;

constexpr int pixels(int twips) {
    return twips / kTwipsPerPixel;
}

constexpr QRect twipsRect(int left, int top, int width, int height) {
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

constexpr QSize twipsSize(int width, int height) {
    return QSize(pixels(width), pixels(height));
}

// The faces the windows ask for; fontconfig picks the nearest face installed. In a
// language with a face of its own for its script, that face comes first (see
// script_faces.h).
QFont sansSerifFont(double points);  // "MS Sans Serif"
QFont arialFont(double points, bool underline = false, bool bold = false);

// A label that shows its text exactly as given: never as markup, never with an
// access key, whatever a player has typed into a team name. It is a NameLabel, which
// shows any text in the language's direction, on one line, unclipped within itself, and
// cut with "…" where it cannot show it whole.
QLabel* addLabel(QWidget* window, const char* name, const QString& text, const QRect& box);

// Sets a window caption that shows the text exactly: Qt reads "[*]" in a caption as a
// place for a modified-marker, which a team name must not trigger; a caption is one
// line, whatever line breaks a pasted name brought.
void setPlainCaption(QWidget* window, const QString& caption);

}  // namespace screens
