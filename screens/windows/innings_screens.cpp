// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "innings_screens.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

#include "aggression_bar.h"
#include "announcer.h"
#include "controls.h"
#include "end_program.h"
#include "figures.h"
#include "innings.h"
#include "message_box.h"
#include "name_label.h"
#include "number_text.h"
#include "result_screen.h"
#include "screens.h"
#include "setup_screen.h"

namespace screens {

namespace {

// How long after a first-innings press the chase is built: long enough for the over to
// be painted and its news told first.
constexpr int kChaseBuiltAfterMs = 100;

QLabel* addHeading(QWidget* window, const char* name, const QString& text, const QRect& box) {
    QLabel* heading = addLabel(window, name, text, box);
    heading->setFont(arialFont(11.25, /*underline=*/true));
    return heading;
}

// A figure of the scoreboard. Screen readers read it as the board shows it (its name
// is its text), and tell which figure it is by its heading, its description.
QLabel* addFigure(QWidget* window, const char* name, const QString& heading, const QString& text,
                  const QRect& box) {
    QLabel* figure = addLabel(window, name, text, box);
    figure->setAccessibleDescription(heading);
    return figure;
}

QLabel* addScoreboardFigure(QWidget* window, const char* name, const QString& heading,
                            const QString& text, const QRect& box) {
    QLabel* figure = addFigure(window, name, heading, text, box);
    figure->setFont(sansSerifFont(13.5));
    return figure;
}

// A whole number shown on the board, for a plural form ("1 over", "2 overs").
int count(const QString& figure) {
    return static_cast<int>(readNumber(figure));
}

// No wicket has fallen: the sentences with "for 0", which a translation may say as
// "without loss".
bool noWicketDown(const InningsScreen::Board& board) {
    return board.wickets == QLatin1String("0");
}

}  // namespace

InningsScreen::InningsScreen(const char* name, Screens& screens, const QRect& aggressionBox)
    : ScreenWindow(name, twipsSize(5580, 4065)),
      //: Heading above the box that shows the latest over's runs or its event.
      Label1(addLabel(this, "Label1", tr("Runs This Over"), twipsRect(960, 480, 1335, 375))),
      txtMain(addScoreboardFigure(this, "txtMain", tr("Runs This Over"), QString(),
                                  twipsRect(1200, 840, 1215, 495))),
      //: Heading of the innings' total runs on the scoreboard.
      Label2(addHeading(this, "Label2", tr("Total Score"), twipsRect(240, 1920, 1215, 375))),
      //: Heading of the overs bowled so far on the scoreboard.
      Label3(addHeading(this, "Label3", tr("Total Overs"), twipsRect(1440, 1920, 1215, 375))),
      //: Heading of the runs per over on the scoreboard; a short abbreviation (little room).
      Label4(addHeading(this, "Label4", tr("R.P.O."), twipsRect(2640, 1920, 735, 255))),
      //: Heading of the wickets fallen on the scoreboard.
      Label5(addHeading(this, "Label5", tr("Wickets"), twipsRect(3360, 1920, 1335, 255))),
      lblS(addScoreboardFigure(this, "lblS", tr("Total Score"), QStringLiteral("0"),
                               twipsRect(600, 2400, 615, 495))),
      lblM(addScoreboardFigure(this, "lblM", tr("Total Overs"), QStringLiteral("0"),
                               twipsRect(1440, 2400, 735, 495))),
      lblA(addScoreboardFigure(this, "lblA", tr("R.P.O."), QStringLiteral("0"),
                               twipsRect(2520, 2400, 525, 495))),
      lblW1(addScoreboardFigure(this, "lblW1", tr("Wickets"), QStringLiteral("0"),
                                twipsRect(3480, 2400, 375, 495))),
      lblW2(addLabel(this, "lblW2", QString(), twipsRect(4080, 2400, 495, 495))),
      //: The button that plays one over; keep the & before the letter N (Alt+N), or
      //: add "(&N)" after the text where the script has no N.
      cmdPrint(new QPushButton(tr("&Next Ball"), this)),
      hsc1(new AggressionBar(this)),
      screens_(screens) {
    setPlainCaption(this, QStringLiteral("Quillaby - "));
    txtMain->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The fate number is kept on the screen but never shown to the player, nor told to
    // a screen reader: a name of its own (its object name, in no language) keeps the
    // label from announcing each over's new text on the accessibility bus, as a label
    // named by its text does.
    lblW2->setVisible(false);
    lblW2->setAccessibleName(lblW2->objectName());

    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setGeometry(twipsRect(1200, 3000, 1455, 375));
    setDefaultButton(cmdPrint);
    onPress(cmdPrint, &InningsScreen::cmdPrint_Click);

    hsc1->setGeometry(aggressionBox);

    setTabOrder(cmdPrint, hsc1);
    cmdPrint->setFocus();
    addNewsKeys();

    // The texts each figure can show; "0" is any digit. Totals reach four digits in a
    // long innings, and a run of no balls and wides can lift the rate to "143.5".
    for (QLabel* heading : {Label1, Label2, Label3, Label4, Label5}) {
        place(heading);
    }
    place(txtMain, {eventText(rules::OverEvent::Out), eventText(rules::OverEvent::NoBall),
                    eventText(rules::OverEvent::Wide), QStringLiteral("00")});
    place(lblS, {QStringLiteral("0000")});
    place(lblM, {QStringLiteral("00")});
    place(lblA, {QStringLiteral("00.00"), QStringLiteral("000.0")});
    place(lblW1, {QStringLiteral("00")});
    place(lblW2);
    place(cmdPrint);
    place(hsc1);
    // Each figure stands under its heading.
    keepInColumn({Label2, lblS});
    keepInColumn({Label3, lblM});
    keepInColumn({Label4, lblA});
    keepInColumn({Label5, lblW1});
}

rules::AggressionLevel InningsScreen::aggression() const {
    return hsc1->value();
}

rules::Scoreboard InningsScreen::scoreboard() const {
    return {readFigure(lblS), readFigure(lblM), readFigure(lblA), readFigure(lblW1)};
}

void InningsScreen::setBattingSide(const QString& side) {
    battingSide_ = side;
    //: The caption of an innings window; %1 is the batting side's name.
    setPlainCaption(this, tr("Quillaby - %1's Innings").arg(isolatedName(side)));
}

QString InningsScreen::eventText(rules::OverEvent event) {
    switch (event) {
        case rules::OverEvent::Out:
            //: Shown in the over box when the over cost a wicket.
            return tr("Out!");
        case rules::OverEvent::NoBall:
            //: Shown in the over box when the over was a no ball (played again).
            return tr("No Ball!");
        case rules::OverEvent::Wide:
            //: Shown in the over box when the over was a wide (played again).
            return tr("Wide Ball!");
        case rules::OverEvent::None:
            break;
    }
    return {};
}

InningsScreen::Board InningsScreen::shown() const {
    return {lastEvent_, txtMain->text(), lblS->text(), lblM->text(), lblA->text(), lblW1->text()};
}

QString InningsScreen::eventNews(const Board& board) {
    if (board.event == rules::OverEvent::None) {
        //: Said after an over that brought runs and no event; %n is the runs.
        return tr("%n run(s).", nullptr, count(board.over));
    }
    return board.over;
}

QString InningsScreen::scoreNews(const Board& board) {
    if (noWicketDown(board)) {
        //: Said after each over while no wicket has fallen: %1 is the total, %n the overs
        //: bowled, %2 the runs per over as the board shows it. The English says "for 0";
        //: a translation may say "without loss" instead.
        return tr("%1 for 0 after %n over(s), %2 an over.", "no wickets down", count(board.overs))
            .arg(board.total, board.rate);
    }
    //: Said after each over: %1 is the total, %2 the wickets fallen, %n the overs bowled,
    //: %3 the runs per over as the board shows it.
    return tr("%1 for %2 after %n over(s), %3 an over.", nullptr, count(board.overs))
        .arg(board.total, board.wickets, board.rate);
}

QString InningsScreen::overNews(const Board& board) {
    return eventNews(board) + QLatin1Char(' ') + scoreNews(board);
}

QString InningsScreen::boardNews() const {
    if (noWicketDown(shown())) {
        //: Said on the S key while no wicket has fallen: %1 is the batting side, %2 the
        //: total, %n the overs bowled, %3 the runs per over. The English says "for 0"; a
        //: translation may say "without loss" instead.
        return tr("%1: %2 for 0 after %n over(s), %3 an over.", "no wickets down",
                  count(lblM->text()))
            .arg(battingSide_, lblS->text(), lblA->text());
    }
    //: Said on the S key: %1 is the batting side, %2 the total, %3 the wickets fallen, %n
    //: the overs bowled, %4 the runs per over.
    return tr("%1: %2 for %3 after %n over(s), %4 an over.", nullptr, count(lblM->text()))
        .arg(battingSide_, lblS->text(), lblW1->text(), lblA->text());
}

bool InningsScreen::heard() {
    if (runtime::announcing()) {
        return true;
    }
    // Nothing would hear the news: it is not built, and R, should a screen reader come
    // up later, says the board as it stands.
    lastNews_ = nullptr;
    return false;
}

void InningsScreen::tell(runtime::News news, runtime::News essentials) {
    lastNews_ = news;
    runtime::announce(this, std::move(news), std::move(essentials));
}

void InningsScreen::addNewsKeys() {
    // Shortcuts rather than key codes: Qt matches a shortcut in the keyboard's Latin
    // layout too, so S and R work under a Hindi or an Urdu layout as Alt+N does.
    const auto key = [this](Qt::Key letter, void (InningsScreen::*say)()) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys({QKeySequence(letter), QKeySequence(Qt::SHIFT | letter)});
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, say);
    };
    key(Qt::Key_S, &InningsScreen::sayBoard);
    key(Qt::Key_R, &InningsScreen::sayAgain);
}

