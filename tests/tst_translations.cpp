// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in other languages: every text of its own passes through translation (a
// pseudo-language, English made longer and marked at both ends, played through a whole
// match), each real translation fills its sentences with the right names and figures
// and shows every text whole, and Urdu mirrors the windows. CTest runs it at device
// pixel ratios 1 and 2.
#include <QComboBox>
#include <QGlyphRun>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTranslator>
#include <cmath>

#include "game_harness.h"
#include "text_shown.h"
#include "translations.h"
#include "window_fixture.h"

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

// Why a control's text does not show whole, clear of its edges and frames, or nothing.
QString cut(QWidget* control) {
    if (!qobject_cast<QLabel*>(control) && !qobject_cast<QPushButton*>(control)) {
        return {};
    }
    return textShownWhole(control);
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
    void knownSentences_data();
    void knownSentences();
    void knownSentencesForEveryLanguage();
    void urduInNastaliq_data();
    void urduInNastaliq();
    void urduFollowsTheDesktopFont();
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

// The languages the game is built with.
QStringList languages() {
    return QStringLiteral(QUILLABY_LANGUAGE_LIST).split(QLatin1Char(' '));
}

// clang-format off
void Translations::eachLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("ending");
    for (const QString& code : languages()) {
        const QByteArray language = code.toLatin1();
        QTest::addRow("%s, a win by runs", language.data()) << code << int(Ending::RunsWin);
        QTest::addRow("%s, a win by wickets", language.data()) << code << int(Ending::WicketsWin);
        QTest::addRow("%s, a tie", language.data()) << code << int(Ending::Tie);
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
    QCOMPARE(runtime::languageInUse(), language);
    // The sides by the language's own names, which some languages (Swahili) write as
    // English does.
    QCOMPARE(first, screens::sideNames().value(0));
    QVERIFY(first != QLatin1String("India") || language == QLatin1String("sw"));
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
    QStringList cuts;
    for (QWidget* window :
         {static_cast<QWidget*>(&game.setup()), static_cast<QWidget*>(&game.firstInnings()),
          static_cast<QWidget*>(&game.chase()), static_cast<QWidget*>(&game.result())}) {
        window->show();
        cuts << firstCutText(window);
    }
    cuts.removeAll(QString());
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QStringLiteral("; "))));
}

// What each language says, word for word, with set sides and figures: the results by
// 1 and by 3 runs and wickets (each language's plural forms), the tie, the news of a
// first over of 3 runs and of a second over that is out with 2 more, of a first over of
// 1 run (a total of 1), and of a chase's over that is out and leaves 1 run needed. The
// total, the wickets and the runs needed do not choose an entry's plural form (the overs
// do), so these last two show that each language says them in words right for 1 as
// for many. Then the first words of a chase's opening after five overs of 1 run: the
// last over, what the first side made and what the chase needs, in one sentence. Last,
// a chase's over that is out and leaves 5 needed in the 1 over left: the need in the
// singular of the overs. The sides are typed Latin names, which take no case ending of
// the language's.
struct KnownSentences {
    const char* language;
    const char* byOneRun;
    const char* byThreeRuns;
    const char* byOneWicket;
    const char* byThreeWickets;
    const char* tie;
    const char* firstOver;
    const char* wicketOver;
    const char* oneRunOver;
    const char* oneNeeded;
    const char* handOver;
    const char* oneOverLeft;
};

