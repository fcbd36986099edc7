// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aggression_bar.h"

#include <QKeyEvent>

#include "announcer.h"
#include "over.h"

namespace screens {

AggressionBar::AggressionBar(QWidget* innings) : QScrollBar(Qt::Horizontal, innings) {
    setObjectName(QStringLiteral("hsc1"));
    //: The accessible name of the aggression bar on both innings windows.
    setAccessibleName(tr("Aggression"));
    //: The accessible description of the aggression bar, read when it takes the focus.
    setAccessibleDescription(
        tr("Level 1 scores 1 to 3 runs an over, level 2 3 to 6, level 3 6 to 11. The higher "
           "the level, the likelier an over ends in a wicket, a no ball or a wide."));
    setRange(rules::kLowestAggression, rules::kHighestAggression);
    setValue(rules::kLowestAggression);
    setSingleStep(1);
    setPageStep(1);
    // A horizontal bar's keys are inverted by default; Left and Down should lower (and
    // in a window mirrored for a right-to-left language, Qt turns Left and Right round).
    setInvertedControls(false);
    setFocusPolicy(Qt::StrongFocus);
}

QString AggressionBar::levelText() const {
    //: The aggression bar's value as a screen reader says it; %1 is the level (1 to 3),
    //: %2 the highest level (3).
    return tr("level %1 of %2").arg(value()).arg(maximum());
}

void AggressionBar::keyPressEvent(QKeyEvent* event) {
    const int before = value();
    QScrollBar::keyPressEvent(event);
    const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right ||
                       event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (arrow && event->isAccepted() && value() == before) {
        runtime::announce(window(), levelText());
    }
}

}  // namespace screens
