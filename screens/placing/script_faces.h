// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

class QWidget;

// The face a language's readers read its script in. Qt picks a face for a text by its
// script alone, and fontconfig's first face for the Arabic script is a Kufi (or a
// Naskh), while Urdu is read in Nastaliq; for Gujarati and Kannada it is a serif face,
// beside the sans serif of every other script. In such a language every font of the
// game's asks for that face first and then for its own family, which draws what the
// face lacks (a typed Latin name); in every other language a font is left as it is.
// (Qt 6.4 keeps one set of faces for a first family at a size, so where two fonts with
// the same face first and different families behind it meet at one pixel size, the
// first one built draws the Latin letters of both.)
namespace screens {

// `font` as the game's language draws it.
QFont inScriptFace(QFont font);

// Draws the window's texts that have no font of their own in the language's face, at
// the desktop's size and with the desktop's family behind it, now and after every
// change of the desktop's font. Call it once, as the window is built, before the
// controls are placed.
void followScriptFaces(QWidget* window);

// Whether windows built from now on ask for the languages' own faces (they do unless
// told otherwise): off, they are drawn in the face Qt picks for the script, for a
// picture of the difference.
void askForScriptFaces(bool ask);

}  // namespace screens