void InningsScreen::sayBoard() {
    runtime::announce(this, boardNews());
}

void InningsScreen::sayAgain() {
    if (lastNews_) {
        runtime::announce(this, lastNews_());
    } else {
        sayBoard();
    }
}

void InningsScreen::heldKeyLetGo(int key) {
    // Space plays its over as it is let go, and that news comes after the echoes.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && lastNews_) {
        sayAgain();
    }
}

rules::Scoreboard InningsScreen::playOver() {
    const rules::OverResult result = rules::playOver(scoreboard(), aggression(), screens_.draws);
    const rules::Over& over = result.over;
    const rules::Scoreboard& board = result.board;
    lastEvent_ = over.event;
    txtMain->setText(over.event == rules::OverEvent::None ? figureText(over.runs)
                                                          : eventText(over.event));
    writeFigure(lblS, board.total);
    writeFigure(lblM, board.overs);
    writeFigure(lblA, board.runsPerOver);
    writeFigure(lblW1, board.wickets);
    lblW2->setText(QString::number(over.fate));
    return board;
}

frmCMatch::frmCMatch(Screens& screens)
    : InningsScreen("frmCMatch", screens, twipsRect(840, 3360, 2415, 255)) {}

void frmCMatch::Form_Load() {
    setBattingSide(screens_.setup.use().battingFirst());
}

