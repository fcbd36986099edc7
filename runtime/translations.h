// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLocale;
class QTranslator;

namespace runtime {

// The game speaks the desktop's language where it has a translation, and English
// otherwise. The translations are built into the program: nothing is read from disk.

// The desktop's language as gettext reads it from LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG: the C locale (or POSIX, or none set) is English whatever LANGUAGE lists.
QLocale desktopLanguage();

// Installs English's own plural forms ("1 run", "2 runs"), which every language falls
// back to, and then the desktop language's translation on top, once per run unless a
// language was chosen already. A language read right to left lays the windows out
// mirrored. Start-up calls it before any window is built.
void useDesktopLanguage();

// Speaks the given language from now on, where the game has it, replacing any other;
// English otherwise. Returns whether a translation was found. Windows built afterwards
// are built in it.
bool useLanguage(const QLocale& language);

// The code of the language the game speaks now: "en", or the translation's ("ur").
QString languageInUse();

// Loads the translation for the desktop's language into `translator`, without an
// application object (for --help, which is answered before any display opens).
// Returns false when the desktop's language is English or has no translation.
bool loadDesktopTranslation(QTranslator& translator);

}  // namespace runtime
