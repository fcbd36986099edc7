// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in other languages: every text of its own passes through translation (a
// pseudo-language, English made longer and marked at both ends, played through a whole
// match), each real translation fills its sentences with the right names and figures
// and shows every text whole, and Urdu mirrors the windows. CTest runs it at device
// pixel ratios 1 and 2.
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <cmath>

#include "game_harness.h"
#include "text_shown.h"
#include "translations.h"

namespace {

// English made about 40 % longer, with accented vowels, between « and »: a text that
// shows without the marks never went through translation, and one whose end is cut is
// plain to see. Placeholders and access keys are kept as they are.
class PseudoLanguage final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        QString text = QString::fromUtf8(source);
        if (text.isEmpty()) {
            return {};
        }
        QString accented;
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            const bool kept = i > 0 && (text[i - 1] == QLatin1Char('%') || text[i - 1] == '&');
            const int vowel = QStringLiteral("aeiou").indexOf(c);
            accented += vowel >= 0 && !kept ? QStringLiteral("áéíóú")[vowel] : c;
        }
        const int longer = int(std::ceil(text.size() * 0.4));
        return QStringLiteral("«") + accented + QString(longer, QChar(0x00B7)) +
               QStringLiteral("»");
    }
    bool isEmpty() const override { return false; }
};

bool marked(const QString& text) {
    return text.startsWith(QStringLiteral("«")) && text.endsWith(QStringLiteral("»"));
}

// Texts that are the game's state or a name, never translated: figures and the game's
// own name.
bool untranslatedByRight(const QString& text) {
    static const QRegularExpression figure(QStringLiteral("^-?[0-9.]*$"));
    return figure.match(text).hasMatch() || text == QLatin1String("Quillaby");
}

// Why a control's text does not show whole, across or down, or nothing. A wrapped label
// (the result) is judged down only: it breaks its text into lines.
QString cut(QWidget* control) {
    QString text;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        text = label->text();
        if (!label->wordWrap()) {
            const QString across = cutText(control, text);
            if (!across.isEmpty()) {
                return across;
            }
        }
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        text = button->text();
        const QString across = cutText(control, text);
        if (!across.isEmpty()) {
            return across;
        }
    } else {
        return {};
    }
    return text.isEmpty() ? QString() : inkCut(control, text);
}

// Every text a window shows: its caption, its labels and buttons, its drop-downs'
// entries.
QStringList shownTexts(QWidget* window) {
    QStringList texts{shownCaption(window)};
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible()) {
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(control)) {
            texts << label->text();
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            texts << button->text();
        } else if (auto* box = qobject_cast<QComboBox*>(control)) {
            for (int i = 0; i < box->count(); ++i) {
                texts << box->itemText(i);
            }
        }
    }
    return texts;
}

QString firstCutText(QWidget* window) {
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible()) {
            continue;
        }
        const QString why = cut(control);
        if (!why.isEmpty()) {
            return window->objectName() + "." + control->objectName() + " \"" +
                   control->property("text").toString() + "\": " + why;
        }
    }
    return {};
}

// Each shown window's texts went through translation and show whole.
void checkShownWindows(Game& game) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !qobject_cast<screens::ScreenWindow*>(window)) {
            continue;
        }
        for (const QString& text : shownTexts(window)) {
            QVERIFY2(text.isEmpty() || marked(text) || untranslatedByRight(text),
                     qPrintable(window->objectName() + " shows \"" + text + "\" untranslated"));
        }
        const QString cutText = firstCutText(window);
        QVERIFY2(cutText.isEmpty(), qPrintable(cutText));
    }
    (void)game;
}

// The English texts a translation replaces, for telling the two apart.
const QString kEnglishRunsWin = QStringLiteral("India defeated Australia by 5 runs. ");

enum class Ending { RunsWin, WicketsWin, Tie };

// Plays a five-over match to the given ending: India 10 (or 5), then the chase.
void playMatch(Game& game, Ending ending) {
    game.setup().cboO->setCurrentText(QStringLiteral("5"));
    QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
    const int firstRuns = ending == Ending::RunsWin ? 2 : 1;
    for (int over = 0; over < 5; ++over) {
        QVERIFY(playOver(game, game.firstInnings(), firstRuns, kPlainFate));
    }
    activate(&game.chase());
    const int overs = ending == Ending::WicketsWin ? 2 : 5;
    const int runs = ending == Ending::WicketsWin ? 3 : 1;
    for (int over = 0; over < overs; ++over) {
        QVERIFY(playOver(game, game.chase(), runs, kPlainFate));
    }
    QVERIFY(game.result().isVisible());
}

}  // namespace

