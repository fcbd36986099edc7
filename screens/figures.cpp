// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figures.h"

#include <QLabel>
#include <cmath>

#include "end_program.h"
#include "number_text.h"

namespace screens {

double readNumber(const QString& text) {
    const auto number = runtime::textToNumber(text.toStdString());
    if (!number) {
        runtime::runTimeError(QStringLiteral("\"%1\" is not a number").arg(text));
    }
    return *number;
}

double readFigure(const QLabel* label) {
    return readNumber(label->text());
}

void writeFigure(QLabel* label, double value) {
    if (!std::isfinite(value)) {
        runtime::runTimeError(
            QStringLiteral("overflow or division by zero in %1").arg(label->objectName()));
    }
    label->setText(QString::fromStdString(runtime::numberToText(value)));
}

}  // namespace screens
