// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "setup_screen.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "announcer.h"
#include "controls.h"
#include "end_program.h"
#include "figures.h"
#include "innings_screens.h"
#include "screens.h"
#include "text_lines.h"

namespace screens {

namespace {

// "5" comes last, after "50".
const QStringList kOversChoices = {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"),
                                   QStringLiteral("40"), QStringLiteral("50"), QStringLiteral("5")};

// A drop-down of the setup screen. Its open list is as wide as its widest entry (worked
// out as it opens, for the font it has then). Enter in the open list only picks: the
// list is a window of its own, and the key goes no further.
class ChoiceBox final : public QComboBox {
public:
    using QComboBox::QComboBox;

    // A name longer than the box can show scrolls as it is typed, and shows whole in the
    // box's tooltip.
    void showWholeNameOnHover() {
        const QLineEdit* edit = lineEdit();
        if (!edit) {
            return;
        }
        const QString name = currentText();
        // The line edit keeps 2 pixels each side and a column for the cursor.
        const bool whole =
            edit->fontMetrics().horizontalAdvance(name) <= edit->contentsRect().width() - 2 * 2 - 1;
        setToolTip(whole ? QString() : text::oneLine(name));
    }

    // The open list is as wide as its widest entry, with room for the scroll bar it
    // shows when the entries outnumber its rows.
    void showPopup() override {
        QAbstractItemView* list = view();
        list->ensurePolished();
        const QStyle* style = list->style();
        int width =
            list->sizeHintForColumn(0) + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
        if (count() > maxVisibleItems()) {
            width += style->pixelMetric(QStyle::PM_ScrollBarExtent);
        }
        list->setMinimumWidth(width);
        QComboBox::showPopup();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QComboBox::resizeEvent(event);
        showWholeNameOnHover();
    }

    // Enter on a closed list is the window's, to press Start, as from every other
    // control; some desktops' themes (GNOME's) would open the list with it instead.
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && !isEditable()) {
            event->ignore();
            return;
        }
        QComboBox::keyPressEvent(event);
    }
};

// A side's box: pick from the list or type any name, which is kept exactly as typed
// (no completion from the list) and never added to it.
ChoiceBox* addSideBox(ScreenWindow* window, const char* name, int pick, const QRect& box) {
    auto* sides = new ChoiceBox(window);
    sides->setObjectName(QString::fromLatin1(name));
    sides->setEditable(true);
    sides->setInsertPolicy(QComboBox::NoInsert);
    sides->setCompleter(nullptr);
    sides->addItems(sideNames());
    sides->setCurrentIndex(pick);
    sides->setGeometry(box);
    return sides;
}

}  // namespace

QStringList sideNames() {
    // The second text tells translators where the name appears.
    static const char* const kSides[][2] = {
        QT_TRANSLATE_NOOP3("screens::frmCMain", "India", "a side in both team lists"),
        QT_TRANSLATE_NOOP3("screens::frmCMain", "Australia", "a side in both team lists"),
        QT_TRANSLATE_NOOP3("screens::frmCMain", "Bangladesh", "a side in both team lists"),
        QT_TRANSLATE_NOOP3("screens::frmCMain", "New Zealand", "a side in both team lists"),
        QT_TRANSLATE_NOOP3("screens::frmCMain", "South Africa", "a side in both team lists"),
        QT_TRANSLATE_NOOP3("screens::frmCMain", "Pakistan", "a side in both team lists"),
        QT_TRANSLATE_NOOP3("screens::frmCMain", "Kenya", "a side in both team lists"),
        QT_TRANSLATE_NOOP3("screens::frmCMain", "Scotland", "a side in both team lists"),
        QT_TRANSLATE_NOOP3("screens::frmCMain", "Zimbabwe", "a side in both team lists"),
        QT_TRANSLATE_NOOP3("screens::frmCMain", "England", "a side in both team lists"),
        QT_TRANSLATE_NOOP3("screens::frmCMain", "West Indies", "a side in both team lists")};
    QStringList names;
    for (const auto& [side, where] : kSides) {
        names << frmCMain::tr(side, where);
    }
    return names;
}

