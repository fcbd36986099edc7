// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QScrollBar>

namespace screens {

// The aggression bar of an innings screen: levels 1 to 3, moved one level by an arrow
// key, an arrow click or a click in the trough. A screen reader hears it as a level out
// of three, and what the levels pay, when it takes the focus.
class AggressionBar final : public QScrollBar {
    Q_OBJECT
public:
    explicit AggressionBar(QWidget* innings);

    // "level 2 of 3"
    QString levelText() const;

protected:
    // An arrow key at either end changes nothing; the player hears the level again, so
    // that a key that seems to do nothing still answers.
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace screens
