// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline for start-up and memory: a bare Qt 6 Widgets program that opens one
// window with the controls of the game's setup window, at their places in its design,
// showing the same texts. It speaks the desktop's language as the game does (the same
// translations, loaded the same way, and the same direction) and asks for the same
// fonts (the language's own face before the desktop's family, the Start button's 18
// points), so that what the game pays beyond it is the game's own: its layout, its
// measuring and its style.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

#include "first_paint.h"
#include "controls.h"
#include "script_faces.h"
#include "setup_screen.h"
#include "translations.h"

namespace {

QString translated(const char* text) {
    return QCoreApplication::translate("screens::frmCMain", text);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    runtime::useDesktopLanguage();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quillaby"));
    screens::followScriptFaces(&window);
    window.resize(312, 213);
    const char* const labels[] = {"Team 1", "Team 2", "Overs"};
    const QRect labelBoxes[] = {{24, 40, 73, 17}, {160, 40, 73, 17}, {24, 112, 89, 17}};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(translated(labels[i]), &window);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(
            QStyle::visualRect(window.layoutDirection(), window.rect(), labelBoxes[i]));
    }
    const QRect boxes[] = {{24, 64, 89, 21}, {152, 64, 97, 21}, {144, 112, 97, 21}};
    QComboBox* first = nullptr;
    for (int i = 0; i < 3; ++i) {
        auto* box = new QComboBox(&window);
        first = first ? first : box;
        box->setEditable(i < 2);
        box->addItems(i < 2 ? screens::sideNames()
                            : QStringList{"10", "20", "30", "40", "50", "5"});
        box->setCurrentIndex(i == 1 ? 1 : 0);
        box->setGeometry(QStyle::visualRect(window.layoutDirection(), window.rect(), boxes[i]));
    }
    auto* start = new QPushButton(translated("&Start"), &window);
    start->setFont(screens::sansSerifFont(18));
    start->setGeometry(
        QStyle::visualRect(window.layoutDirection(), window.rect(), QRect(64, 160, 145, 33)));
    first->setFocus();
    window.show();
    runtime::reportFirstPaintIfAsked(&window);
    return QApplication::exec();
}