frmCMain::frmCMain(Screens& screens)
    : ScreenWindow("frmCMain", twipsSize(4680, 3195)),
      //: Label above the box of the side batting first.
      lbl1(addLabel(this, "lbl1", tr("Team 1"), twipsRect(360, 600, 1095, 255))),
      //: Label above the box of the side batting second.
      lbl2(addLabel(this, "lbl2", tr("Team 2"), twipsRect(2400, 600, 1095, 255))),
      cbot1(addSideBox(this, "cbot1", 0, twipsRect(360, 960, 1335, 315))),
      Cbot2(addSideBox(this, "Cbot2", 1, twipsRect(2280, 960, 1455, 315))),
      //: Label beside the overs per innings (5 to 50).
      Lbl3(addLabel(this, "Lbl3", tr("Overs"), twipsRect(360, 1680, 1335, 255))),
      cboO(new ChoiceBox(this)),
      //: The button that starts the match; keep the & before the letter S (Alt+S), or
      //: add "(&S)" after the text where the script has no S.
      cmdOK(new QPushButton(tr("&Start"), this)),
      screens_(screens) {
    setPlainCaption(this, QStringLiteral("Quillaby"));
    // The first side's box carries a second text, "India", that nothing reads: kept as a
    // property rather than a hover hint, which screen readers would speak as the box's
    // description after any side the player picks.
    cbot1->setProperty("tag", QStringLiteral("India"));

    cboO->setObjectName(QStringLiteral("cboO"));
    cboO->addItems(kOversChoices);
    cboO->setCurrentIndex(-1);  // the creation step picks the overs
    cboO->setGeometry(twipsRect(2160, 1680, 1455, 315));

    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setFont(sansSerifFont(18));
    cmdOK->setGeometry(twipsRect(960, 2400, 2175, 495));
    setDefaultButton(cmdOK);
    onPress(cmdOK, &frmCMain::cmdOK_Click);
    // A screen reader says nothing of its own when the closed overs box changes.
    connect(cboO, &QComboBox::textActivated, this, [this](const QString& overs) {
        //: Said when the overs per innings change; %n is the overs.
        runtime::announce(this, tr("%n over(s)", nullptr, overs.toInt()));
    });

    for (QWidget* control : {static_cast<QWidget*>(lbl1), static_cast<QWidget*>(lbl2)}) {
        place(control);
    }
    // A side's box is as wide as the widest side of its list; a name typed into it
    // scrolls as in any text field, and the window keeps its size while it is typed.
    for (QComboBox* sides : {cbot1, Cbot2}) {
        place(sides);
        auto* box = static_cast<ChoiceBox*>(sides);
        connect(box, &QComboBox::editTextChanged, box, [box] { box->showWholeNameOnHover(); });
        // Once typed, a name longer than the box shows from its start, cut at the box's
        // edge, not where the typing left it.
        QLineEdit* edit = box->lineEdit();
        connect(edit, &QLineEdit::editingFinished, edit, [edit] { edit->setCursorPosition(0); });
    }
    place(Lbl3);
    place(cboO);
    place(cmdOK);

    // Each label stands over its box.
    keepInColumn({lbl1, cbot1});
    keepInColumn({lbl2, Cbot2});

    setTabOrder(cbot1, Cbot2);
    setTabOrder(Cbot2, cboO);
    setTabOrder(cboO, cmdOK);
    cbot1->setFocus();
}

void frmCMain::Form_Load() {
    cboO->setCurrentText(QStringLiteral("10"));
}

QString frmCMain::battingFirst() const {
    return cbot1->currentText();
}

QString frmCMain::battingSecond() const {
    return Cbot2->currentText();
}

double frmCMain::oversChoice() const {
    return readNumber(cboO->currentText());
}

void frmCMain::cmdOK_Click() {
    screens_.firstInnings.show();
}

void frmCMain::Form_Unload() {
    runtime::endProgram();
}

}  // namespace screens