class Translations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { runtime::useDesktopLanguage(); }
    void cleanup() { runtime::useLanguage(QLocale(QLocale::English)); }
    void pseudoLanguageThroughAWholeMatch();
    void eachLanguage_data();
    void eachLanguage();
    void urduMirrorsEveryWindow_data();
    void urduMirrorsEveryWindow();
    void urduAggressionBarReadsRightToLeft();
    void messageBoxButtonInTheLanguage_data();
    void messageBoxButtonInTheLanguage();
};

void Translations::pseudoLanguageThroughAWholeMatch() {
    PseudoLanguage pseudo;
    QCoreApplication::installTranslator(&pseudo);
    {
        Game game;
        screens::frmCMain& setup = game.setup();
        checkShownWindows(game);
        setup.cboO->setFocus();
        for (int i = 0; i < 5; ++i) {  // down to "5", each change announced
            QVERIFY(pressKey(&setup, Qt::Key_Down));
        }
        QVERIFY(pressKey(&setup, Qt::Key_Return));
        checkShownWindows(game);
        const int firstOvers[][2] = {{2, rules::kWideFate},   {2, rules::kOutFate}, {2, kPlainFate},
                                     {1, rules::kNoBallFate}, {2, kPlainFate},      {2, kPlainFate},
                                     {2, kPlainFate}};
        for (const auto& [runs, fate] : firstOvers) {
            QVERIFY(playOver(game, game.firstInnings(), runs, fate));
            checkShownWindows(game);
        }
        activate(&game.chase());
        QVERIFY(pressKey(&game.chase(), Qt::Key_S));
        QVERIFY(pressKey(&game.chase(), Qt::Key_R));
        game.chase().hsc1->setFocus();
        QVERIFY(pressKey(&game.chase(), Qt::Key_Left));  // at level 1: the level is said
        game.chase().hsc1->setValue(3);
        for (int over = 0; over < 4 && !game.result().isVisible(); ++over) {
            QVERIFY(playOver(game, game.chase(), 11, over == 0 ? rules::kOutFate : kPlainFate));
            checkShownWindows(game);
        }
        QVERIFY(game.result().isVisible());
        checkShownWindows(game);
        QVERIFY(game.announcements.size() > 12);
        for (const QString& news : game.announcements) {
            const QString text = news.section(QStringLiteral(": "), 1);
            QVERIFY2(text.startsWith(QStringLiteral("«")) && !text.contains('%'), qPrintable(news));
        }
        for (const QString& prompt : game.prompts) {
            QVERIFY2(marked(prompt), qPrintable(prompt));
        }
        QVERIFY(marked(game.chase().hsc1->accessibleName()));
        QVERIFY(marked(game.chase().hsc1->accessibleDescription()));
    }
    QCoreApplication::removeTranslator(&pseudo);
}

// clang-format off
void Translations::eachLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("ending");
    for (const char* language : {"hi", "bn", "ur", "ta"}) {
        QTest::addRow("%s, a win by runs", language) << language << int(Ending::RunsWin);
        QTest::addRow("%s, a win by wickets", language) << language << int(Ending::WicketsWin);
        QTest::addRow("%s, a tie", language) << language << int(Ending::Tie);
    }
}
// clang-format on

// Each language: every window's texts show whole; the result sentence, the prompt and
// the chase's caption are in the language, with the sides' translated names and the
// margin in their places and no placeholder left over.
void Translations::eachLanguage() {
    QFETCH(QString, language);
    QFETCH(int, ending);
    QVERIFY(runtime::useLanguage(QLocale(language)));
    Game game;
    const QString first = game.setup().battingFirst();
    const QString second = game.setup().battingSecond();
    QVERIFY(first != QLatin1String("India") && second != QLatin1String("Australia"));
    playMatch(game, Ending(ending));
    QCOMPARE(game.prompts.size(), 1);
    const QString prompt = game.prompts.first();
    QVERIFY(!prompt.isEmpty() && !prompt.contains(QLatin1String("Over")));

    const QString sentence = game.result().lblResult->text();
    QVERIFY2(sentence.contains(first) && sentence.contains(second), qPrintable(sentence));
    QVERIFY2(!sentence.contains('%') && sentence != kEnglishRunsWin, qPrintable(sentence));
    const QString margin = Ending(ending) == Ending::RunsWin      ? QStringLiteral("5")
                           : Ending(ending) == Ending::WicketsWin ? QStringLiteral("10")
                                                                  : QString();
    QVERIFY2(sentence.contains(margin), qPrintable(sentence));
    QVERIFY(sentence.endsWith(' '));

    const QString caption = shownCaption(&game.chase());
    QVERIFY2(caption.startsWith(QLatin1String("Quillaby - ")) && caption.contains(second) &&
                 !caption.contains(QLatin1String("Innings")),
             qPrintable(caption));
    for (const QString& news : game.announcements) {
        QVERIFY2(!news.contains('%') && !news.contains(QLatin1String(" for ")), qPrintable(news));
    }
    for (QWidget* window :
         {static_cast<QWidget*>(&game.setup()), static_cast<QWidget*>(&game.firstInnings()),
          static_cast<QWidget*>(&game.chase()), static_cast<QWidget*>(&game.result())}) {
        window->show();
        const QString cutText = firstCutText(window);
        QVERIFY2(cutText.isEmpty(), qPrintable(cutText));
    }
}

