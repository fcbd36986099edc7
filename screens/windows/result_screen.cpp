// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "result_screen.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "controls.h"
#include "innings_screens.h"
#include "screens.h"
#include "setup_screen.h"

namespace screens {

frmCResult::frmCResult(Screens& screens)
    : ScreenWindow("frmCResult", twipsSize(4680, 2490)),
      lblResult(addLabel(this, "lblResult", QString(), twipsRect(240, 360, 3975, 1215))),
      //: The button that goes back to the setup for the next match; keep the & before
      //: the letter N (Alt+N), or add "(&N)" after the text where the script has no N.
      cmdNew(new QPushButton(tr("&New Match"), this)),
      screens_(screens) {
    //: The caption of the result window; Quillaby is the game's name.
    setPlainCaption(this, tr("Quillaby - Match Results"));
    lblResult->setFont(arialFont(12, /*underline=*/false, /*bold=*/true));
    lblResult->setWordWrap(true);

    cmdNew->setObjectName(QStringLiteral("cmdNew"));
    cmdNew->setGeometry(twipsRect(840, 1920, 2295, 495));
    setDefaultButton(cmdNew);
    onPress(cmdNew, &frmCResult::cmdNew_Click);
    cmdNew->setFocus();
    place(lblResult, longestSentences(), DesignLayout::Texts::Changing);
    place(cmdNew);
}

QStringList frmCResult::longestSentences() const {
    // The two sides of the lists whose names are widest in the sentence's font, both
    // ways round, with the widest margins a match gives: three-figure runs, measured as
    // three of the widest digit ("0" stands for any digit), and ten wickets.
    const QFontMetricsF metrics(lblResult->font());
    QStringList sides = sideNames();
    std::sort(sides.begin(), sides.end(), [&](const QString& one, const QString& other) {
        return metrics.horizontalAdvance(one) > metrics.horizontalAdvance(other);
    });
    QStringList sentences;
    for (const auto& [first, second] :
         {std::pair(sides[0], sides[1]), std::pair(sides[1], sides[0])}) {
        sentences << frmCMatch2::resultSentence(rules::ResultKind::FirstSideWins, first, second,
                                                100)
                         .replace(QStringLiteral("100"), QStringLiteral("000"))
                  << frmCMatch2::resultSentence(rules::ResultKind::SecondSideWins, first, second,
                                                10)
                  << frmCMatch2::resultSentence(rules::ResultKind::Tie, first, second, 0);
    }
    return sentences;
}

void frmCResult::cmdNew_Click() {
    hide();
    screens_.closeInnings();
    screens_.setup.show();
}

void frmCResult::Form_Unload() {
    screens_.closeInnings();
}

}  // namespace screens
