// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figures.h"

#include <QLabel>
#include <cmath>

#include "end_program.h"
#include "number_text.h"

namespace screens {

double readNumber(const QString& text) {
    // A figure is a few ASCII characters: they are read where they stand, without a
    // string of their own. Any other text takes the long way, to the same answer.
    char chars[64];
    std::optional<double> number;
    bool ascii = text.size() < qsizetype(sizeof chars);
    for (qsizetype i = 0; ascii && i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        ascii = unit < 0x80;
        chars[i] = static_cast<char>(unit);
    }
    if (ascii) {
        number = runtime::textToNumber(std::string_view(chars, std::size_t(text.size())));
    } else {
        number = runtime::textToNumber(text.toStdString());
    }
    if (!number) {
        runtime::runTimeError(QStringLiteral("\"%1\" is not a number").arg(text));
    }
    return *number;
}

double readFigure(const QLabel* label) {
    return readNumber(label->text());
}

QString figureText(double value) {
    const runtime::NumberText text = runtime::numberText(value);
    return QString::fromLatin1(text.chars, qsizetype(text.size));
}

void writeFigure(QLabel* label, double value) {
    if (!std::isfinite(value)) {
        runtime::runTimeError(
            QStringLiteral("overflow or division by zero in %1").arg(label->objectName()));
    }
    label->setText(figureText(value));
}

}  // namespace screens
