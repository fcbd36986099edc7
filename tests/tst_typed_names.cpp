// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What players type as their sides' names, through a whole match in the real windows:
// each name shows whole in the setup box, the chase and the result sentence, or, where
// not even the largest window the screen has room for can hold it, cut with "…" and
// whole in the tooltip, while the name itself stays exactly as typed for everything
// that uses it. Names in another script read in the game's direction. And the texts
// keep clear of the frames drawn near them and of each other, at every desktop font
// from 9 to 20 points, in every language. CTest runs this at device pixel ratios 1 and 2.
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "name_label.h"
#include "text_lines.h"
#include "text_shown.h"
#include "translations.h"
#include "window_fixture.h"

namespace {

constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);

// A name of words `length` characters long, as a player might paste a paragraph.
QString wordsOfLength(int length) {
    const QString words = QStringLiteral("Kingfishers of the Northern Reach and Lowlands ");
    QString name;
    while (name.size() < length) {
        name += words;
    }
    name.truncate(length);
    return name.trimmed().size() == length ? name : name.left(length - 1) + QLatin1Char('s');
}

// Types `text` into the line edit as a keyboard does, one character after another,
// over what is selected: every character in its own key press, whatever its script.
void typeInto(QLineEdit* edit, const QString& text) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);  // select what is there
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Backspace);
        return;
    }
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QApplication::sendEvent(edit, &release);
    }
}

