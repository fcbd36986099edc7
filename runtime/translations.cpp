// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>

namespace runtime {

namespace {

const QString kFolder = QStringLiteral(":/i18n");
const QString kName = QStringLiteral("quillaby");
const QString kEnglish = QStringLiteral("en");

// Once a language is chosen, for the desktop or by the caller, the run keeps it.
bool languageChosen = false;
QString inUse = kEnglish;

bool loadEnglishPlurals(QTranslator& translator) {
    return translator.load(kName + QStringLiteral("_en"), kFolder);
}

// The language code of a loaded translation: "ur" for quillaby_ur.
QString codeOf(const QTranslator& translator) {
    return translator.language().section(QLatin1Char('_'), 0, 0);
}

bool loadTranslation(QTranslator& translator, const QLocale& language) {
    // The first of the languages asked for that the game has; English among them wins
    // over any later one, as the desktop asked.
    if (!translator.load(language, kName, QStringLiteral("_"), kFolder)) {
        return false;
    }
    return codeOf(translator) != kEnglish;
}

}  // namespace

QLocale desktopLanguage() {
    // As gettext reads the desktop: LC_ALL, then LC_MESSAGES, then LANG name the locale
    // of messages, and LANGUAGE, its list of languages, counts only where that locale
    // is not C (or POSIX, its other name, or none set at all). A program run under the
    // C locale speaks English, whatever LANGUAGE says, as POSIX asks of it.
    QByteArray messages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qgetenv(variable);
        if (!messages.isEmpty()) {
            break;
        }
    }
    if (messages.isEmpty() || messages == "C" || messages == "POSIX") {
        return QLocale::c();
    }
    return QLocale();
}

bool loadDesktopTranslation(QTranslator& translator) {
    return loadTranslation(translator, desktopLanguage());
}

bool useLanguage(const QLocale& language) {
    languageChosen = true;
    static QTranslator english;
    if (english.isEmpty() && loadEnglishPlurals(english)) {
        QCoreApplication::installTranslator(&english);
    }
    static QTranslator chosen;
    QCoreApplication::removeTranslator(&chosen);
    if (!loadTranslation(chosen, language)) {
        inUse = kEnglish;
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        return false;
    }
    QCoreApplication::installTranslator(&chosen);
    inUse = codeOf(chosen);
    // The direction is the loaded translation's own, not that of the first language
    // asked for: Urdu and the other languages read right to left lay every window out
    // mirrored, and Hindi found after an Arabic the game lacks does not.
    QGuiApplication::setLayoutDirection(QLocale(inUse).textDirection());
    return true;
}

void useDesktopLanguage() {
    if (!languageChosen && QCoreApplication::instance()) {
        useLanguage(desktopLanguage());
    }
}

QString languageInUse() {
    return inUse;
}

}  // namespace runtime
