// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aggression_bar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <algorithm>

#include "announcer.h"
#include "over.h"

namespace screens {

namespace {

// What a screen reader meets in the bar. Orca reads a scroll bar's value as a bare
// number on focus, and as a percentage in flat review; the one role whose value it
// speaks as the control's own text is a spin button's, which is also what the bar is
// to a listener: a level stepped up and down by the arrow keys. Its text is "level 1
// of 3", laid over the bar so that flat review finds it there.
class AccessibleAggressionBar final : public QAccessibleWidget,
                                      public QAccessibleValueInterface,
                                      public QAccessibleTextInterface {
public:
    explicit AccessibleAggressionBar(AggressionBar* bar)
        : QAccessibleWidget(bar, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text part) const override {
        return part == QAccessible::Value ? level() : QAccessibleWidget::text(part);
    }

    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant& value) override { bar()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

    QString text(int start, int end) const override {
        return level().mid(start, end < 0 ? -1 : end - start);
    }
    int characterCount() const override { return static_cast<int>(level().size()); }
    // Each character a slice of the bar, on the screen.
    QRect characterRect(int offset) const override {
        const QRect box = rect();
        const int count = std::max(1, characterCount());
        return QRect(box.x() + box.width() * offset / count, box.y(),
                     std::max(1, box.width() / count), box.height());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QRect box = rect();
        if (!box.contains(point)) {
            return -1;
        }
        return std::clamp((point.x() - box.x()) * characterCount() / std::max(1, box.width()), 0,
                          characterCount() - 1);
    }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = *end = 0;
        return {};
    }

private:
    AggressionBar* bar() const { return static_cast<AggressionBar*>(widget()); }
    QString level() const { return bar()->levelText(); }
};

QAccessibleInterface* aggressionBarInterface(const QString&, QObject* object) {
    if (auto* bar = qobject_cast<AggressionBar*>(object)) {
        return new AccessibleAggressionBar(bar);
    }
    return nullptr;
}

// Installs the bar's interface with the first bar, before anything asks a bar for one:
// Qt keeps the first interface it builds for a widget, and setting the accessible name
// would build the plain scroll bar's. (A factory installed before the application
// exists is passed over.) Gives back the parent.
QWidget* withBarInterface(QWidget* parent) {
    static const bool installed = (QAccessible::installFactory(aggressionBarInterface), true);
    (void)installed;
    return parent;
}

}  // namespace

AggressionBar::AggressionBar(QWidget* innings)
    : QScrollBar(Qt::Horizontal, withBarInterface(innings)) {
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