void frmCMatch::cmdPrint_Click() {
    const rules::Scoreboard board = playOver();
    if (!rules::oversUsedUp(board.overs, screens_.setup.use().oversChoice())) {
        // The board is painted first; its sentence is made from what it shows, when a
        // screen reader asks for it.
        if (heard()) {
            tell([figures = shown()] { return overNews(figures); });
        }
        // The chase is built while this innings is played, once the over is shown and
        // told, so that the hand-over has only to fill it in: nor has a screen reader
        // then a whole new window's controls to hear of before the hand-over's news.
        if (!chaseOnItsWay_) {
            chaseOnItsWay_ = true;
            QTimer::singleShot(kChaseBuiltAfterMs, this, [this] { screens_.chase.prepare(); });
        }
        return;
    }
    // The last over is told with the chase's opening: the window changes at once, and a
    // screen reader cuts what this one was saying.
    hide();
    screens_.chase.show();
    if (heard()) {
        const Board figures = shown();
        lastNews_ = [figures] { return overNews(figures); };
        screens_.chase.use().openChase(frmCMatch2::leadIn(figures), scoreNews(figures));
    }
}

frmCMatch2::frmCMatch2(Screens& screens)
    : InningsScreen("frmCMatch2", screens, twipsRect(840, 3600, 2415, 375)),
      //: The accessible description of the side batting first's name, top right of the chase.
      lblT1S(addFigure(this, "lblT1S", tr("Batting first"), QString(),
                       twipsRect(2760, 480, 1455, 255))),
      //: The accessible description of the target figure, top right of the chase.
      lblT2S(addFigure(this, "lblT2S", tr("Target"), QString(), twipsRect(2760, 840, 1455, 495))) {
    QFont nameFont = sansSerifFont(8.25);
    nameFont.setUnderline(true);
    lblT1S->setFont(nameFont);
    // The side batting first as the player typed it, or any side of the lists.
    place(lblT1S, sideNames(), DesignLayout::Texts::Changing);
    place(lblT2S, {QStringLiteral("0000")});
    // The target stands under the side's name.
    keepInColumn({lblT1S, lblT2S});
}

