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

// Once a language is chosen, for the desktop or by the caller, the run keeps it.
bool languageChosen = false;

bool loadEnglishPlurals(QTranslator& translator) {
    return translator.load(kName + QStringLiteral("_en"), kFolder);
}

bool loadTranslation(QTranslator& translator, const QLocale& language) {
    // The first of the languages asked for that the game has; English among them wins
    // over any later one, as the desktop asked.
    if (!translator.load(language, kName, QStringLiteral("_"), kFolder)) {
        return false;
    }
    return translator.language() != QLatin1String("en") &&
           !translator.language().startsWith(QLatin1String("en_"));
}

}  // namespace

bool loadDesktopTranslation(QTranslator& translator) {
    return loadTranslation(translator, QLocale());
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
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        return false;
    }
    QCoreApplication::installTranslator(&chosen);
    // Urdu and the other languages read right to left lay every window out mirrored.
    QGuiApplication::setLayoutDirection(QLocale(chosen.language()).textDirection());
    return true;
}

void useDesktopLanguage() {
    if (!languageChosen && QCoreApplication::instance()) {
        useLanguage(QLocale());
    }
}

}  // namespace runtime