void Translations::urduMirrorsEveryWindow_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : {"frmCMain", "frmCMatch", "frmCMatch2", "frmCResult"}) {
        QTest::newRow(window) << window;
    }
}

// Every control stands where its English place is reflected about the window's centre
// line: its leading edge (the right, in Urdu) at the mirror of its English left edge.
void Translations::urduMirrorsEveryWindow() {
    QFETCH(QString, window);
    const auto places = [&](bool urdu) {
        runtime::useLanguage(QLocale(urdu ? QStringLiteral("ur") : QStringLiteral("en")));
        Game game;
        QWidget* shown = window == "frmCMain"     ? static_cast<QWidget*>(&game.setup())
                         : window == "frmCMatch"  ? static_cast<QWidget*>(&game.firstInnings())
                         : window == "frmCMatch2" ? static_cast<QWidget*>(&game.chase())
                                                  : static_cast<QWidget*>(&game.result());
        QMap<QString, QRect> rects;
        rects[QStringLiteral("window")] = QRect(QPoint(), shown->size());
        for (QWidget* control : shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->objectName().isEmpty() && control->objectName() != "announcement") {
                rects[control->objectName()] = control->geometry();
            }
        }
        return rects;
    };
    const QMap<QString, QRect> english = places(false);
    const QMap<QString, QRect> urdu = places(true);
    QCOMPARE(urdu.keys(), english.keys());
    const int width = english[QStringLiteral("window")].width();
    QCOMPARE(urdu[QStringLiteral("window")].width(), width);
    for (const QString& name : english.keys()) {
        const QRect left = english[name];
        const QRect right = urdu[name];
        QVERIFY2(right.x() + right.width() == width - left.x() && right.y() == left.y() &&
                     right.height() == left.height(),
                 qPrintable(QStringLiteral("%1: English %2,%3 %4x%5, Urdu %6,%7 %8x%9")
                                .arg(name)
                                .arg(left.x())
                                .arg(left.y())
                                .arg(left.width())
                                .arg(left.height())
                                .arg(right.x())
                                .arg(right.y())
                                .arg(right.width())
                                .arg(right.height())));
    }
}

// The bar's low end is on the right in Urdu, as Qt mirrors it: Left raises the level and
// Right lowers it, the way the reader's eye runs.
void Translations::urduAggressionBarReadsRightToLeft() {
    QVERIFY(runtime::useLanguage(QLocale(QStringLiteral("ur"))));
    Game game;
    QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
    screens::frmCMatch& first = game.firstInnings();
    QCOMPARE(first.layoutDirection(), Qt::RightToLeft);
    first.hsc1->setFocus();
    QVERIFY(pressKey(&first, Qt::Key_Left));
    QCOMPARE(first.hsc1->value(), 2);
    QVERIFY(pressKey(&first, Qt::Key_Left));
    QCOMPARE(first.hsc1->value(), 3);
    QVERIFY(pressKey(&first, Qt::Key_Right));
    QCOMPARE(first.hsc1->value(), 2);
}

void Translations::messageBoxButtonInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("button");
    QTest::newRow("Hindi") << "hi" << QStringLiteral("ठीक है");
    QTest::newRow("Urdu") << "ur" << QStringLiteral("ٹھیک ہے");
    // English keeps Qt's own word.
    QTest::newRow("English") << "en"
                             << QMessageBox(QMessageBox::NoIcon, {}, {}, QMessageBox::Ok)
                                    .button(QMessageBox::Ok)
                                    ->text();
}

// The real box: its one button says OK in the game's language.
void Translations::messageBoxButtonInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, button);
    runtime::useLanguage(QLocale(language));
    QCoreApplication::processEvents();  // the change of language reaches every window
    QString shown;
    withRealMessageBox([] { runtime::messageBox(nullptr, QStringLiteral("Out!")); },
                       [&](QMessageBox* box) {
                           shown = box->button(QMessageBox::Ok)->text();
                           box->button(QMessageBox::Ok)->click();
                       });
    QCOMPARE(shown, button);
}

QTEST_MAIN(Translations)
#include "tst_translations.moc"