// clang-format off
const KnownSentences kKnownSentences[] = {
    {"en",
     "Rovers defeated Kestrels by 1 runs. ",
     "Rovers defeated Kestrels by 3 runs. ",
     "Kestrels defeated Rovers by 1 wickets. ",
     "Kestrels defeated Rovers by 3 wickets. ",
     "Rovers and Kestrels tied the match. ",
     "3 runs. 3 for 0 after 1 over, 3 an over.",
     "Out! 5 for 1 after 2 overs, 2.5 an over.",
     "1 run. 1 for 0 after 1 over, 1 an over.",
     "Out! 1 needed in 3 overs. 5 for 1 after 2 overs, 2.5 an over.",
     "1 run, Rovers made 5, 6 needed in 5 overs.",
     "Out! 5 needed in 1 over. 6 for 1 after 4 overs, 1.5 an over."},
    {"hi",
     "Rovers ने Kestrels को 1\u00a0रन से हराया। ",
     "Rovers ने Kestrels को 3\u00a0रन से हराया। ",
     "Kestrels ने Rovers को 1\u00a0विकेट से हराया। ",
     "Kestrels ने Rovers को 3\u00a0विकेट से हराया। ",
     "Rovers और Kestrels का मैच टाई रहा। ",
     "3 रन। 1 ओवर के बाद स्कोर बिना विकेट खोए 3 रन, रन रेट 3।",
     "आउट! 2 ओवर के बाद स्कोर 1 विकेट पर 5 रन, रन रेट 2.5।",
     "1 रन। 1 ओवर के बाद स्कोर बिना विकेट खोए 1 रन, रन रेट 1।",
     "आउट! 3 ओवर में 1 रन चाहिए। 2 ओवर के बाद स्कोर 1 विकेट पर 5 रन, रन रेट 2.5।",
     "1 रन, Rovers ने 5 रन बनाए, 5 ओवर में 6 रन चाहिए।",
     "आउट! 1 ओवर में 5 रन चाहिए। 4 ओवर के बाद स्कोर 1 विकेट पर 6 रन, रन रेट 1.5।"},
    {"bn",
     "Rovers দল Kestrels দলকে 1\u00a0রানে হারিয়েছে। ",
     "Rovers দল Kestrels দলকে 3\u00a0রানে হারিয়েছে। ",
     "Kestrels দল Rovers দলকে 1\u00a0উইকেটে হারিয়েছে। ",
     "Kestrels দল Rovers দলকে 3\u00a0উইকেটে হারিয়েছে। ",
     "Rovers বনাম Kestrels ম্যাচ টাই হয়েছে। ",
     "3 রান। 1 ওভার শেষে বিনা উইকেটে 3 রান, রানরেট 3।",
     "আউট! 2 ওভার শেষে 1 উইকেটে 5 রান, রানরেট 2.5।",
     "1 রান। 1 ওভার শেষে বিনা উইকেটে 1 রান, রানরেট 1।",
     "আউট! 3 ওভারে দরকার 1 রান। 2 ওভার শেষে 1 উইকেটে 5 রান, রানরেট 2.5।",
     "1 রান, Rovers দল করেছে 5 রান, 5 ওভারে দরকার 6 রান।",
     "আউট! 1 ওভারে দরকার 5 রান। 4 ওভার শেষে 1 উইকেটে 6 রান, রানরেট 1.5।"},
    {"ur",
     "Rovers نے Kestrels کو 1\u00a0رن سے شکست دے دی۔ ",
     "Rovers نے Kestrels کو 3\u00a0رنز سے شکست دے دی۔ ",
     "Kestrels نے Rovers کو 1\u00a0وکٹ سے شکست دے دی۔ ",
     "Kestrels نے Rovers کو 3\u00a0وکٹوں سے شکست دے دی۔ ",
     "Rovers اور Kestrels کا میچ ٹائی ہو گیا۔ ",
     "3 رنز۔ 1 اوور کے بعد اسکور بغیر کسی نقصان کے 3، رن ریٹ 3۔",
     "آؤٹ! 2 اوورز کے بعد اسکور 1 وکٹ کے نقصان پر 5، رن ریٹ 2.5۔",
     "1 رن۔ 1 اوور کے بعد اسکور بغیر کسی نقصان کے 1، رن ریٹ 1۔",
     "آؤٹ! درکار رنز: 1، باقی اوورز: 3۔ 2 اوورز کے بعد اسکور 1 وکٹ کے نقصان پر 5، رن ریٹ 2.5۔",
     "1 رن، Rovers نے 5 رنز بنائے، 5 اوورز میں 6 رنز درکار۔",
     "آؤٹ! درکار رنز: 5، باقی اوور: 1۔ 4 اوورز کے بعد اسکور 1 وکٹ کے نقصان پر 6، رن ریٹ 1.5۔"},
    {"ta",
     "Rovers அணி 1\u00a0ரன் வித்தியாசத்தில் Kestrels அணியை வீழ்த்தியது. ",
     "Rovers அணி 3\u00a0ரன் வித்தியாசத்தில் Kestrels அணியை வீழ்த்தியது. ",
     "Kestrels அணி 1\u00a0விக்கெட் வித்தியாசத்தில் Rovers அணியை வீழ்த்தியது. ",
     "Kestrels அணி 3\u00a0விக்கெட் வித்தியாசத்தில் Rovers அணியை வீழ்த்தியது. ",
     "Rovers, Kestrels அணிகளுக்கு இடையிலான போட்டி சமனில் முடிந்தது. ",
     "3 ரன். 1 ஓவரில் விக்கெட் இழப்பின்றி 3 ரன், ஓவருக்கு 3 ரன்.",
     "அவுட்! 2 ஓவர்களில் 1 விக்கெட் இழப்புக்கு 5 ரன், ஓவருக்கு 2.5 ரன்.",
     "1 ரன். 1 ஓவரில் விக்கெட் இழப்பின்றி 1 ரன், ஓவருக்கு 1 ரன்.",
     "அவுட்! வெற்றிக்கு 3 ஓவர்களில் 1 ரன் தேவை. 2 ஓவர்களில் 1 விக்கெட் இழப்புக்கு 5 ரன், ஓவருக்கு 2.5 ரன்.",
     "1 ரன், Rovers அணி 5 ரன் எடுத்தது, வெற்றிக்கு 5 ஓவர்களில் 6 ரன் தேவை.",
     "அவுட்! வெற்றிக்கு 1 ஓவரில் 5 ரன் தேவை. 4 ஓவர்களில் 1 விக்கெட் இழப்புக்கு 6 ரன், ஓவருக்கு 1.5 ரன்."},
    {"te",
     "Rovers జట్టు 1\u00a0పరుగు తేడాతో Kestrels జట్టుపై గెలిచింది. ",
     "Rovers జట్టు 3\u00a0పరుగుల తేడాతో Kestrels జట్టుపై గెలిచింది. ",
     "Kestrels జట్టు 1\u00a0వికెట్ తేడాతో Rovers జట్టుపై గెలిచింది. ",
     "Kestrels జట్టు 3\u00a0వికెట్ల తేడాతో Rovers జట్టుపై గెలిచింది. ",
     "Rovers, Kestrels జట్ల మధ్య మ్యాచ్ టై అయింది. ",
     "3 పరుగులు. 1 ఓవర్ తర్వాత స్కోరు: వికెట్ నష్టపోకుండా 3, రన్ రేట్ 3.",
     "ఔట్! 2 ఓవర్ల తర్వాత స్కోరు 5, వికెట్లు 1, రన్ రేట్ 2.5.",
     "1 పరుగు. 1 ఓవర్ తర్వాత స్కోరు: వికెట్ నష్టపోకుండా 1, రన్ రేట్ 1.",
     "ఔట్! కావాల్సిన పరుగులు 1, మిగిలిన ఓవర్లు 3. 2 ఓవర్ల తర్వాత స్కోరు 5, వికెట్లు 1, రన్ రేట్ 2.5.",
     "1 పరుగు, Rovers జట్టు 5 పరుగులు చేసింది, 5 ఓవర్లలో 6 పరుగులు కావాలి.",
     "ఔట్! కావాల్సిన పరుగులు 5, మిగిలిన ఓవర్లు 1. 4 ఓవర్ల తర్వాత స్కోరు 6, వికెట్లు 1, రన్ రేట్ 1.5."},
    {"mr",
     "Rovers संघाने Kestrels संघावर 1\u00a0धावेने विजय मिळवला. ",
     "Rovers संघाने Kestrels संघावर 3\u00a0धावांनी विजय मिळवला. ",
     "Kestrels संघाने Rovers संघावर 1\u00a0गडी राखून विजय मिळवला. ",
     "Kestrels संघाने Rovers संघावर 3\u00a0गडी राखून विजय मिळवला. ",
     "Rovers आणि Kestrels यांच्यातील सामना टाय झाला. ",
     "3 धावा. 1 षटकानंतर बिनबाद 3, धावगती 3.",
     "बाद! 2 षटकांनंतर 1 बाद 5, धावगती 2.5.",
     "1 धाव. 1 षटकानंतर बिनबाद 1, धावगती 1.",
     "बाद! हव्या असलेल्या धावा: 1, उरलेली षटके: 3. 2 षटकांनंतर 1 बाद 5, धावगती 2.5.",
     "1 धाव, Rovers संघाने 5 धावा केल्या, 5 षटकांत 6 धावांची गरज.",
     "बाद! हव्या असलेल्या धावा: 5, उरलेली षटके: 1. 4 षटकांनंतर 1 बाद 6, धावगती 1.5."},
    {"gu",
     "Rovers ટીમે Kestrels ટીમને 1\u00a0રનથી હરાવ્યું. ",
     "Rovers ટીમે Kestrels ટીમને 3\u00a0રનથી હરાવ્યું. ",
     "Kestrels ટીમે Rovers ટીમને 1\u00a0વિકેટે હરાવ્યું. ",
     "Kestrels ટીમે Rovers ટીમને 3\u00a0વિકેટે હરાવ્યું. ",
     "Rovers અને Kestrels વચ્ચેની મેચ ટાઈ થઈ. ",
     "3 રન. 1 ઓવર પછી સ્કોર: વિના વિકેટે 3 રન, રન રેટ 3.",
     "આઉટ! 2 ઓવર પછી સ્કોર: 1 વિકેટે 5 રન, રન રેટ 2.5.",
     "1 રન. 1 ઓવર પછી સ્કોર: વિના વિકેટે 1 રન, રન રેટ 1.",
     "આઉટ! 3 ઓવરમાં 1 રનની જરૂર. 2 ઓવર પછી સ્કોર: 1 વિકેટે 5 રન, રન રેટ 2.5.",
     "1 રન, Rovers ટીમે 5 રન બનાવ્યા, 5 ઓવરમાં 6 રનની જરૂર.",
     "આઉટ! 1 ઓવરમાં 5 રનની જરૂર. 4 ઓવર પછી સ્કોર: 1 વિકેટે 6 રન, રન રેટ 1.5."},
    {"kn",
     "Rovers ತಂಡ 1\u00a0ರನ್ ಅಂತರದಿಂದ Kestrels ತಂಡವನ್ನು ಸೋಲಿಸಿತು. ",
     "Rovers ತಂಡ 3\u00a0ರನ್‌ಗಳ ಅಂತರದಿಂದ Kestrels ತಂಡವನ್ನು ಸೋಲಿಸಿತು. ",
     "Kestrels ತಂಡ 1\u00a0ವಿಕೆಟ್ ಅಂತರದಿಂದ Rovers ತಂಡವನ್ನು ಸೋಲಿಸಿತು. ",
     "Kestrels ತಂಡ 3\u00a0ವಿಕೆಟ್‌ಗಳ ಅಂತರದಿಂದ Rovers ತಂಡವನ್ನು ಸೋಲಿಸಿತು. ",
     "Rovers ಮತ್ತು Kestrels ತಂಡಗಳ ನಡುವಿನ ಪಂದ್ಯ ಟೈ ಆಯಿತು. ",
     "3 ರನ್. 1 ಓವರ್ ಬಳಿಕ ವಿಕೆಟ್ ನಷ್ಟವಿಲ್ಲದೆ 3 ರನ್, ರನ್ ರೇಟ್ 3.",
     "ಔಟ್! 2 ಓವರ್‌ಗಳ ಬಳಿಕ 1 ವಿಕೆಟ್‌ಗೆ 5 ರನ್, ರನ್ ರೇಟ್ 2.5.",
     "1 ರನ್. 1 ಓವರ್ ಬಳಿಕ ವಿಕೆಟ್ ನಷ್ಟವಿಲ್ಲದೆ 1 ರನ್, ರನ್ ರೇಟ್ 1.",
     "ಔಟ್! 3 ಓವರ್‌ಗಳಲ್ಲಿ 1 ರನ್ ಬೇಕು. 2 ಓವರ್‌ಗಳ ಬಳಿಕ 1 ವಿಕೆಟ್‌ಗೆ 5 ರನ್, ರನ್ ರೇಟ್ 2.5.",
     "1 ರನ್, Rovers ತಂಡ 5 ರನ್ ಗಳಿಸಿತು, 5 ಓವರ್\u200cಗಳಲ್ಲಿ 6 ರನ್ ಬೇಕು.",
     "ಔಟ್! 1 ಓವರ್\u200cನಲ್ಲಿ 5 ರನ್ ಬೇಕು. 4 ಓವರ್\u200cಗಳ ಬಳಿಕ 1 ವಿಕೆಟ್\u200cಗೆ 6 ರನ್, ರನ್ ರೇಟ್ 1.5."},
    {"ml",
     "Rovers ടീം 1\u00a0റണ്ണിന് Kestrels ടീമിനെ തോൽപ്പിച്ചു. ",
     "Rovers ടീം 3\u00a0റൺസിന് Kestrels ടീമിനെ തോൽപ്പിച്ചു. ",
     "Kestrels ടീം 1\u00a0വിക്കറ്റിന് Rovers ടീമിനെ തോൽപ്പിച്ചു. ",
     "Kestrels ടീം 3\u00a0വിക്കറ്റിന് Rovers ടീമിനെ തോൽപ്പിച്ചു. ",
     "Rovers, Kestrels ടീമുകൾ തമ്മിലുള്ള മത്സരം ടൈ ആയി. ",
     "3 റൺസ്. 1 ഓവറിൽ സ്കോർ: വിക്കറ്റ് നഷ്ടമില്ലാതെ 3, റൺറേറ്റ് 3.",
     "ഔട്ട്! 2 ഓവറിൽ സ്കോർ 5, വിക്കറ്റ് 1, റൺറേറ്റ് 2.5.",
     "1 റൺ. 1 ഓവറിൽ സ്കോർ: വിക്കറ്റ് നഷ്ടമില്ലാതെ 1, റൺറേറ്റ് 1.",
     "ഔട്ട്! വേണ്ട റൺസ്: 1, ശേഷിക്കുന്ന ഓവർ: 3. 2 ഓവറിൽ സ്കോർ 5, വിക്കറ്റ് 1, റൺറേറ്റ് 2.5.",
     "1 റൺ, Rovers ടീം 5 റൺസ് നേടി, 5 ഓവറിൽ 6 റൺസ് വേണം.",
     "ഔട്ട്! വേണ്ട റൺസ്: 5, ശേഷിക്കുന്ന ഓവർ: 1. 4 ഓവറിൽ സ്കോർ 6, വിക്കറ്റ് 1, റൺറേറ്റ് 1.5."},
    {"pa",
     "Rovers ਨੇ Kestrels ਨੂੰ 1\u00a0ਦੌੜ ਨਾਲ ਹਰਾਇਆ। ",
     "Rovers ਨੇ Kestrels ਨੂੰ 3\u00a0ਦੌੜਾਂ ਨਾਲ ਹਰਾਇਆ। ",
     "Kestrels ਨੇ Rovers ਨੂੰ 1\u00a0ਵਿਕਟ ਨਾਲ ਹਰਾਇਆ। ",
     "Kestrels ਨੇ Rovers ਨੂੰ 3\u00a0ਵਿਕਟਾਂ ਨਾਲ ਹਰਾਇਆ। ",
     "Rovers ਅਤੇ Kestrels ਦਾ ਮੈਚ ਟਾਈ ਰਿਹਾ। ",
     "3 ਦੌੜਾਂ। 1 ਓਵਰ ਮਗਰੋਂ ਸਕੋਰ 3, ਬਿਨਾਂ ਕੋਈ ਵਿਕਟ ਗੁਆਏ, ਰਨ ਰੇਟ 3।",
     "ਆਊਟ! 2 ਓਵਰਾਂ ਮਗਰੋਂ ਸਕੋਰ 5, 1 ਖਿਡਾਰੀ ਆਊਟ, ਰਨ ਰੇਟ 2.5।",
     "1 ਦੌੜ। 1 ਓਵਰ ਮਗਰੋਂ ਸਕੋਰ 1, ਬਿਨਾਂ ਕੋਈ ਵਿਕਟ ਗੁਆਏ, ਰਨ ਰੇਟ 1।",
     "ਆਊਟ! ਲੋੜੀਂਦੀਆਂ ਦੌੜਾਂ: 1, ਬਾਕੀ ਓਵਰ: 3। 2 ਓਵਰਾਂ ਮਗਰੋਂ ਸਕੋਰ 5, 1 ਖਿਡਾਰੀ ਆਊਟ, ਰਨ ਰੇਟ 2.5।",
     "1 ਦੌੜ, Rovers ਨੇ 5 ਦੌੜਾਂ ਬਣਾਈਆਂ, 5 ਓਵਰਾਂ ਵਿੱਚ 6 ਦੌੜਾਂ ਚਾਹੀਦੀਆਂ ਹਨ।",
     "ਆਊਟ! ਲੋੜੀਂਦੀਆਂ ਦੌੜਾਂ: 5, ਬਾਕੀ ਓਵਰ: 1। 4 ਓਵਰਾਂ ਮਗਰੋਂ ਸਕੋਰ 6, 1 ਖਿਡਾਰੀ ਆਊਟ, ਰਨ ਰੇਟ 1.5।"},
    {"af",
     "Rovers het Kestrels met 1\u00a0lopie geklop. ",
     "Rovers het Kestrels met 3\u00a0lopies geklop. ",
     "Kestrels het Rovers met 1\u00a0paaltjie geklop. ",
     "Kestrels het Rovers met 3\u00a0paaltjies geklop. ",
     "Die wedstryd tussen Rovers en Kestrels het gelykop geëindig. ",
     "3 lopies. 3 sonder verlies ná 1 boulbeurt, 3 per boulbeurt.",
     "Uit! 5 vir 1 ná 2 boulbeurte, 2.5 per boulbeurt.",
     "1 lopie. 1 sonder verlies ná 1 boulbeurt, 1 per boulbeurt.",
     "Uit! 1 nodig uit 3 boulbeurte. 5 vir 1 ná 2 boulbeurte, 2.5 per boulbeurt.",
     "1 lopie, Rovers het 5 aangeteken, 6 nodig uit 5 boulbeurte.",
     "Uit! 5 nodig uit 1 boulbeurt. 6 vir 1 ná 4 boulbeurte, 1.5 per boulbeurt."},
    {"sw",
     "Rovers imeishinda Kestrels kwa mkimbio\u00a01. ",
     "Rovers imeishinda Kestrels kwa mikimbio\u00a03. ",
     "Kestrels imeishinda Rovers kwa wiketi\u00a01. ",
     "Kestrels imeishinda Rovers kwa wiketi\u00a03. ",
     "Mechi ya Rovers na Kestrels imeisha sare. ",
     "Mikimbio 3. Jumla 3 bila kupoteza wiketi baada ya ova 1, 3 kwa ova.",
     "Ametolewa! Jumla 5 kwa wiketi 1 baada ya ova 2, 2.5 kwa ova.",
     "Mkimbio 1. Jumla 1 bila kupoteza wiketi baada ya ova 1, 1 kwa ova.",
     "Ametolewa! Mikimbio inayohitajika: 1; ova zilizobaki: 3. Jumla 5 kwa wiketi 1 baada ya ova 2, 2.5 kwa ova.",
     "Mkimbio 1, Rovers imepata mikimbio 5, mikimbio 6 inahitajika katika ova 5.",
     "Ametolewa! Mikimbio inayohitajika: 5; ova zilizobaki: 1. Jumla 6 kwa wiketi 1 baada ya ova 4, 1.5 kwa ova."},

};
// clang-format on

