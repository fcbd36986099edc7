// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "result_screen.h"

#include <QLabel>
#include <QPushButton>

#include "layout.h"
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