void frmCMatch2::Form_Load() {
    const frmCMain& setup = screens_.setup.use();
    setBattingSide(setup.battingSecond());
    lblT1S->setText(setup.battingFirst());
    lblT2S->setText(screens_.firstInnings.use().lblS->text());
}

namespace {

// Runs the chase needs to pass the target, and the overs it has left, from the board.
struct Need {
    double runs;
    int overs;
};

Need need(const QString& target, const InningsScreen::Board& board, double oversChoice) {
    const double runs = readNumber(target) - readNumber(board.total) + 1;
    const int overs = std::max(0, static_cast<int>(oversChoice - readNumber(board.overs)));
    return {runs, overs};
}

// The margin the rules decided, as the number the sentence's plural form is chosen by.
int marginOf(const rules::Result& decided) {
    if (decided.kind == rules::ResultKind::Tie) {
        return 0;
    }
    return static_cast<int>(readNumber(QString::fromStdString(decided.margin)));
}

}  // namespace

QString frmCMatch2::needNews(const Board& board, const QString& target, double oversChoice) {
    const Need still = need(target, board, oversChoice);
    //: Said after each over of the chase, right after what the over brought, and on the
    //: S key: %1 is the runs still needed to pass the target, %n the overs left.
    return tr("%1 needed in %n over(s).", nullptr, still.overs).arg(figureText(still.runs));
}

QString frmCMatch2::needNews() const {
    return needNews(shown(), lblT2S->text(), screens_.setup.use().oversChoice());
}

QString frmCMatch2::leadIn(const Board& board) {
    // Runs lead into what follows with a comma rather than a full stop: a listener hears
    // both a breath sooner than with a sentence's pause between them.
    if (board.event == rules::OverEvent::None) {
        //: Said after an over that brought runs and no event, straight before what the
        //: chase still needs ("1 run, 5 needed in 4 overs."), or as the chase opens,
        //: before what the side batting first made; %n is the runs. End with the comma
        //: that leads into it.
        return tr("%n run(s),", "before the need", count(board.over));
    }
    return board.over;
}

QString frmCMatch2::chaseOverNews(const Board& board, const QString& target, double oversChoice) {
    return leadIn(board) + QLatin1Char(' ') + needNews(board, target, oversChoice) +
           QLatin1Char(' ') + scoreNews(board);
}

QString frmCMatch2::handOverNews() const {
    const Need still = need(lblT2S->text(), shown(), screens_.setup.use().oversChoice());
    //: Said as the chase opens, right after the first innings' last over ("1 run, India
    //: made 5, 6 needed in 5 overs."): %1 is the side batting first, %2 its total, %3
    //: the runs the chase needs to pass that total, %n the overs of the chase. Kept to
    //: one sentence, so that a listener hears the need as soon as it can be said.
    return tr("%1 made %2, %3 needed in %n over(s).", nullptr, still.overs)
        .arg(lblT1S->text(), lblT2S->text(), figureText(still.runs));
}

QString frmCMatch2::inningsNews() const {
    //: Said as the chase opens, after the first innings' final score: %1 is the chasing
    //: side, %2 the aggression level the chase starts at, %3 the highest level (3).
    return tr("%1's innings. Aggression level %2 of %3.")
        .arg(battingSide_, QString::number(aggression()),
             QString::number(rules::kHighestAggression));
}

