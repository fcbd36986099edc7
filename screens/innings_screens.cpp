// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "innings_screens.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "announcer.h"
#include "end_program.h"
#include "figures.h"
#include "innings.h"
#include "layout.h"
#include "message_box.h"
#include "number_text.h"
#include "result_screen.h"
#include "screens.h"
#include "setup_screen.h"

namespace screens {

namespace {

QLabel* addHeading(QWidget* window, const char* name, const char* text, const QRect& box) {
    QLabel* heading = addLabel(window, name, QString::fromLatin1(text), box);
    heading->setFont(arialFont(11.25, /*underline=*/true));
    return heading;
}

// A figure of the scoreboard. Screen readers read it as the board shows it (its name
// is its text), and tell which figure it is by its heading, its description.
QLabel* addFigure(QWidget* window, const char* name, const char* heading, const QString& text,
                  const QRect& box) {
    QLabel* figure = addLabel(window, name, text, box);
    figure->setAccessibleDescription(QString::fromLatin1(heading));
    return figure;
}

QLabel* addScoreboardFigure(QWidget* window, const char* name, const char* heading,
                            const QString& text, const QRect& box) {
    QLabel* figure = addFigure(window, name, heading, text, box);
    figure->setFont(sansSerifFont(13.5));
    return figure;
}

}  // namespace

InningsScreen::InningsScreen(const char* name, Screens& screens, const QRect& aggressionBox)
    : ScreenWindow(name, twipsSize(5580, 4065)),
      Label1(addLabel(this, "Label1", QStringLiteral("Runs This Over"),
                      twipsRect(960, 480, 1335, 375))),
      txtMain(addScoreboardFigure(this, "txtMain", "Runs This Over", QString(),
                                  twipsRect(1200, 840, 1215, 495))),
      Label2(addHeading(this, "Label2", "Total Score", twipsRect(240, 1920, 1215, 375))),
      Label3(addHeading(this, "Label3", "Total Overs", twipsRect(1440, 1920, 1215, 375))),
      Label4(addHeading(this, "Label4", "R.P.O.", twipsRect(2640, 1920, 735, 255))),
      Label5(addHeading(this, "Label5", "Wickets", twipsRect(3360, 1920, 1335, 255))),
      lblS(addScoreboardFigure(this, "lblS", "Total Score", QStringLiteral("0"),
                               twipsRect(600, 2400, 615, 495))),
      lblM(addScoreboardFigure(this, "lblM", "Total Overs", QStringLiteral("0"),
                               twipsRect(1440, 2400, 735, 495))),
      lblA(addScoreboardFigure(this, "lblA", "R.P.O.", QStringLiteral("0"),
                               twipsRect(2520, 2400, 525, 495))),
      lblW1(addScoreboardFigure(this, "lblW1", "Wickets", QStringLiteral("0"),
                                twipsRect(3480, 2400, 375, 495))),
      lblW2(addLabel(this, "lblW2", QString(), twipsRect(4080, 2400, 495, 495))),
      cmdPrint(new QPushButton(QStringLiteral("&Next Ball"), this)),
      hsc1(new QScrollBar(Qt::Horizontal, this)),
      screens_(screens) {
    setPlainCaption(this, QStringLiteral("Quillaby - "));
    txtMain->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The fate number is kept on the screen but never shown to the player.
    lblW2->setVisible(false);

    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setGeometry(twipsRect(1200, 3000, 1455, 375));
    setDefaultButton(cmdPrint);
    onPress(cmdPrint, &InningsScreen::cmdPrint_Click);

    hsc1->setObjectName(QStringLiteral("hsc1"));
    hsc1->setAccessibleName(QStringLiteral("Aggression"));
    hsc1->setGeometry(aggressionBox);
    hsc1->setRange(rules::kLowestAggression, rules::kHighestAggression);
    hsc1->setValue(rules::kLowestAggression);
    hsc1->setSingleStep(1);
    hsc1->setPageStep(1);
    // A horizontal bar's keys are inverted by default; Left and Down should lower.
    hsc1->setInvertedControls(false);
    hsc1->setFocusPolicy(Qt::StrongFocus);

    setTabOrder(cmdPrint, hsc1);
    cmdPrint->setFocus();

    // The texts each figure can show; "0" is any digit. Totals reach four digits in a
    // long innings, and a run of no balls and wides can lift the rate to "143.5".
    for (QLabel* heading : {Label1, Label2, Label3, Label4, Label5}) {
        textFit_.add(heading, {heading->text()});
    }
    textFit_.add(txtMain, {QStringLiteral("Out!"), QStringLiteral("No Ball!"),
                           QStringLiteral("Wide Ball!"), QStringLiteral("00")});
    textFit_.add(lblS, {QStringLiteral("0000")});
    textFit_.add(lblM, {QStringLiteral("00")});
    textFit_.add(lblA, {QStringLiteral("00.00"), QStringLiteral("000.0")});
    textFit_.add(lblW1, {QStringLiteral("00")});
}

rules::AggressionLevel InningsScreen::aggression() const {
    return hsc1->value();
}

rules::Scoreboard InningsScreen::scoreboard() const {
    return {readFigure(lblS), readFigure(lblM), readFigure(lblA), readFigure(lblW1)};
}

void InningsScreen::setBattingSide(const QString& side) {
    battingSide_ = side;
    setPlainCaption(this, QStringLiteral("Quillaby - ") + side + QStringLiteral("'s Innings"));
}

QString InningsScreen::overNews() const {
    QString over = txtMain->text();
    if (!over.endsWith(QLatin1Char('!'))) {  // runs rather than "Out!", "No Ball!", "Wide Ball!"
        over += over == QLatin1String("1") ? QStringLiteral(" run.") : QStringLiteral(" runs.");
    }
    const QString overs = lblM->text();
    return QStringLiteral("%1 %2 for %3 after %4 %5, %6 an over.")
        .arg(over, lblS->text(), lblW1->text(), overs,
             overs == QLatin1String("1") ? QStringLiteral("over") : QStringLiteral("overs"),
             lblA->text());
}

rules::Scoreboard InningsScreen::playOver() {
    const rules::OverResult result = rules::playOver(scoreboard(), aggression(), screens_.draws);
    const rules::Over& over = result.over;
    const rules::Scoreboard& board = result.board;
    const char* event = rules::eventText(over.event);
    txtMain->setText(event ? QString::fromLatin1(event)
                           : QString::fromStdString(runtime::numberToText(over.runs)));
    writeFigure(lblS, board.total);
    writeFigure(lblM, board.overs);
    writeFigure(lblA, board.runsPerOver);
    writeFigure(lblW1, board.wickets);
    lblW2->setText(QString::number(over.fate));
    runtime::announce(this, overNews());
    return board;
}

frmCMatch::frmCMatch(Screens& screens)
    : InningsScreen("frmCMatch", screens, twipsRect(840, 3360, 2415, 255)) {
    textFit_.apply();
}

void frmCMatch::Form_Load() {
    setBattingSide(screens_.setup.use().battingFirst());
}

void frmCMatch::cmdPrint_Click() {
    const rules::Scoreboard board = playOver();
    if (rules::oversUsedUp(board.overs, screens_.setup.use().oversChoice())) {
        hide();
        screens_.chase.show();
        frmCMatch2& chase = screens_.chase.use();
        runtime::announce(&chase, chase.inningsNews());
    }
}

frmCMatch2::frmCMatch2(Screens& screens)
    : InningsScreen("frmCMatch2", screens, twipsRect(840, 3600, 2415, 375)),
      lblT1S(
          addFigure(this, "lblT1S", "Batting first", QString(), twipsRect(2760, 480, 1455, 255))),
      lblT2S(addFigure(this, "lblT2S", "Target", QString(), twipsRect(2760, 840, 1455, 495))) {
    QFont nameFont = sansSerifFont(8.25);
    nameFont.setUnderline(true);
    lblT1S->setFont(nameFont);
    textFit_.add(lblT1S, sideNames());
    textFit_.add(lblT2S, {QStringLiteral("0000")});
    textFit_.apply();
}

void frmCMatch2::Form_Load() {
    const frmCMain& setup = screens_.setup.use();
    setBattingSide(setup.battingSecond());
    lblT1S->setText(setup.battingFirst());
    lblT2S->setText(screens_.firstInnings.use().lblS->text());
}

QString frmCMatch2::inningsNews() const {
    return QStringLiteral("%1's innings. %2 made %3, the target is %3.")
        .arg(battingSide_, lblT1S->text(), lblT2S->text());
}

void frmCMatch2::cmdPrint_Click() {
    const auto inHand = runtime::toInt16(rules::wicketsInHand(readFigure(lblW1)));
    if (!inHand) {
        runtime::runTimeError(QStringLiteral("overflow in wickets in hand"));
    }
    const rules::Scoreboard board = playOver();
    const rules::Chase chase{board.total,   readFigure(lblT2S),
                             board.overs,   screens_.setup.use().oversChoice(),
                             board.wickets, *inHand};
    for (const rules::ChaseEnding ending : rules::judgeChase(chase)) {
        runtime::messageBox(this, QString::fromLatin1(rules::endingPrompt(ending)));
        hide();
        screens_.result.show();
        const frmCMain& setup = screens_.setup.use();
        const std::string sentence = rules::resultSentence(
            ending, chase, setup.battingFirst().toStdString(), setup.battingSecond().toStdString());
        frmCResult& result = screens_.result.use();
        result.lblResult->setText(QString::fromStdString(sentence));
        runtime::announce(&result, result.lblResult->text());
    }
}

}  // namespace screens
