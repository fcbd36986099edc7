// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls.h"

#include <QLabel>
#include <QWidget>

#include "name_label.h"
#include "script_faces.h"
#include "text_lines.h"

namespace screens {

QFont sansSerifFont(double points) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    return inScriptFace(font);
}

QFont arialFont(double points, bool underline, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setUnderline(underline);
    font.setBold(bold);
    return inScriptFace(font);
}

QLabel* addLabel(QWidget* window, const char* name, const QString& text, const QRect& box) {
    // Every label draws itself (see NameLabel): the game's own texts too, so that each is
    // drawn in the language's direction and its ink is never clipped to its line.
    QLabel* label = new NameLabel(window);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(box);
    return label;
}

void setPlainCaption(QWidget* window, const QString& caption) {
    // Qt drops a lone "[*]" and reads "[*][*]" as one literal "[*]".
    QString escaped = text::oneLine(caption);
    escaped.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    window->setWindowTitle(escaped);
}

}  // namespace screens