QString frmCMatch2::boardNews() const {
    //: Said on the S key in the chase, after the score: %1 is the side batting first, %2
    //: its total.
    return InningsScreen::boardNews() + QLatin1Char(' ') +
           tr("%1 made %2.").arg(lblT1S->text(), lblT2S->text()) + QLatin1Char(' ') + needNews();
}

void frmCMatch2::openChase(const QString& lastOver, const QString& firstScore) {
    // The last over, what the first side made and what the chase needs: a press that
    // comes before they are heard hears them with its own over.
    const QString essentials = lastOver + QLatin1Char(' ') + handOverNews();
    const QString news =
        essentials + QLatin1Char(' ') + firstScore + QLatin1Char(' ') + inningsNews();
    tell([news] { return news; }, [essentials] { return essentials; });
}

QString frmCMatch2::endingPrompt(rules::ChaseEnding ending) {
    switch (ending) {
        case rules::ChaseEnding::OversUsedUp:
            //: Message box when the chase's overs are used up.
            return tr("Overs Completed. Innings Over!");
        case rules::ChaseEnding::AllOut:
            //: Message box when the chase has lost its tenth wicket.
            return tr("All Out. Innings Over!");
        case rules::ChaseEnding::TargetPassed:
            break;
    }
    //: Message box when the chase has passed the target.
    return tr("You won. Match Over!");
}

QString frmCMatch2::resultSentence(rules::ResultKind kind, const QString& battingFirst,
                                   const QString& battingSecond, int margin) {
    switch (kind) {
        case rules::ResultKind::SecondSideWins:
            //: The result when the chase passed the target: %1 the chasing side, %2 the
            //: side batting first, %n the wickets the chase had in hand (1 to 10). Keep
            //: the space at the end.
            return tr("%1 defeated %2 by %n wickets. ", nullptr, margin)
                .arg(battingSecond, battingFirst);
        case rules::ResultKind::Tie:
            //: The result when the totals are level: %1 the side batting first, %2 the
            //: chasing side. Keep the space at the end.
            return tr("%1 and %2 tied the match. ").arg(battingFirst, battingSecond);
        case rules::ResultKind::FirstSideWins:
            break;
    }
    //: The result when the chase fell short: %1 the side batting first, %2 the chasing
    //: side, %n the runs it was short of the first side's total by (1 or more). Keep the
    //: space at the end.
    return tr("%1 defeated %2 by %n runs. ", nullptr, margin).arg(battingFirst, battingSecond);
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
    const rules::ChaseEndings endings = rules::judgeChase(chase);
    if (endings.empty()) {
        // The over and what the chase still needs come first; the rest of the board
        // follows, and is on the S key too.
        if (heard()) {
            tell([figures = shown(), target = lblT2S->text(), choice = chase.oversChoice] {
                return chaseOverNews(figures, target, choice);
            });
        }
        return;
    }
    // The last over is told with the result, once the last box is closed: a box takes
    // the activation from the result window, and news told between two boxes would be
    // cut, or overwritten by the next.
    const QString lastOver = heard() ? overNews() : QString();
    lastNews_ = lastOver.isEmpty() ? runtime::News() : [lastOver] { return lastOver; };
    for (const rules::ChaseEnding ending : endings) {
        runtime::messageBox(this, endingPrompt(ending));
        hide();
        screens_.result.show();
        const frmCMain& setup = screens_.setup.use();
        const rules::Result decided = rules::result(ending, chase);
        frmCResult& result = screens_.result.use();
        result.lblResult->setText(resultSentence(decided.kind, isolatedName(setup.battingFirst()),
                                                 isolatedName(setup.battingSecond()),
                                                 marginOf(decided)));
        // Laid out for the sentence before the window is first drawn with it.
        result.layOut();
    }
    if (!lastOver.isEmpty()) {
        frmCResult& result = screens_.result.use();
        runtime::announce(&result, lastOver + QLatin1Char(' ') + result.lblResult->text());
    }
}

}  // namespace screens
