// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders every screen, in the states a player sees, to PNG files through the real
// widgets, offscreen. Usage: screen_pictures DIR [RATIO [LANGUAGE] [POINTSpt] [qt-face]];
// RATIO 2 renders for a high-DPI screen (file names then end in @2x). With a LANGUAGE
// (hi, ur, te, ...) the first innings and the chase are rendered in that language, as
// first-innings-LANGUAGE and chase-LANGUAGE; with POINTSpt, the setup and the first
// innings with the desktop's font at that size (setup-POINTSpt, first-innings-POINTSpt),
// or with a language too, its first innings (first-innings-LANGUAGE-POINTSpt); "qt-face"
// draws the language in the face Qt picks for its script rather than its readers' own
// (Nastaliq for Urdu), as chase-LANGUAGE-qt-face; "all" renders every window. Usage
// screen_pictures DIR RATIO --first NAME PICTURE renders the chase with NAME typed as
// Team 1, as PICTURE. "--appearance APPEARANCE" renders the chase as the desktop's high
// contrast, its dark style or both ask for it (APPEARANCE high-contrast, dark or
// high-contrast-dark), as chase-APPEARANCE.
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
        std::fputs(
            "usage: screen_pictures DIR [RATIO [LANGUAGE] [POINTSpt] [qt-face] [all]]\n"
            "       screen_pictures DIR RATIO --first NAME PICTURE\n",
            stderr);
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
    QString language;
    int points = 0;
    bool qtFace = false;
    bool every = false;
    runtime::ChosenAppearance appearance;
    QString appearanceName;
    for (int i = 3; !typedFirst && i < argc; ++i) {
        const QString option = QString::fromLocal8Bit(argv[i]);
        if (option == QLatin1String("--appearance") && i + 1 < argc) {
            appearanceName = QString::fromLocal8Bit(argv[++i]);
            if (appearanceName != QLatin1String("high-contrast") &&
                appearanceName != QLatin1String("dark") &&
                appearanceName != QLatin1String("high-contrast-dark")) {
                std::fputs(
                    "usage: screen_pictures DIR RATIO --appearance "
                    "high-contrast|dark|high-contrast-dark\n",
                    stderr);
                return 2;
            }
            appearance.choose({appearanceName.startsWith(QLatin1String("high-contrast")),
                               appearanceName.endsWith(QLatin1String("dark"))});
        } else if (option == QLatin1String("qt-face")) {
            qtFace = true;
        } else if (option == QLatin1String("all")) {
            every = true;
        } else if (option.endsWith(QLatin1String("pt"))) {
            points = option.chopped(2).toInt();
        } else {
            language = option;
        }
    }
    screens::askForScriptFaces(!qtFace);
    // English unless a language is asked for, whatever the desktop speaks.
    if (!runtime::useLanguage(QLocale(language.isEmpty() ? QStringLiteral("en") : language)) &&
        !language.isEmpty()) {
        std::fprintf(stderr, "screen_pictures: no translation for %s\n", qPrintable(language));
        return 2;
    }
    if (points > 0) {
        QFont font = QApplication::font();
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    const QString suffix = ratio == "1" ? QStringLiteral(".png") : "@" + ratio + "x.png";
    const QString named = (language.isEmpty() ? QString() : "-" + language) +
                          (points > 0 ? QStringLiteral("-%1pt").arg(points) : QString()) +
                          (qtFace ? "-qt-face" : QString()) +
                          (appearanceName.isEmpty() ? QString() : "-" + appearanceName);
    auto path = [&](const char* name) {
        if (typedFirst) {
            return dir + "/" + QString::fromLocal8Bit(argv[5]) + suffix;
        }
        return dir + "/" + name + named + suffix;
    };
    // Every window in English at the desktop's own size; in another language the first
    // innings and the chase; at another size the setup and the first innings, or in
    // another language too, the first innings alone; with a typed name or another
    // appearance, the chase.
    auto save = [&](QWidget* window, const char* name) {
        const QString which = QString::fromLatin1(name);
        bool wanted = true;
        if (typedFirst || !appearanceName.isEmpty()) {
            wanted = which == QLatin1String("chase");
        } else if (every) {
            wanted = true;
        } else if (!language.isEmpty() && points > 0) {
            wanted = which == QLatin1String("first-innings");
        } else if (!language.isEmpty()) {
            wanted = which == QLatin1String("chase") || which == QLatin1String("first-innings");
        } else if (points > 0) {
            wanted = which == QLatin1String("setup") || which == QLatin1String("first-innings");
        }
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
