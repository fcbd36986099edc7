// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include "screen_window.h"

class QLabel;
class QPushButton;

namespace screens {

class Screens;

// The result of the match, and the way back to the setup screen for the next one.
class frmCResult final : public ScreenWindow {
    Q_OBJECT
public:
    explicit frmCResult(Screens& screens);

    QLabel* const lblResult;
    QPushButton* const cmdNew;

protected:
    // Closing the result window ends the match as "New Match" does, without leaving it.
    void Form_Unload() override;

private:
    void cmdNew_Click();
    // The longest result sentences the team lists can give, which the label must hold.
    QStringList longestSentences() const;

    Screens& screens_;
};

}  // namespace screens