// Pastes `text` over what the line edit holds, as a player pasting from elsewhere.
void pasteInto(QLineEdit* edit, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// The leftmost and rightmost columns of a text's strong ink, {width, -1} if none.
std::pair<int, int> inkColumns(const TextInk& ink) {
    int left = ink.with.width();
    int right = -1;
    for (int y = 0; y < ink.with.height(); ++y) {
        for (int x = 0; x < ink.with.width(); ++x) {
            if (ink.at(x, y, true)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

// A label's picture with another text in it for a moment.
QImage drawnWith(QLabel* label, const QString& text) {
    const QString before = label->text();
    label->setText(text);
    const QImage drawn = picture(label);
    label->setText(before);
    return drawn;
}

// Whether a pixel of that colour is drawn at `at`, or `near` pixels beside it: where a
// text stands at another fraction of a pixel, its edges fall a pixel either way.
bool matchesNear(const QImage& image, QPoint at, QRgb colour, int near) {
    for (int y = at.y() - near; y <= at.y() + near; ++y) {
        for (int x = at.x() - near; x <= at.x() + near; ++x) {
            if (!image.rect().contains(x, y)) {
                continue;
            }
            const QRgb pixel = image.pixel(x, y);
            if (std::max({std::abs(qRed(pixel) - qRed(colour)),
                          std::abs(qGreen(pixel) - qGreen(colour)),
                          std::abs(qBlue(pixel) - qBlue(colour))}) <= 64) {
                return true;
            }
        }
    }
    return false;
}

// The ink of `drawn` (against `blank`) inside `box` that `other`, moved by `shift`, does
// not draw alike at (or `near`) the same place: how many pixels of ink, and how many of
// them unmatched, and where those lie.
struct Unmatched {
    int ink = 0;
    int unmatched = 0;
    QRect where;
};

Unmatched unmatchedInk(const QImage& drawn, const QImage& blank, const QImage& other, QPoint shift,
                       const QRect& box, int near) {
    const TextInk ink{drawn, blank, {}};
    Unmatched found;
    for (int y = std::max(0, box.top()); y <= std::min(drawn.height() - 1, box.bottom()); ++y) {
        for (int x = std::max(0, box.left()); x <= std::min(drawn.width() - 1, box.right()); ++x) {
            if (!ink.at(x, y, true)) {
                continue;
            }
            ++found.ink;
            if (!matchesNear(other, QPoint(x, y) + shift, drawn.pixel(x, y), near)) {
                ++found.unmatched;
                found.where |= QRect(x, y, 1, 1);
            }
        }
    }
    return found;
}

// Why the label's sentence does not read in the direction given, or nothing: `start`,
// the text it opens with, must be drawn at the start of the first line as it is alone,
// and a second full stop after the sentence's own must be drawn past the far end of
// the last line, the rest staying where it is.
QString readsInItsDirection(QLabel* label, const QString& start, bool rightToLeft) {
    const QString sentence = label->text();
    const QImage blank = drawnWith(label, QString());
    const QImage alone = drawnWith(label, start);
    const QImage whole = picture(label);
    // Where the line is taller (another script's face in it), the name sits lower. Both
    // ways: the name alone where the sentence has it, and the sentence's ink there.
    QRect nameBox;
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            if (TextInk{alone, blank, {}}.at(x, y, true)) {
                nameBox |= QRect(x, y, 1, 1);
            }
        }
    }
    if (nameBox.isEmpty()) {
        return QStringLiteral("\"%1\" alone leaves no ink").arg(start);
    }
    const int reach = QFontMetrics(label->font()).lineSpacing() * label->devicePixelRatioF();
    const int across = qCeil(3 * label->devicePixelRatioF());
    double best = 1;
    for (int dy = -reach / 2; dy <= reach; ++dy) {
        for (int dx = -across; dx <= across; ++dx) {
            const QPoint shift(dx, dy);
            const Unmatched there = unmatchedInk(alone, blank, whole, shift, nameBox, 0);
            const Unmatched back =
                unmatchedInk(whole, blank, alone, -shift, nameBox.translated(shift), 0);
            best = std::min(
                best, double(there.unmatched + back.unmatched) / std::max(1, there.ink + back.ink));
        }
    }
    if (best > 0.25) {
        return QStringLiteral(
                   "\"%1\" is not drawn at the start of the sentence as it is alone: "
                   "%2% of the ink differs")
            .arg(start)
            .arg(qRound(best * 100));
    }
    QString ended = sentence;
    while (!ended.isEmpty() && ended.back().isSpace()) {
        ended.chop(1);
    }
    if (ended.isEmpty()) {
        return QStringLiteral("an empty sentence");
    }
    // Taking the stop away instead could bring the last word back onto the line before.
    const QImage longer = drawnWith(label, ended + ended.back() + sentence.mid(ended.size()));
    const Unmatched anywhere = unmatchedInk(longer, blank, whole, {}, longer.rect(), 1);
    if (anywhere.unmatched == 0) {
        return QStringLiteral("a second full stop after \"%1\" leaves no ink").arg(sentence);
    }
    // The rows of the stop, at the foot of the last line (a face that shapes a whole
    // paragraph at once may draw the lines above it a shade otherwise).
    const int stopRows = reach / 3;
    const Unmatched added =
        unmatchedInk(longer, blank, whole, {},
                     QRect(0, anywhere.where.bottom() - stopRows + 1, longer.width(), stopRows), 1);
    // The sentence's own ink in the rows the new ink takes.
    int restLeft = whole.width();
    int restRight = -1;
    for (int y = added.where.top(); y <= added.where.bottom(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            if (TextInk{whole, blank, {}}.at(x, y, true)) {
                restLeft = std::min(restLeft, x);
                restRight = std::max(restRight, x);
            }
        }
    }
    const bool atEnd =
        rightToLeft ? added.where.right() <= restLeft + 1 : added.where.left() >= restRight - 1;
    if (!atEnd) {
        return QStringLiteral(
                   "a second full stop after \"%1\" changes columns %2 to %3, its "
                   "line is at %4 to %5")
            .arg(sentence)
            .arg(added.where.left())
            .arg(added.where.right())
            .arg(restLeft)
            .arg(restRight);
    }
    return {};
}

}  // namespace

class TypedNames : public QObject {
    Q_OBJECT
private slots:
    void namesThroughAMatch_data();
    void namesThroughAMatch();
    void buttonTextsClearTheFocusFrame_data() { addDesktopRows(); }
    void buttonTextsClearTheFocusFrame();
    void overHeadingClearsTheOverBox_data() { addDesktopRows(); }
    void overHeadingClearsTheOverBox();
    void headingsKeepASpaceApart_data() { addDesktopRows(); }
    void headingsKeepASpaceApart();
    void aCutSentenceShowsWholeLines_data();
    void aCutSentenceShowsWholeLines();
    void cleanupTestCase();

private:
    static void addDesktopRows();
    // The gaps between the board's headings as measured, for the table at the end.
    std::map<QString, QString> gaps_;
};

void TypedNames::namesThroughAMatch_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("first");   // typed as Team 1
    QTest::addColumn<QString>("second");  // typed as Team 2, or left at "Australia"
    QTest::addColumn<bool>("isolated");   // kept apart in the game's sentences
    QTest::addColumn<bool>("pasted");     // pasted rather than typed key by key

    const QString australia = QStringLiteral("Australia");
    // The longest names of the full members and associates.
    for (const char* side : {"South Africa", "New Zealand", "Afghanistan", "United Arab Emirates",
                             "Papua New Guinea"}) {
        QTest::newRow(side) << "en" << QString(side) << australia << false << false;
    }
    QTest::newRow("a single word of 58 letters")
        << "en" << QStringLiteral("Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch")
        << australia << false << false;
    QTest::newRow("200 characters of words")
        << "en" << wordsOfLength(200) << australia << false << false;
    QTest::newRow("5,000 characters") << "en" << wordsOfLength(5000) << australia << false << true;
    QTest::newRow("Urdu in the English game")
        << "en" << QStringLiteral("پاکستان") << australia << true << false;
    QTest::newRow("Hindi in the English game")
        << "en" << QStringLiteral("भारत") << australia << false << false;
    QTest::newRow("empty") << "en" << QString() << australia << false << false;
    QTest::newRow("a pasted line break")
        << "en" << QStringLiteral("West\nIndies") << australia << false << true;
    QTest::newRow("Latin names in the Urdu game")
        << "ur" << QStringLiteral("Kestrels") << QStringLiteral("Falcons") << true << false;
}

// Why the chase does not show the side batting first as it should, or nothing: whole
// on one line, its ink clear of its label's edges; or, where the screen has no room for
// it, the window as wide as the screen and the name cut with "…" at its edge, whole in
// its tooltip. Read while the chase is shown, as the player sees it.
QString chaseShowsName(screens::frmCMatch2& chase, const QString& typed) {
    const QString oneLine = screens::text::oneLine(typed);
    auto* name = qobject_cast<screens::NameLabel*>(chase.lblT1S);
    if (!name) {
        return QStringLiteral("lblT1S is no NameLabel");
    }
    const int room = chase.screen()->availableGeometry().width();
    if (chase.width() > room) {
        return QStringLiteral("the chase is %1 px wide on a screen of %2")
            .arg(chase.width())
            .arg(room);
    }
    if (!chase.rect().contains(name->geometry())) {
        return QStringLiteral("the name's label at %1 sticks out of the window")
            .arg(rectText(name->geometry()));
    }
    const QString clear = textShownWhole(name);
    if (!clear.isEmpty()) {
        return clear.left(300);
    }
    if (!name->elided()) {
        if (!name->toolTip().isEmpty()) {
            return QStringLiteral("shown whole, yet with a tooltip");
        }
        // As wide as it needs: a label a pixel narrower would cut it.
        if (QFontMetricsF(name->font()).horizontalAdvance(oneLine) > name->textBox().width()) {
            return QStringLiteral("shown whole in a label too narrow for it");
        }
    } else {
        if (chase.width() < room - 2 * chase.x() - 40) {
            return QStringLiteral("cut at %1 px in a window of %2, short of the screen's %3")
                .arg(name->width())
                .arg(chase.width())
                .arg(room);
        }
        if (name->toolTip() != oneLine) {
            return QStringLiteral("the tooltip is \"%1\"").arg(name->toolTip().left(200));
        }
    }
    if (oneLine != typed) {
        const QImage asTyped = picture(name);
        const QImage onOneLine = drawnWith(name, oneLine);
        if (asTyped != onOneLine) {
            return QStringLiteral("the name is drawn on more than one line");
        }
    }
    return {};
}

// Typed on the setup screen, Start, a first innings of five overs for 10, and a chase
// that falls 5 short: the name in the box, in the chase's top right and in the result
// sentence, and exactly as typed in everything else.
void TypedNames::namesThroughAMatch() {
    QFETCH(QString, language);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, isolated);
    QFETCH(bool, pasted);
    TestGame test;
    QVERIFY(test.desktop.setLanguage(language));
    const QString oneLine = screens::text::oneLine(first);

    QElapsedTimer clock;
    clock.start();
    Game& game = test.game();
    screens::frmCMain& setup = game.setup();
    setup.show();
    QVERIFY(activate(&setup));
    const Places beforeTyping = placesOf(&setup);
    setup.cboO->setCurrentText(QStringLiteral("5"));
    setup.cbot1->setFocus();
    (pasted ? pasteInto : typeInto)(setup.cbot1->lineEdit(), first);
    if (second != setup.Cbot2->currentText()) {
        setup.Cbot2->setFocus();
        typeInto(setup.Cbot2->lineEdit(), second);
        setup.cbot1->setFocus();
    }
    // The window keeps its size and every place while the name is typed.
    QApplication::processEvents();
    const QString moved = difference(beforeTyping, placesOf(&setup));
    QVERIFY2(moved.isEmpty(), qPrintable(moved));
    QVERIFY(pressKey(&setup, Qt::Key_Return));
    screens::frmCMatch& firstInnings = game.firstInnings();
    QVERIFY(firstInnings.isVisible());
    for (int over = 0; over < 5; ++over) {
        QVERIFY(playOver(game, firstInnings, 2, kPlainFate));
    }
    screens::frmCMatch2& chase = game.chase();
    QVERIFY(chase.isVisible());
    QApplication::processEvents();
    qint64 elapsed = clock.elapsed();
    const QString chaseCut = chaseShowsName(chase, first);
    QVERIFY2(chaseCut.isEmpty(), qPrintable(chaseCut));
    clock.restart();
    for (int over = 0; over < 5; ++over) {
        QVERIFY(playOver(game, chase, 1, kPlainFate));
    }
    screens::frmCResult& result = game.result();
    QVERIFY(result.isVisible());
    QApplication::processEvents();
    elapsed += clock.elapsed();
    if (first.size() >= 1000) {
        qDebug("a name of %lld characters: the whole match in %lld ms", qlonglong(first.size()),
               elapsed);
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
        QVERIFY2(elapsed < 1000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
#else
        // Unoptimised and watched by the sanitizers, the game runs many times slower.
        QVERIFY2(elapsed < 20000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
#endif
    }

    // Everything that uses the name has it exactly as typed; in the game's sentences
    // and captions, kept apart from the words of the game's language where its script
    // would carry them along.
    const QString firstInSentence =
        isolated ? kFirstStrongIsolate + first + kPopDirectionalIsolate : first;
    const QString secondInSentence = isolated && language != QLatin1String("en")
                                         ? kFirstStrongIsolate + second + kPopDirectionalIsolate
                                         : second;
    QCOMPARE(setup.battingFirst(), first);
    QCOMPARE(setup.battingSecond(), second);
    QCOMPARE(setup.cbot1->currentText(), first);
    QCOMPARE(shownCaption(&firstInnings),
             screens::text::oneLine(
                 QCoreApplication::translate("screens::InningsScreen", "Quillaby - %1's Innings")
                     .arg(firstInSentence)));
    QCOMPARE(chase.lblT1S->text(), first);
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(chase.lblT1S);
    QVERIFY(heard);
    QCOMPARE(heard->text(QAccessible::Name), first);
    const QString sentence = screens::frmCMatch2::resultSentence(
        rules::ResultKind::FirstSideWins, firstInSentence, secondInSentence, 5);
    if (language == QLatin1String("en")) {
        QCOMPARE(sentence, firstInSentence + " defeated " + secondInSentence + " by 5 runs. ");
        const QString opening = first + QStringLiteral(" made 10, ");
        QVERIFY2(std::any_of(game.announcements.cbegin(), game.announcements.cend(),
                             [&](const QString& told) {
                                 return told.startsWith(QLatin1String("frmCMatch2: ")) &&
                                        told.contains(opening);
                             }),
                 qPrintable(game.announcements.join(QLatin1Char('\n')).left(2000)));
    }
    QCOMPARE(result.lblResult->text(), sentence);
    QCOMPARE(game.announcements.last(), "frmCResult: " + chase.lastNews() + ' ' + sentence);

    // The setup box, as wide as the widest side of its list: the name whole, or
    // scrolled as typed, shown from its start once typed (Enter pressed Start), and whole
    // in the tooltip (and, as the box's text, its accessible name).
    QCOMPARE(setup.cbot1->lineEdit()->cursorPosition(), 0);
    const bool boxHoldsIt = QFontMetricsF(setup.cbot1->font()).horizontalAdvance(oneLine) <=
                            setup.cbot1->lineEdit()->contentsRect().width() - 2 * 2 - 1;
    if (boxHoldsIt) {
        const QString why = textShownWhole(setup.cbot1);
        QVERIFY2(why.isEmpty(), qPrintable(why.left(300)));
        QCOMPARE(setup.cbot1->toolTip(), QString());
    } else {
        QCOMPARE(setup.cbot1->toolTip(), oneLine);
    }

    // The result sentence: broken into lines at spaces and whole in its box, which grows
    // down for it; or, where the screen has no more room, cut with "…" on its last line,
    // whole in the tooltip. Either way no line shows cut across its foot.
    auto* sentenceLabel = qobject_cast<screens::NameLabel*>(result.lblResult);
    QVERIFY(sentenceLabel);
    const QString clear = textShownWhole(result.lblResult);
    QVERIFY2(clear.isEmpty(), qPrintable(clear.left(300)));
    const QRect resultPlace = result.frameGeometry();
    QVERIFY2(result.height() <= result.screen()->availableGeometry().height(),
             qPrintable(rectText(resultPlace)));
    if (!sentenceLabel->elided()) {
        QCOMPARE(result.lblResult->toolTip(), QString());
    } else {
        // Cut where a word is wider than the label, or the window as tall as the screen.
        QCOMPARE(result.lblResult->toolTip(), screens::text::oneLine(sentence));
        const QFontMetricsF metrics(result.lblResult->font());
        const QStringList words = screens::text::oneLine(sentence).split(QLatin1Char(' '));
        const bool wordTooWide = std::any_of(words.begin(), words.end(), [&](const QString& word) {
            return metrics.horizontalAdvance(word) > sentenceLabel->textBox().width();
        });
        QVERIFY2(
            wordTooWide || result.height() > result.screen()->availableGeometry().height() - 100,
            qPrintable(QStringLiteral("cut in a window %1 px tall").arg(result.height())));
    }
    if (oneLine != first) {
        QVERIFY2(picture(result.lblResult) ==
                     drawnWith(result.lblResult, screens::text::oneLine(sentence)),
                 "the sentence breaks where the name does");
    }
    qDebug("shown: in the box %s, in the chase %s, in the result %s", boxHoldsIt ? "whole" : "cut",
           chase.lblT1S->toolTip().isEmpty() ? "whole" : "cut",
           sentenceLabel->elided() ? "cut" : "whole");
    if (sentenceLabel->elided() || first.isEmpty()) {
        return;
    }
    // It reads in the game's direction: the side batting first, at the start of the
    // first line, is drawn as it is alone, and the sentence's last character ends its
    // line.
    const bool rightToLeft = result.layoutDirection() == Qt::RightToLeft;
    QCOMPARE(rightToLeft, language == QLatin1String("ur"));
    const QString reason = readsInItsDirection(result.lblResult, firstInSentence, rightToLeft);
    QVERIFY2(reason.isEmpty(), qPrintable(reason));
}

// Every language the game speaks, at the desktop fonts of 9 to 20 points in the two
// faces desktops ship.
void TypedNames::addDesktopRows() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("points");
    const QStringList languages =
        QStringList{QStringLiteral("en")} + QStringLiteral(QUILLABY_LANGUAGE_LIST).split(' ');
    for (const QString& language : languages) {
        for (const char* face : {"DejaVu Sans", "Noto Sans"}) {
            for (const int points : {9, 10, 11, 12, 14, 16, 18, 20}) {
                QTest::addRow("%s, %s %d pt", qPrintable(language), face, points)
                    << language << QString::fromLatin1(face) << points;
            }
        }
    }
}

// The focused button of each window: no pixel of its text on the 2 px focus frame drawn
// a pixel inside its edge, nor on the device pixel next to it.
void TypedNames::buttonTextsClearTheFocusFrame() {
    TestGame test;
    QVERIFY(test.desktop.setRowDesktop());
    QStringList touching;
    for (const auto& [window, name] :
         {std::pair{"frmCMain", "cmdOK"}, {"frmCMatch", "cmdPrint"}, {"frmCResult", "cmdNew"}}) {
        QWidget* shown = test.opened(QString::fromLatin1(window));
        QVERIFY(shown);
        auto* button = shown->findChild<QPushButton*>(QString::fromLatin1(name));
        QVERIFY(button);
        button->setFocus(Qt::TabFocusReason);
        QVERIFY(button->hasFocus());
        const TextInk text = textInk(button);
        button->clearFocus();
        const QImage unfocused = picture(button);
        button->setFocus(Qt::TabFocusReason);
        // The frame's band, a pixel inside the edge and two wide, in device pixels; the
        // text keeps a device pixel clear of it.
        const int ratio = qRound(button->devicePixelRatioF());
        const QRect outer =
            QRect(QPoint(0, 0), button->size() * ratio).adjusted(ratio, ratio, -ratio, -ratio);
        const QRect inner = outer.adjusted(2 * ratio, 2 * ratio, -2 * ratio, -2 * ratio);
        const QRect clear = inner.adjusted(1, 1, -1, -1);
        int onFrame = 0;
        int frame = 0;
        QRect where;
        for (int y = 0; y < text.with.height(); ++y) {
            for (int x = 0; x < text.with.width(); ++x) {
                if (outer.contains(x, y) && !inner.contains(x, y)) {
                    // The frame is there to be kept clear of: it changes the band's pixels.
                    frame += text.without.pixel(x, y) != unfocused.pixel(x, y);
                }
                if (outer.contains(x, y) && !clear.contains(x, y) && text.at(x, y)) {
                    ++onFrame;
                    where |= QRect(x, y, 1, 1);
                }
            }
        }
        QVERIFY2(frame > 0, qPrintable(QStringLiteral("%1 shows no focus frame").arg(name)));
        if (onFrame > 0) {
            touching << QStringLiteral(
                            "%1 \"%2\": %3 pixels of text on the frame or next to it, within %4,%5 "
                            "%6x%7 of %8x%9")
                            .arg(name, button->text())
                            .arg(onFrame)
                            .arg(where.x())
                            .arg(where.y())
                            .arg(where.width())
                            .arg(where.height())
                            .arg(text.with.width())
                            .arg(text.with.height());
        }
    }
    QVERIFY2(touching.isEmpty(), qPrintable(touching.join(QStringLiteral("; "))));
}

// "Runs This Over" keeps at least a pixel clear of the over box's frame below it.
void TypedNames::overHeadingClearsTheOverBox() {
    TestGame test;
    QVERIFY(test.desktop.setRowDesktop());
    auto* innings = static_cast<screens::InningsScreen*>(test.opened("frmCMatch"));
    QVERIFY(innings);
    QVERIFY(innings->txtMain->frameWidth() > 0);
    const TextInk heading = textInk(innings->Label1);
    const qreal ratio = innings->devicePixelRatioF();
    const QRect box = innings->txtMain->geometry();
    const QPoint at = innings->Label1->pos();
    // The frame's top row, and the columns it spans, a pixel more each side: device
    // pixels of the window.
    const int frameTop = qRound(box.top() * ratio);
    const int left = qRound(box.left() * ratio) - 1;
    const int right = qRound((box.right() + 1) * ratio);
    int lowest = -1;
    for (int y = 0; y < heading.with.height(); ++y) {
        for (int x = 0; x < heading.with.width(); ++x) {
            const int column = qRound(at.x() * ratio) + x;
            if (column >= left && column <= right && heading.at(x, y)) {
                lowest = std::max(lowest, qRound(at.y() * ratio) + y);
            }
        }
    }
    QVERIFY2(lowest >= 0, "no ink of the heading above the over box");
    QVERIFY2(lowest < frameTop - 1,
             qPrintable(QStringLiteral("\"%1\" reaches row %2, the frame is at row %3")
                            .arg(innings->Label1->text())
                            .arg(lowest)
                            .arg(frameTop)));
}

// The four headings of the board, side by side, keep at least a space of their font
// between their inks.
void TypedNames::headingsKeepASpaceApart() {
    TestGame test;
    QVERIFY(test.desktop.setRowDesktop());
    auto* innings = static_cast<screens::InningsScreen*>(test.opened("frmCMatch"));
    QVERIFY(innings);
    const qreal ratio = innings->devicePixelRatioF();
    struct Span {
        QString name;
        int left;
        int right;
    };
    std::vector<Span> spans;
    for (QLabel* heading : {innings->Label2, innings->Label3, innings->Label4, innings->Label5}) {
        const auto [left, right] = inkColumns(textInk(heading));
        QVERIFY2(right >= left, qPrintable(heading->objectName() + " draws nothing"));
        const int at = qRound(heading->x() * ratio);
        spans.push_back({heading->objectName(), at + left, at + right});
    }
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.left < b.left; });
    const double space = QFontMetricsF(innings->Label2->font()).horizontalAdvance(' ');
    QStringList measured;
    QStringList close;
    for (std::size_t i = 0; i + 1 < spans.size(); ++i) {
        const double gap = (spans[i + 1].left - spans[i].right - 1) / ratio;
        measured << QStringLiteral("%1|%2 %3").arg(spans[i].name, spans[i + 1].name).arg(gap);
        if (gap < std::floor(space)) {
            close << QStringLiteral("%1 and %2 %3 px apart")
                         .arg(spans[i].name, spans[i + 1].name)
                         .arg(gap);
        }
    }
    QFETCH(QString, language);
    QFETCH(QString, face);
    QFETCH(int, points);
    gaps_[QStringLiteral("%1 %2 %3").arg(language, face).arg(points, 2)] =
        measured.join(QStringLiteral(", ")) +
        QStringLiteral("; a space %1 px").arg(space, 0, 'f', 1);
    QVERIFY2(close.isEmpty(), qPrintable(close.join(QStringLiteral("; ")) +
                                         QStringLiteral(", a space is %1 px").arg(space)));
}

