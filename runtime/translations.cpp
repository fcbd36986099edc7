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

}  // namespace

bool loadEnglishPlurals(QTranslator& translator) {
    return translator.load(kName + QStringLiteral("_en"), kFolder);
}

bool loadDesktopTranslation(QTranslator& translator) {
    // The first of the desktop's languages that the game has; English among them wins
    // over any later one, as the desktop asked.
    if (!translator.load(QLocale(), kName, QStringLiteral("_"), kFolder)) {
        return false;
    }
    return translator.language() != QLatin1String("en") &&
           !translator.language().startsWith(QLatin1String("en_"));
}

void useDesktopLanguage() {
    static bool done = false;
    if (done || !QCoreApplication::instance()) {
        return;
    }
    done = true;
    static QTranslator english;
    if (loadEnglishPlurals(english)) {
        QCoreApplication::installTranslator(&english);
    }
    static QTranslator desktop;
    if (loadDesktopTranslation(desktop)) {
        QCoreApplication::installTranslator(&desktop);
        QGuiApplication::setLayoutDirection(QLocale(desktop.language()).textDirection());
    }
}

}  // namespace runtime
