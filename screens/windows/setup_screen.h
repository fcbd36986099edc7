// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include "screen_window.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace screens {

class Screens;

// The setup screen: the two sides and the overs per innings. It stays open beside the
// other windows for the whole run, and the match reads its choices as they stand at
// the moment it needs them. Closing it ends the program.
// The sides a player can pick, in the order the lists show them.
QStringList sideNames();

class frmCMain final : public ScreenWindow {
    Q_OBJECT
public:
    explicit frmCMain(Screens& screens);

    void Form_Load() override;

    // The side batting first and the side batting second, exactly as typed or picked.
    QString battingFirst() const;
    QString battingSecond() const;
    // The overs per innings currently chosen.
    double oversChoice() const;

    QLabel* const lbl1;
    QLabel* const lbl2;
    QComboBox* const cbot1;
    QComboBox* const Cbot2;
    QLabel* const Lbl3;
    QComboBox* const cboO;
    QPushButton* const cmdOK;

protected:
    void Form_Unload() override;

private:
    void cmdOK_Click();

    Screens& screens_;
};

}  // namespace screens