void TypedNames::aCutSentenceShowsWholeLines_data() {
    QTest::addColumn<double>("lines");  // how many lines the label is tall
    for (const double lines : {1.6, 2.6, 3.6}) {
        QTest::addRow("%g lines", lines) << lines;
    }
}

// A sentence too long for its label (as the result's is, of a name longer than the screen
// holds) shows as many whole lines as the label holds, the last one cut with "…": no
// line more, cut across its foot.
void TypedNames::aCutSentenceShowsWholeLines() {
    QFETCH(double, lines);
    QWidget window;
    screens::NameLabel label(&window);
    label.setShowsTypedText(true);
    label.setWordWrap(true);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    font.setBold(true);
    label.setFont(font);
    const QFontMetricsF metrics(font);
    label.setFixedSize(265, int(lines * (metrics.ascent() + metrics.descent())));
    label.setText(QString(QStringLiteral("ooo oooo ")).repeated(60));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const TextInk ink = textInk(&label);
    QVERIFY(label.elided());
    const QString clear = inkKeepsInside(ink, QRect(QPoint(0, 0), ink.with.size()), Qt::LeftToRight,
                                         QStringLiteral("the sentence"));
    QVERIFY2(clear.isEmpty(), qPrintable(clear));
    // Its lines: runs of rows with ink, one under the other.
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < ink.with.height(); ++y) {
        bool any = false;
        for (int x = 0; x < ink.with.width() && !any; ++x) {
            any = ink.at(x, y);
        }
        bands += any && !inBand;
        inBand = any;
    }
    QCOMPARE(bands, int(lines));
}

void TypedNames::cleanupTestCase() {
    if (gaps_.empty()) {
        return;
    }
    qDebug("The gaps between the board's headings' inks, in logical pixels:");
    for (const auto& [row, gaps] : gaps_) {
        qDebug("  %s: %s", qPrintable(row), qPrintable(gaps));
    }
}

QTEST_MAIN(TypedNames)
#include "tst_typed_names.moc"
