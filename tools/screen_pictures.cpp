// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders every screen, in the states a player sees, to PNG files through the real
// widgets, offscreen. Usage: screen_pictures DIR [RATIO [LANGUAGE]]; RATIO 2 renders
// for a high-DPI screen (file names then end in @2x); with a LANGUAGE (hi, ur, te, ...)
// only the chase is rendered, in that language, as chase-LANGUAGE; "qt-face" after it
// draws the language in the face Qt picks for its script rather than its readers' own
// (Nastaliq for Urdu), as chase-LANGUAGE-qt-face. Usage
// screen_pictures DIR RATIO POINTSpt renders the setup and the first innings with the
// desktop's font at that size, as setup-POINTSpt and first-innings-POINTSpt. Usage
// screen_pictures DIR RATIO --first NAME PICTURE renders the chase with NAME typed as
// Team 1, as PICTURE. Usage screen_pictures DIR RATIO --appearance APPEARANCE renders the
// chase as the desktop's high contrast, its dark style or both ask for it (APPEARANCE
// high-contrast, dark or high-contrast-dark), as chase-APPEARANCE.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <cstdio>

#include "desktop_appearance.h"
#include "desktop_colours.h"
#include "end_program.h"
#include "innings_screens.h"
#include "message_box.h"
#include "result_screen.h"
#include "screens.h"
#include "script_faces.h"
#include "setup_screen.h"
#include "translations.h"

namespace {

// Draws laid down in order: each over's runs u, then its fate u.
class PlannedDraws final : public runtime::RandomSource {
public:
    void plan(rules::AggressionLevel level, int runs, int fate) {
        const rules::RunsRange range = rules::runsRange(level);
        draws_.push_back((runs - range.lowest + 0.5f) / (range.highest - range.lowest + 1));
        draws_.push_back((fate - 0.5f) / rules::fateCount(level));
    }
    void reseedFromClock() override {}
    float draw() override { return next_ < draws_.size() ? draws_[next_++] : 0.0f; }

private:
    std::vector<float> draws_;
    std::size_t next_ = 0;
};

bool save(QWidget* window, const QString& path) {
    const bool saved = window->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: screen_pictures DIR [RATIO [LANGUAGE [qt-face]] | POINTSpt]\n", stderr);
        return 2;
    }
    const QByteArray ratio = argc > 2 ? QByteArray(argv[2]) : QByteArray("1");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", ratio);
    QApplication app(argc, argv);
    runtime::setMessageBoxHandler([](const QString&) {});
    runtime::setEndProgramHook([] {});
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    const bool typedFirst = argc > 3 && qstrcmp(argv[3], "--first") == 0;
    if (typedFirst && argc != 6) {
        std::fputs("usage: screen_pictures DIR RATIO --first NAME PICTURE\n", stderr);
        return 2;
    }
    const QString typedName = typedFirst ? QString::fromLocal8Bit(argv[4]) : QString();
    const bool appearanceAsked = argc > 3 && qstrcmp(argv[3], "--appearance") == 0;
    runtime::ChosenAppearance appearance;
    if (appearanceAsked) {
        const QByteArray name = argc == 5 ? QByteArray(argv[4]) : QByteArray();
        if (name != "high-contrast" && name != "dark" && name != "high-contrast-dark") {
            std::fputs(
                "usage: screen_pictures DIR RATIO --appearance "
                "high-contrast|dark|high-contrast-dark\n",
                stderr);
            return 2;
        }
        appearance.choose({name.startsWith("high-contrast"), name.endsWith("dark")});
    }
    const QString option =
        argc > 3 && !typedFirst ? QString::fromLocal8Bit(argv[appearanceAsked ? 4 : 3]) : QString();
    const bool desktopFont = option.endsWith(QLatin1String("pt"));
    const QString language = desktopFont || appearanceAsked ? QString() : option;
    const bool qtFace = !typedFirst && argc > 4 && qstrcmp(argv[4], "qt-face") == 0;
    screens::askForScriptFaces(!qtFace);
    // English unless a language is asked for, whatever the desktop speaks.
    if (!runtime::useLanguage(QLocale(language.isEmpty() ? QStringLiteral("en") : language)) &&
        !language.isEmpty()) {
        std::fprintf(stderr, "screen_pictures: no translation for %s\n", argv[3]);
        return 2;
    }
    if (desktopFont) {
        QFont font = QApplication::font();
        font.setPointSize(option.chopped(2).toInt());
        QApplication::setFont(font);
    }
    const QString suffix = ratio == "1" ? QStringLiteral(".png") : "@" + ratio + "x.png";
    const QString named =
        (option.isEmpty() ? QString() : "-" + option) + (qtFace ? "-qt-face" : QString());
    auto path = [&](const char* name) {
        if (typedFirst) {
            return dir + "/" + QString::fromLocal8Bit(argv[5]) + suffix;
        }
        return dir + "/" + name + named + suffix;
    };
    // In another language, the chase alone; at another font size, the setup and the
    // first innings.
    auto save = [&](QWidget* window, const char* name) {
        const bool wanted =
            typedFirst ? qstrcmp(name, "chase") == 0
                       : option.isEmpty() || (desktopFont ? qstrcmp(name, "setup") == 0 ||
                                                                qstrcmp(name, "first-innings") == 0
                                                          : qstrcmp(name, "chase") == 0);
        return wanted ? ::save(window, path(name)) : true;
    };

    PlannedDraws draws;
    screens::Screens game(draws);
    const screens::DesktopColours colours(appearance);
    game.start();
    screens::frmCMain& setup = game.setup.use();
    bool ok = save(&setup, "setup");

    // India bat first over five overs at level 3, with an out in the third; or the side
    // named, typed into the box.
    if (typedFirst) {
        setup.cbot1->setEditText(typedName);
        QApplication::processEvents();
    }
    setup.cboO->setCurrentText(QStringLiteral("5"));
    const int firstOvers[][2] = {{11, 1}, {9, 1}, {8, 2}, {10, 1}, {7, 4}};
    for (const auto& [runs, fate] : firstOvers) {
        draws.plan(3, runs, fate);
    }
    setup.cmdOK->click();
    screens::frmCMatch& first = game.firstInnings.use();
    first.hsc1->setValue(3);
    for (int i = 0; i < 3; ++i) {
        first.cmdPrint->click();
    }
    ok &= save(&first, "first-innings");
    for (int i = 0; i < 2; ++i) {
        first.cmdPrint->click();
    }

    // Australia chase 45 at level 3: a wide in the third over leaves the rate at 32 in
    // 3 overs, "10.67", and they pass the target in their fifth.
    const int chaseOvers[][2] = {{11, 1}, {11, 1}, {10, 3}, {9, 1}, {8, 1}};
    for (const auto& [runs, fate] : chaseOvers) {
        draws.plan(3, runs, fate);
    }
    screens::frmCMatch2& chase = game.chase.use();
    chase.hsc1->setValue(3);
    for (int i = 0; i < 3; ++i) {
        chase.cmdPrint->click();
    }
    if (typedFirst) {
        QApplication::processEvents();  // laid out for the name before it is drawn
    }
    ok &= save(&chase, "chase");
    for (int i = 0; i < 2; ++i) {
        chase.cmdPrint->click();
    }
    ok &= save(&game.result.use(), "result");
    return ok ? 0 : 1;
}
