// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdio>

// A reference model of the whole game, written from its rules alone and sharing no
// code with the screens or the rules library: what each window holds and shows, and
// what the player is told, after every action.
namespace model {

// A figure's text: plain digits when whole, otherwise two decimals at most.
inline QString text(double value) {
    if (value == std::floor(value)) {
        return QString::number(static_cast<long long>(value));
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    QString fraction = QString::fromLatin1(buffer);
    while (fraction.endsWith('0')) {
        fraction.chop(1);
    }
    if (fraction.endsWith('.')) {
        fraction.chop(1);
    }
    return fraction == "-0" ? QStringLiteral("0") : fraction;
}

struct Level {
    int lowestRuns, highestRuns, fates;
};
inline Level level(int aggression) {
    static const Level levels[] = {{1, 3, 20}, {3, 6, 11}, {6, 11, 5}};
    return levels[aggression - 1];
}

// A side's name as it stands in the English game's sentences and captions: one with a
// letter written right to left, or a direction mark of its own, is kept apart from the
// words around it by a first-strong isolate.
inline QString inSentence(const QString& name) {
    for (const char32_t c : name.toUcs4()) {
        switch (QChar::direction(c)) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirLRE:
            case QChar::DirLRO:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirPDF:
            case QChar::DirLRI:
            case QChar::DirRLI:
            case QChar::DirFSI:
            case QChar::DirPDI:
                return QChar(0x2068) + name + QChar(0x2069);
            default:
                break;
        }
    }
    return name;
}

struct Innings {
    bool exists = false;
    bool shown = false;
    QString caption;
    double total = 0, overs = 0, runsPerOver = 0, wickets = 0;
    QString display;
    int aggression = 1;
    QString battingFirst, target;  // the chase's copies, made when it is built
};

class Game {
public:
    QString side1 = QStringLiteral("India");
    QString side2 = QStringLiteral("Australia");
    int oversChoice = 10;
    bool running = true;
    Innings first, chase;
    bool resultExists = false, resultShown = false;
    QString sentence;
    QStringList prompts;

    void start() { show(first, false); }

    void pressFirst(int runs, int fate) {
        over(first, runs, fate);
        if (first.overs >= oversChoice) {
            first.shown = false;
            show(chase, true);
        }
    }

    void pressChase(int runs, int fate) {
        const double inHand = std::floor(10 - chase.wickets);
        over(chase, runs, fate);
        const double target = chase.target.toDouble();
        struct Ending {
            QString prompt, sentence;
        };
        QList<Ending> endings;
        if (chase.total > target) {
            endings.append({QStringLiteral("You won. Match Over!"),
                            inSentence(side2) + " defeated " + inSentence(side1) + " by " +
                                text(inHand) + " wickets. "});
        } else {
            const QString result =
                chase.total == target
                    ? inSentence(side1) + " and " + inSentence(side2) + " tied the match. "
                    : inSentence(side1) + " defeated " + inSentence(side2) + " by " +
                          text(target - chase.total) + " runs. ";
            if (chase.overs >= oversChoice) {
                endings.append({QStringLiteral("Overs Completed. Innings Over!"), result});
            }
            if (chase.wickets > 9) {
                endings.append({QStringLiteral("All Out. Innings Over!"), result});
            }
        }
        for (const Ending& ending : endings) {
            prompts << ending.prompt;
            chase.shown = false;
            resultExists = resultShown = true;
            sentence = ending.sentence;
        }
    }

    void newMatch() {
        resultShown = false;
        closeInnings();
    }
    void closeResult() {
        resultExists = resultShown = false;
        sentence.clear();
        closeInnings();
    }
    void closeFirst() { first = Innings{}; }
    void closeChase() { chase = Innings{}; }
    void closeSetup() { running = false; }

private:
    void closeInnings() {
        closeFirst();
        closeChase();
    }

    void build(Innings& innings, bool isChase) {
        innings = Innings{};
        innings.exists = true;
        // A caption is one line, whatever line breaks a pasted name brought.
        innings.caption = "Quillaby - " + inSentence(isChase ? side2 : side1) + "'s Innings";
        for (QChar& c : innings.caption) {
            if (c == '\n' || c == '\r' || c == QChar::LineSeparator ||
                c == QChar::ParagraphSeparator) {
                c = ' ';
            }
        }
        if (isChase) {
            if (!first.exists) {
                build(first, false);
            }
            innings.battingFirst = side1;
            innings.target = text(first.total);
        }
    }

    void show(Innings& innings, bool isChase) {
        if (!innings.exists) {
            build(innings, isChase);
        }
        innings.shown = true;
    }

    static void over(Innings& innings, int runs, int fate) {
        innings.total += runs;
        innings.overs += 1;
        innings.runsPerOver = innings.total / innings.overs;
        innings.display = text(runs);
        if (fate == 2) {
            innings.display = QStringLiteral("Out!");
            innings.wickets += 1;
        } else if (fate == 5 || fate == 3) {
            innings.total += 2;
            innings.overs -= 1;
            innings.display = fate == 5 ? QStringLiteral("No Ball!") : QStringLiteral("Wide Ball!");
        }
    }
};

}  // namespace model