enum class Said {
    ByRuns1,
    ByRuns3,
    ByWickets1,
    ByWickets3,
    Tie,
    FirstOver,
    WicketOver,
    OneRunOver,
    OneNeeded,
    HandOver,
    OneOverLeft
};

void Translations::knownSentences_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("said");
    QTest::addColumn<QString>("expected");
    for (const KnownSentences& known : kKnownSentences) {
        const auto row = [&](const char* what, Said said, const char* expected) {
            QTest::addRow("%s, %s", known.language, what)
                << known.language << int(said) << QString::fromUtf8(expected);
        };
        row("by 1 run", Said::ByRuns1, known.byOneRun);
        row("by 3 runs", Said::ByRuns3, known.byThreeRuns);
        row("by 1 wicket", Said::ByWickets1, known.byOneWicket);
        row("by 3 wickets", Said::ByWickets3, known.byThreeWickets);
        row("a tie", Said::Tie, known.tie);
        row("a first over", Said::FirstOver, known.firstOver);
        row("an over with a wicket", Said::WicketOver, known.wicketOver);
        row("a total of 1", Said::OneRunOver, known.oneRunOver);
        row("1 run needed", Said::OneNeeded, known.oneNeeded);
        row("the hand-over", Said::HandOver, known.handOver);
        row("1 over left", Said::OneOverLeft, known.oneOverLeft);
    }
}

