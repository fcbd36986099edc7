// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline for start-up and memory: a bare Qt 6 Widgets program that opens one
// window with the same kinds of controls as the game's setup window.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "first_paint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(312, 213);
    const QStringList names = {"One",   "Two",   "Three", "Four", "Five",  "Six",
                               "Seven", "Eight", "Nine",  "Ten",  "Eleven"};
    for (int i = 0; i < 3; ++i) {
        (new QLabel(QStringLiteral("Label"), &window))->setGeometry(24, 40 + 36 * i, 73, 17);
    }
    for (int i = 0; i < 3; ++i) {
        auto* box = new QComboBox(&window);
        box->setEditable(i < 2);
        box->addItems(i < 2 ? names : QStringList{"10", "20", "30", "40", "50", "5"});
        box->setGeometry(24 + 100 * i, 64, 89, 21);
    }
    (new QPushButton(QStringLiteral("&Go"), &window))->setGeometry(64, 160, 145, 33);
    window.show();
    runtime::reportFirstPaintIfAsked(&window);
    return QApplication::exec();
}
