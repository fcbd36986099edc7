// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "aggression_bar.h"
#include "announcer.h"
#include "innings.h"
#include "over.h"
#include "screen_window.h"

class QLabel;
class QPushButton;

namespace screens {

class Screens;

// What the two innings screens share: the scoreboard, the aggression bar and the
// "Next Ball" button that plays one over per press. The scoreboard's labels are the
// only copy of its figures.
class InningsScreen : public ScreenWindow {
    Q_OBJECT
public:
    // The aggression level the bar is set to.
    rules::AggressionLevel aggression() const;
    // The figures the labels show.
    rules::Scoreboard scoreboard() const;

    QLabel* const Label1;
    QLabel* const txtMain;
    QLabel* const Label2;
    QLabel* const Label3;
    QLabel* const Label4;
    QLabel* const Label5;
    QLabel* const lblS;
    QLabel* const lblM;
    QLabel* const lblA;
    QLabel* const lblW1;
    QLabel* const lblW2;
    QPushButton* const cmdPrint;
    AggressionBar* const hsc1;

    // The figures of the board as it shows them, kept for the news of an over: the news
    // may be put into words after the next over has been played.
    struct Board {
        rules::OverEvent event;
        QString over;  // the over display
        QString total;
        QString overs;
        QString rate;
        QString wickets;
    };
    Board shown() const;

    // What the latest over brought: "3 runs." or its event, "Wide Ball!".
    static QString eventNews(const Board& board);
    QString eventNews() const { return eventNews(shown()); }
    // The score with the figures exactly as the board shows them: "70 for 2 after 3
    // overs, 17 an over."
    static QString scoreNews(const Board& board);
    QString scoreNews() const { return scoreNews(shown()); }
    // The over and the new score in cricket's own order: "Wide Ball! 70 for 2 after 3
    // overs, 17 an over."
    static QString overNews(const Board& board);
    QString overNews() const { return overNews(shown()); }
    // The whole board, for a player who asks for it (the S key).
    virtual QString boardNews() const;
    // The news this screen told last, which the R key tells again.
    QString lastNews() const { return lastNews_ ? lastNews_() : QString(); }

protected:
    InningsScreen(const char* name, Screens& screens, const QRect& aggressionBox);

    // The caption names the batting side; it is built once, when the screen is.
    void setBattingSide(const QString& side);

    // Plays one over on this screen's scoreboard at the bar's level, shows it, and
    // gives the figures now shown.
    rules::Scoreboard playOver();

    // Whether anything hears the news now; the news is built only then.
    bool heard();
    // Tells screen readers a piece of news and keeps it for the R key; the essentials,
    // if any, are told again with the next news should it come at once.
    void tell(runtime::News news, runtime::News essentials = {});

    // S says the board, R says the last news again: letters that type nothing in these
    // windows, are no access key of theirs, and no key of Orca's.
    void addNewsKeys();
    void sayBoard();
    void sayAgain();
    // Enter held down plays one over, and a screen reader echoes each of the key's
    // repeats, cutting that over's news: it is told again once the key is let go.
    void heldKeyLetGo(int key) override;

    virtual void cmdPrint_Click() = 0;

    // "Out!", "No Ball!", "Wide Ball!" as the over box shows them.
    static QString eventText(rules::OverEvent event);

    Screens& screens_;
    QString battingSide_;
    runtime::News lastNews_;
    rules::OverEvent lastEvent_ = rules::OverEvent::None;
};

// The first innings. When its overs are used up it hands over to the chase.
class frmCMatch final : public InningsScreen {
    Q_OBJECT
public:
    explicit frmCMatch(Screens& screens);

    void Form_Load() override;

private:
    void cmdPrint_Click() override;

    bool chaseOnItsWay_ = false;  // the chase is built, or soon will be
};

// The chase, with the side batting first and the target at the top right. It ends on
// its overs, its tenth wicket or passing the target, and then shows the result.
class frmCMatch2 final : public InningsScreen {
    Q_OBJECT
public:
    explicit frmCMatch2(Screens& screens);

    void Form_Load() override;

    // What a player hears first as the chase opens: what the side batting first made
    // and what the chase needs from how many overs.
    QString handOverNews() const;
    // Who bats now, and the level the chase starts at.
    QString inningsNews() const;
    // What the chase still needs to pass the target, and the overs it has left, from the
    // board, the target and the overs choice.
    static QString needNews(const Board& board, const QString& target, double oversChoice);
    QString needNews() const;
    // An over's news as it leads into what follows: "1 run," or the event.
    static QString leadIn(const Board& board);
    // A chase over's news, heard after its press: the over and what the chase needs in
    // one breath ("1 run, 5 needed in 4 overs."), then the score.
    static QString chaseOverNews(const Board& board, const QString& target, double oversChoice);
    QString boardNews() const override;

    // Tells the chase's opening: the first innings' last over, what the chase needs,
    // the first innings' final score, then who bats and at what level.
    void openChase(const QString& lastOver, const QString& firstScore);

    // The result sentence in the player's language, with the sides' names exactly as
    // they stand and the margin in the language's plural form for it ("by 1 wicket"
    // where the language says so; English keeps "by 1 runs"). A tie has no margin.
    static QString resultSentence(rules::ResultKind kind, const QString& battingFirst,
                                  const QString& battingSecond, int margin);

    QLabel* const lblT1S;
    QLabel* const lblT2S;

private:
    void cmdPrint_Click() override;
    static QString endingPrompt(rules::ChaseEnding ending);
};

}  // namespace screens