void Translations::knownSentences() {
    QFETCH(QString, language);
    QFETCH(int, said);
    QFETCH(QString, expected);
    runtime::useLanguage(QLocale(language));
    QCOMPARE(runtime::languageInUse(), language);
    const QString first = QStringLiteral("Rovers");
    const QString second = QStringLiteral("Kestrels");
    using screens::frmCMatch2;
    using Kind = rules::ResultKind;
    QString sentence;
    switch (Said(said)) {
        case Said::ByRuns1:
        case Said::ByRuns3:
            sentence = frmCMatch2::resultSentence(Kind::FirstSideWins, first, second,
                                                  Said(said) == Said::ByRuns1 ? 1 : 3);
            break;
        case Said::ByWickets1:
        case Said::ByWickets3:
            sentence = frmCMatch2::resultSentence(Kind::SecondSideWins, first, second,
                                                  Said(said) == Said::ByWickets1 ? 1 : 3);
            break;
        case Said::Tie:
            sentence = frmCMatch2::resultSentence(Kind::Tie, first, second, 0);
            break;
        case Said::FirstOver:
        case Said::WicketOver: {
            Game game;
            QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
            QVERIFY(playOver(game, game.firstInnings(), 3, kPlainFate));
            QVERIFY(playOver(game, game.firstInnings(), 2, rules::kOutFate));
            QCOMPARE(game.announcements.size(), 2);
            sentence = game.announcements[Said(said) == Said::FirstOver ? 0 : 1].section(
                QStringLiteral("frmCMatch: "), 1);
            break;
        }
        case Said::OneRunOver: {
            Game game;
            QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
            QVERIFY(playOver(game, game.firstInnings(), 1, kPlainFate));
            QCOMPARE(game.announcements.size(), 1);
            sentence = game.announcements[0].section(QStringLiteral("frmCMatch: "), 1);
            break;
        }
        case Said::OneNeeded: {
            // India make 5 in five overs; the chase makes 3, then 2 with a wicket, and
            // needs 1 from the 3 overs left.
            Game game;
            game.setup().cboO->setCurrentText(QStringLiteral("5"));
            QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
            for (int over = 0; over < 5; ++over) {
                QVERIFY(playOver(game, game.firstInnings(), 1, kPlainFate));
            }
            QVERIFY(activate(&game.chase()));
            QVERIFY(playOver(game, game.chase(), 3, kPlainFate));
            QVERIFY(playOver(game, game.chase(), 2, rules::kOutFate));
            sentence = game.announcements.last().section(QStringLiteral("frmCMatch2: "), 1);
            break;
        }
        case Said::OneOverLeft: {
            // India make 10 in five overs; the chase makes 3 in three, then 3 with a
            // wicket, and needs 5 from the last over.
            Game game;
            game.setup().cboO->setCurrentText(QStringLiteral("5"));
            QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
            for (int over = 0; over < 5; ++over) {
                QVERIFY(playOver(game, game.firstInnings(), 2, kPlainFate));
            }
            QVERIFY(activate(&game.chase()));
            for (int over = 0; over < 3; ++over) {
                QVERIFY(playOver(game, game.chase(), 1, kPlainFate));
            }
            QVERIFY(playOver(game, game.chase(), 3, rules::kOutFate));
            sentence = game.announcements.last().section(QStringLiteral("frmCMatch2: "), 1);
            break;
        }
        case Said::HandOver: {
            // Five overs of 1 each: the chase opens with the last over, what the first
            // side made and what the chase needs, in one sentence; the rest follows.
            Game game;
            game.setup().cbot1->setEditText(first);
            game.setup().Cbot2->setEditText(second);
            game.setup().cboO->setCurrentText(QStringLiteral("5"));
            QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
            for (int over = 0; over < 5; ++over) {
                QVERIFY(playOver(game, game.firstInnings(), 1, kPlainFate));
            }
            QVERIFY(activate(&game.chase()));
            QTRY_VERIFY(game.announcements.last().startsWith(QLatin1String("frmCMatch2: ")));
            sentence = game.announcements.last()
                           .section(QStringLiteral("frmCMatch2: "), 1)
                           .left(expected.size());
            break;
        }
    }
    QCOMPARE(sentence, expected);
}

