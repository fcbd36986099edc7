// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints where every control of every window stands, and the point size of its text, in
// a language at a desktop font, offscreen: for comparing layouts across languages and
// sizes. Usage: screen_report [LANGUAGE [POINTS [RATIO]]]
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <cstdio>

#include "end_program.h"
#include "innings_screens.h"
#include "message_box.h"
#include "random_source.h"
#include "result_screen.h"
#include "screens.h"
#include "setup_screen.h"
#include "translations.h"

namespace {

class NoDraws final : public runtime::RandomSource {
public:
    void reseedFromClock() override {}
    float draw() override { return 0; }
};

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 3) {
        qputenv("QT_SCALE_FACTOR", argv[3]);
    }
    QApplication app(argc, argv);
    runtime::setMessageBoxHandler([](const QString&) {});
    runtime::setEndProgramHook([] {});
    runtime::useLanguage(QLocale(QString::fromLocal8Bit(argc > 1 ? argv[1] : "en")));
    if (argc > 2) {
        QFont font = QApplication::font();
        font.setPointSize(QByteArray(argv[2]).toInt());
        QApplication::setFont(font);
    }
    NoDraws draws;
    screens::Screens game(draws);
    game.start();
    game.chase.use().lblT1S->setText(game.setup.use().battingFirst());
    for (QWidget* window : std::initializer_list<QWidget*>{
             &game.setup.use(), &game.firstInnings.use(), &game.chase.use(), &game.result.use()}) {
        window->show();
        QApplication::processEvents();
        std::printf("%s %dx%d\n", qPrintable(window->objectName()), window->width(),
                    window->height());
        for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->objectName().isEmpty() || control->isHidden()) {
                continue;
            }
            const QRect place = control->geometry();
            std::printf("  %-9s %4d,%4d %4dx%-4d %6.2f pt\n", qPrintable(control->objectName()),
                        place.x(), place.y(), place.width(), place.height(),
                        control->font().pointSizeF());
        }
    }
    return 0;
}