// A language added to the build comes with its sentences in the table above.
void Translations::knownSentencesForEveryLanguage() {
    QStringList known;
    for (const KnownSentences& sentences : kKnownSentences) {
        known << QString::fromLatin1(sentences.language);
    }
    for (const QString& language : languages()) {
        QVERIFY2(known.contains(language), qPrintable(language + " has no known sentences"));
    }
}

// The faces that draw a text in a font, in the order they come in the text.
QStringList facesDrawing(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        faces << run.rawFont().familyName();
    }
    faces.removeDuplicates();
    return faces;
}

void Translations::urduInNastaliq_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("ownFont");
    QTest::newRow("a label in the window's font") << "frmCMain"
                                                  << "lbl1" << false;
    QTest::newRow("a side's box") << "frmCMain"
                                  << "cbot1" << false;
    QTest::newRow("Start, in a font of its own") << "frmCMain"
                                                 << "cmdOK" << true;
    QTest::newRow("a heading of the board") << "frmCMatch"
                                            << "Label2" << true;
    QTest::newRow("the over box") << "frmCMatch"
                                  << "txtMain" << true;
    QTest::newRow("Next Ball") << "frmCMatch"
                               << "cmdPrint" << false;
    QTest::newRow("the side batting first") << "frmCMatch2"
                                            << "lblT1S" << true;
    QTest::newRow("the result") << "frmCResult"
                                << "lblResult" << true;
    QTest::newRow("the message box") << "box"
                                     << "" << false;
}

// Urdu is drawn in Nastaliq in every control, whatever face Qt would pick for the
// Arabic script; a typed Latin name in the face behind it: the desktop's, or the
// control's own. Hindi's fonts are left as they are.
void Translations::urduInNastaliq() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(bool, ownFont);
    const QString urdu = QStringLiteral("بھارت نے آسٹریلیا کو شکست دے دی");
    const QString latin = QStringLiteral("Kestrels");
    for (const char* language : {"ur", "hi"}) {
        runtime::useLanguage(QLocale(language));
        Game game;
        QFont font;
        if (window == QLatin1String("box")) {
            withRealMessageBox([&] { runtime::messageBox(&game.setup(), QStringLiteral("x")); },
                               [&](QMessageBox* box) {
                                   font = box->findChild<QLabel*>("qt_msgbox_label")->font();
                                   box->button(QMessageBox::Ok)->click();
                               });
        } else {
            QWidget* shown = window == "frmCMain"     ? static_cast<QWidget*>(&game.setup())
                             : window == "frmCMatch"  ? static_cast<QWidget*>(&game.firstInnings())
                             : window == "frmCMatch2" ? static_cast<QWidget*>(&game.chase())
                                                      : static_cast<QWidget*>(&game.result());
            auto* drawn = shown->findChild<QWidget*>(control);
            QVERIFY(drawn);
            font = drawn->font();
        }
        const QString desktopFace = QFontInfo(QApplication::font()).family();
        if (language == QLatin1String("hi")) {
            QVERIFY2(!font.families().contains(QStringLiteral("Noto Nastaliq Urdu")),
                     qPrintable(font.families().join(", ")));
            continue;
        }
        QCOMPARE(facesDrawing(font, urdu), QStringList{"Noto Nastaliq Urdu"});
        QCOMPARE(font.families().value(0), QStringLiteral("Noto Nastaliq Urdu"));
        if (ownFont) {
            QVERIFY2(font.families().size() == 2, qPrintable(font.families().join(", ")));
        } else {
            QCOMPARE(facesDrawing(font, latin), QStringList{desktopFace});
            QCOMPARE(font.pointSizeF(), QApplication::font().pointSizeF());
        }
    }
}

// A change of the desktop's font while the Urdu game runs: the window's texts take the
// new size and the new family behind Nastaliq, as they would in any other language.
void Translations::urduFollowsTheDesktopFont() {
    QVERIFY(runtime::useLanguage(QLocale(QStringLiteral("ur"))));
    TestDesktop desktop;
    Game game;
    QLabel* label = game.setup().lbl1;
    for (const auto& [face, points] : {std::pair(QStringLiteral("DejaVu Sans"), 16),
                                       std::pair(QStringLiteral("Noto Sans"), 11)}) {
        desktop.setFont(face, points);
        QCOMPARE(label->font().pointSize(), points);
        // A typed Latin name is drawn by a face behind Nastaliq. Which one depends on Qt's
        // font cache: once a window of the run has drawn Nastaliq in front of Arial (a
        // heading's own font), Qt keeps that face behind it for the rest of the run.
        QVERIFY(!facesDrawing(label->font(), QStringLiteral("Kestrels"))
                     .contains(QStringLiteral("Noto Nastaliq Urdu")));
        QVERIFY(label->font().families().contains(face));
        QCOMPARE(facesDrawing(label->font(), label->text()),
                 QStringList{QStringLiteral("Noto Nastaliq Urdu")});
        QCOMPARE(QFontInfo(game.setup().cmdOK->font()).family(),
                 QStringLiteral("Noto Nastaliq Urdu"));
    }
}

void Translations::urduMirrorsEveryWindow_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : {"frmCMain", "frmCMatch", "frmCMatch2", "frmCResult"}) {
        QTest::newRow(window) << window;
    }
}

// Every control stands where its place in the same Urdu window laid out left to right
// is reflected about the window's centre line: its leading edge (the right) at the
// mirror of its left edge there, or a pixel further on, where the letters that face the
// text before it (which keeps a space of ink from it) are others right to left.
void Translations::urduMirrorsEveryWindow() {
    QFETCH(QString, window);
    const auto places = [&](bool rightToLeft) {
        runtime::useLanguage(QLocale(QStringLiteral("ur")));
        if (!rightToLeft) {
            QApplication::setLayoutDirection(Qt::LeftToRight);
        }
        Game game;
        QWidget* shown = windowNamed(game, window);
        QMap<QString, QRect> rects;
        rects[QStringLiteral("window")] = QRect(QPoint(), shown->size());
        for (QWidget* control : shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->objectName().isEmpty() && control->objectName() != "announcement") {
                rects[control->objectName()] = control->geometry();
            }
        }
        return rects;
    };
    const QMap<QString, QRect> leftToRight = places(false);
    const QMap<QString, QRect> rightToLeft = places(true);
    QCOMPARE(rightToLeft.keys(), leftToRight.keys());
    const int width = leftToRight[QStringLiteral("window")].width();
    QCOMPARE(rightToLeft[QStringLiteral("window")].width(), width);
    for (const QString& name : leftToRight.keys()) {
        const QRect left = leftToRight[name];
        const QRect right = rightToLeft[name];
        const int further = width - left.x() - (right.x() + right.width());
        QVERIFY2(further >= 0 && further <= 1 && right.y() == left.y() &&
                     right.height() == left.height(),
                 qPrintable(QStringLiteral("%1: left to right %2, right to left %3")
                                .arg(name, rectText(left), rectText(right))));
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
