// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's high contrast and dark style as a player sees them: GNOME's own settings
// store and desktop portal, the settings changed as GNOME's Settings changes them
// (gsettings), before the game starts and while it is played, and the contrast of the
// real windows' pixels measured: texts against their ground, the controls' outlines, the
// focus frame and the aggression bar's thumb, in the setup window, an innings window, the
// open team list and the message box. And a desktop with no session bus, or a bus with no
// portal, where nothing is said and nothing changes.
//
// The cases with the desktop run in a GNOME session (gnome_session.sh, with
// QUILLABY_DESKTOP=GNOME); the silent ones each in a process of their own, without one
// (tests/CMakeLists.txt names which).
#include <QAbstractItemView>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleHints>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>

#include "desktop_appearance.h"
#include "desktop_colours.h"
#include "window_fixture.h"

namespace {

using runtime::Appearance;

// What the player has set in GNOME's Settings.
struct Setting {
    const char* name;
    Appearance appearance;
};
const Setting kNothing = {"light", {false, false}};
const Setting kDark = {"dark", {false, true}};
const Setting kHighContrast = {"high contrast", {true, false}};
const Setting kHighContrastDark = {"high contrast and dark", {true, true}};

// Sets GNOME's settings as its Settings window does; whether gsettings took them.
bool setDesktop(const Appearance& appearance) {
    return QProcess::execute(
               QStringLiteral("gsettings"),
               {QStringLiteral("set"), QStringLiteral("org.gnome.desktop.a11y.interface"),
                QStringLiteral("high-contrast"),
                appearance.highContrast ? QStringLiteral("true") : QStringLiteral("false")}) == 0 &&
           QProcess::execute(
               QStringLiteral("gsettings"),
               {QStringLiteral("set"), QStringLiteral("org.gnome.desktop.interface"),
                QStringLiteral("color-scheme"),
                appearance.dark ? QStringLiteral("prefer-dark") : QStringLiteral("default")}) == 0;
}

// The contrast figures of what a player sees; each the least found, and infinite where
// nothing was measured.
struct Figures {
    static constexpr double kNone = std::numeric_limits<double>::infinity();
    double text = kNone;
    double frame = kNone;
    double focus = kNone;
    double thumb = kNone;
    QString where[4];

    void take(double& figure, QString& place, double value, const QString& at) {
        if (value < figure) {
            figure = value;
            place = at;
        }
    }
    void merge(const Figures& other) {
        take(text, where[0], other.text, other.where[0]);
        take(frame, where[1], other.frame, other.where[1]);
        take(focus, where[2], other.focus, other.where[2]);
        take(thumb, where[3], other.thumb, other.where[3]);
    }
    QString said() const {
        auto one = [](double value, const QString& at) {
            return value == kNone ? QStringLiteral("-")
                                  : QStringLiteral("%1:1 (%2)").arg(value, 0, 'f', 2).arg(at);
        };
        return QStringLiteral("text %1, frame %2, focus %3, thumb %4")
            .arg(one(text, where[0]), one(frame, where[1]), one(focus, where[2]),
                 one(thumb, where[3]));
    }
};

QList<QRgb> pixelsIn(const QImage& picture, const QRect& box) {
    QList<QRgb> pixels;
    const QRect inside = box.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            pixels << picture.pixel(x, y);
        }
    }
    return pixels;
}

QRgb mostCommon(const QList<QRgb>& pixels) {
    QHash<QRgb, int> counts;
    for (const QRgb pixel : pixels) {
        ++counts[pixel];
    }
    return std::max_element(counts.constKeyValueBegin(), counts.constKeyValueEnd(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

QRgb median(QList<QRgb> pixels) {
    const auto middle = pixels.begin() + pixels.size() / 2;
    std::nth_element(pixels.begin(), middle, pixels.end(),
                     [](QRgb a, QRgb b) { return luminance(a) < luminance(b); });
    return *middle;
}

// A text in `box`: the pixel of its letters that stands out most, against the colour most
// of the box's edge has, which is the ground the text is drawn on.
double textContrast(const QImage& picture, const QRect& box) {
    const QList<QRgb> pixels = pixelsIn(picture, box);
    if (pixels.isEmpty()) {
        return Figures::kNone;
    }
    const QRgb ground =
        mostCommon(pixelsIn(picture, QRect(box.topLeft(), QSize(box.width(), 1))) +
                   pixelsIn(picture, QRect(box.bottomLeft(), QSize(box.width(), 1))) +
                   pixelsIn(picture, QRect(box.topLeft(), QSize(1, box.height()))) +
                   pixelsIn(picture, QRect(box.topRight(), QSize(1, box.height()))));
    double most = 1.0;
    for (const QRgb pixel : pixels) {
        most = std::max(most, contrast(pixel, ground));
    }
    return most;
}

// A control's outline against the window around it: on each side, of the three lines
// nearest its edge, the one whose pixels stand out most from `ground`, median against
// it; the least of the four sides.
double outlineContrast(const QImage& picture, const QRect& box, QRgb ground) {
    const int corner = std::lround(4 * picture.devicePixelRatio());
    double least = Figures::kNone;
    for (const auto& [rows, edge, inward] : {std::tuple{true, box.top(), 1},
                                             {true, box.bottom(), -1},
                                             {false, box.left(), 1},
                                             {false, box.right(), -1}}) {
        double best = 1.0;
        for (int step = 0; step < 3; ++step) {
            const int line = edge + inward * step;
            const QRect strip = rows
                                    ? QRect(box.left() + corner, line, box.width() - 2 * corner, 1)
                                    : QRect(line, box.top() + corner, 1, box.height() - 2 * corner);
            const QList<QRgb> pixels = pixelsIn(picture, strip);
            if (!pixels.isEmpty()) {
                best = std::max(best, contrast(median(pixels), ground));
            }
        }
        least = std::min(least, best);
    }
    return least;
}

// The focus given to `control`, against none: the pixels that change, median against
// median.
double focusContrast(QWidget* shown, QWidget* control) {
    control->setFocus(Qt::OtherFocusReason);
    const QImage focused = pictureOf(shown);
    control->clearFocus();
    const QImage unfocused = pictureOf(shown);
    QList<QRgb> now;
    QList<QRgb> was;
    const QRect box = boxIn(focused, control);
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                now << focused.pixel(x, y);
                was << unfocused.pixel(x, y);
            }
        }
    }
    return now.isEmpty() ? 1.0 : contrast(median(now), median(was));
}

// The aggression bar's thumb against the groove on either side of it, median against
// median.
double thumbContrast(QWidget* shown, QScrollBar* bar) {
    const QImage picture = pictureOf(shown);
    const QStyleOptionSlider option = barOption(bar);
    auto part = [&](QStyle::SubControl sub) {
        return boxIn(picture, bar,
                     bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, sub, bar));
    };
    const QList<QRgb> groove = pixelsIn(picture, part(QStyle::SC_ScrollBarSubPage)) +
                               pixelsIn(picture, part(QStyle::SC_ScrollBarAddPage));
    const QList<QRgb> thumb = pixelsIn(picture, part(QStyle::SC_ScrollBarSlider));
    return groove.isEmpty() || thumb.isEmpty() ? 1.0 : contrast(median(thumb), median(groove));
}

// Inside a control's outline and clear of a focus frame along it.
QRect inner(const QImage& picture, const QWidget* control, const QRect& part = {}) {
    const int inset = std::lround(4 * picture.devicePixelRatio());
    return boxIn(picture, control, part).adjusted(inset, inset, -inset, -inset);
}

// Every figure of one of the game's windows: each label's and button's text, each box's
// number or name, the outlines of the buttons, boxes and bar (and of the board's boxed
// news), the focus on each control that takes it, and the thumb.
Figures measureWindow(QWidget* shown) {
    Figures figures;
    if (QWidget* focused = shown->focusWidget()) {
        focused->clearFocus();
    }
    const QImage picture = pictureOf(shown);
    const QRgb ground = mostCommon(pixelsIn(picture, picture.rect()));
    const QString window = shown->objectName() + QLatin1Char(' ');
    for (QLabel* label : shown->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            figures.take(figures.text, figures.where[0],
                         textContrast(picture, boxIn(picture, label)),
                         window + label->objectName());
            if (label->frameShape() != QFrame::NoFrame) {
                figures.take(figures.frame, figures.where[1],
                             outlineContrast(picture, boxIn(picture, label), ground),
                             window + label->objectName());
            }
        }
    }
    QList<QWidget*> controls;
    for (QWidget* control : shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisible() && control->isEnabled() &&
            (qobject_cast<QPushButton*>(control) || qobject_cast<QComboBox*>(control) ||
             qobject_cast<QScrollBar*>(control))) {
            controls << control;
        }
    }
    for (QWidget* control : controls) {
        const QString at = window + control->objectName();
        figures.take(figures.frame, figures.where[1],
                     outlineContrast(picture, boxIn(picture, control), ground), at);
        if (auto* box = qobject_cast<QComboBox*>(control)) {
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.editable = box->isEditable();
            option.frame = box->hasFrame();
            const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                             QStyle::SC_ComboBoxEditField, box);
            figures.take(figures.text, figures.where[0],
                         textContrast(picture, inner(picture, box, field)), at);
        } else if (qobject_cast<QPushButton*>(control)) {
            figures.take(figures.text, figures.where[0],
                         textContrast(picture, inner(picture, control)), at);
        }
    }
    for (QWidget* control : controls) {
        figures.take(figures.focus, figures.where[2], focusContrast(shown, control),
                     window + control->objectName());
        if (auto* bar = qobject_cast<QScrollBar*>(control)) {
            for (int level = bar->minimum(); level <= bar->maximum(); ++level) {
                bar->setValue(level);
                figures.take(figures.thumb, figures.where[3], thumbContrast(shown, bar),
                             window + QStringLiteral("level %1").arg(level));
            }
            bar->setValue(bar->minimum());
        }
    }
    return figures;
}

// The open list of the team box: each entry's text against its ground, the current one
// in the selection's colours under the style's focus rectangle.
Figures measureOpenList(QComboBox* box) {
    Figures figures;
    QAbstractItemView* list = box->view();
    const QImage picture = pictureOf(list->window());
    for (int row = 0; row < box->count(); ++row) {
        const QRect entry = list->visualRect(box->model()->index(row, 0));
        if (entry.isValid() && list->viewport()->rect().contains(entry)) {
            const QRect inWindow = boxIn(picture, list->viewport(), entry);
            figures.take(figures.text, figures.where[0],
                         textContrast(picture, inWindow.adjusted(1, 1, -1, -1)),
                         QStringLiteral("open list: %1").arg(box->itemText(row)));
        }
    }
    return figures;
}

// The message box: its text, and its button's text and outline.
Figures measureMessageBox(QMessageBox* box) {
    Figures figures;
    const QImage picture = pictureOf(box);
    const QRgb ground = mostCommon(pixelsIn(picture, picture.rect()));
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            figures.take(figures.text, figures.where[0],
                         textContrast(picture, boxIn(picture, label)),
                         QStringLiteral("message box text"));
        }
    }
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    figures.take(figures.text, figures.where[0], textContrast(picture, inner(picture, ok)),
                 QStringLiteral("message box button"));
    figures.take(figures.frame, figures.where[1],
                 outlineContrast(picture, boxIn(picture, ok), ground),
                 QStringLiteral("message box button"));
    return figures;
}

// What each appearance asks of the figures: dark as WCAG's AA, high contrast as its AAA
// texts, with the marks and outlines as much as AA asks of a text.
QString shortfall(const Figures& figures, const Appearance& appearance) {
    struct Need {
        double text, frame, focus, thumb;
    };
    const Need need = appearance.highContrast ? Need{7.0, 4.5, 4.5, 4.5}
                      : appearance.dark       ? Need{4.5, 1.0, 3.0, 3.0}
                                              : Need{1.0, 1.0, 3.0, 3.0};
    const std::pair<double, double> pairs[] = {{figures.text, need.text},
                                               {figures.frame, need.frame},
                                               {figures.focus, need.focus},
                                               {figures.thumb, need.thumb}};
    for (const auto& [found, needed] : pairs) {
        if (found < needed) {
            return QStringLiteral("short of %1:1: %2").arg(needed).arg(figures.said());
        }
    }
    return {};
}

// Every window a player meets, measured: the setup window with its team list open, the
// first innings, and the message box over it.
Figures measureGame(TestGame& test) {
    Figures all;
    QWidget* setup = test.opened(QStringLiteral("frmCMain"));
    if (!setup) {
        return all;
    }
    all.merge(measureWindow(setup));
    auto* teams = setup->findChild<QComboBox*>(QStringLiteral("cbot1"));
    teams->showPopup();
    if (QTest::qWaitFor([&] { return teams->view()->isVisible(); })) {
        all.merge(measureOpenList(teams));
    }
    teams->hidePopup();
    QWidget* innings = test.opened(QStringLiteral("frmCMatch"));
    if (!innings) {
        return all;
    }
    all.merge(measureWindow(innings));
    withRealMessageBox([&] { runtime::messageBox(innings, QStringLiteral("India won by 4 runs")); },
                       [&](QMessageBox* box) {
                           if (QTest::qWaitForWindowExposed(box)) {
                               all.merge(measureMessageBox(box));
                           }
                           box->button(QMessageBox::Ok)->click();
                       });
    return all;
}

// The appearance of the test's row (its column "setting").
Setting rowSetting() {
    QFETCH(QString, setting);
    for (const Setting& known : {kNothing, kDark, kHighContrast, kHighContrastDark}) {
        if (setting == QLatin1String(known.name)) {
            return known;
        }
    }
    return kNothing;
}

// A bus of the test's own that has no desktop portal on it: no services at all.
const char kBareBus[] =
    "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
    " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
    "<busconfig>\n"
    "  <type>session</type>\n"
    "  <listen>unix:dir=%1</listen>\n"
    "  <auth>EXTERNAL</auth>\n"
    "  <policy context=\"default\">\n"
    "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
    "    <allow eavesdrop=\"true\"/>\n"
    "    <allow own=\"*\"/>\n"
    "  </policy>\n"
    "</busconfig>\n";

}  // namespace

class DesktopAppearanceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void startsInWhatTheDesktopAsks_data();
    void startsInWhatTheDesktopAsks();
    void followsAFlipWhilePlaying_data();
    void followsAFlipWhilePlaying();
    void openListAndMessageBoxFollowAFlip_data();
    void openListAndMessageBoxFollowAFlip();
    void aPlatformDarkPaletteStaysAsItIs();
    void coloursAreGtksOwn_data();
    void coloursAreGtksOwn();
    void silentWithoutABus();
    void silentWithoutAPortal();

private:
    bool inGnome() const { return qEnvironmentVariable("QUILLABY_DESKTOP") == "GNOME"; }
    // The portal of this run, read once and followed from then on: one a run, as the game
    // has.
    runtime::PortalAppearance& portal() {
        if (!portal_) {
            portal_ = std::make_unique<runtime::PortalAppearance>();
            portal_->awaitFirstAnswer(5000);
        }
        return *portal_;
    }
    // Sets the desktop and waits until the portal has told the game.
    bool setAndHeard(const Appearance& appearance) {
        if (!setDesktop(appearance)) {
            return false;
        }
        runtime::PortalAppearance& told = portal();
        if (!QTest::qWaitFor([&] { return told.asked() == appearance; }, 5000)) {
            return false;
        }
        // The palette's change reaches the windows as events of its own.
        QCoreApplication::processEvents();
        return true;
    }

    QPalette platform_;
    std::unique_ptr<runtime::PortalAppearance> portal_;
};

void DesktopAppearanceTest::initTestCase() {
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    platform_ = QApplication::palette();
    if (!inGnome()) {
        return;
    }
    QVERIFY2(setDesktop(kNothing.appearance), "gsettings could not set GNOME's settings");
    // The desktop portal answers on the session bus, as the game reads it.
    QDBusMessage read = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("ReadAll"));
    read << QStringList{QStringLiteral("org.freedesktop.appearance")};
    const QDBusMessage answer = QDBusConnection::sessionBus().call(read);
    QVERIFY2(answer.type() == QDBusMessage::ReplyMessage,
             qPrintable("the desktop portal did not answer: " + answer.errorMessage()));
}

void DesktopAppearanceTest::init() {
    if (inGnome()) {
        QVERIFY(setAndHeard(kNothing.appearance));
    }
    QCOMPARE(QApplication::palette(), platform_);
}

void DesktopAppearanceTest::cleanupTestCase() {
    portal_.reset();
}

void DesktopAppearanceTest::startsInWhatTheDesktopAsks_data() {
    QTest::addColumn<QString>("setting");
    for (const Setting& setting : {kNothing, kDark, kHighContrast, kHighContrastDark}) {
        QTest::newRow(setting.name) << QString::fromLatin1(setting.name);
    }
}

// Set before the game starts: the game's first windows are in the desktop's colours, and
// every figure reaches what the appearance asks. Where nothing is asked, the palette is
// exactly the platform's.
void DesktopAppearanceTest::startsInWhatTheDesktopAsks() {
    QVERIFY2(inGnome(),
             "this case needs a GNOME session: gnome_session.sh, QUILLABY_DESKTOP=GNOME");
    const Setting setting = rowSetting();
    QVERIFY(setAndHeard(setting.appearance));
    const screens::DesktopColours colours(portal());
    TestGame test;
    const Figures figures = measureGame(test);
    qInfo("%s: %s", setting.name, qPrintable(figures.said()));
    QVERIFY2(figures.text != Figures::kNone && figures.focus != Figures::kNone &&
                 figures.thumb != Figures::kNone,
             "a window did not open");
    if (setting.appearance == Appearance{}) {
        QCOMPARE(QApplication::palette(), platform_);
    } else {
        QVERIFY(QApplication::palette() != platform_);
    }
    const QString shortBy = shortfall(figures, setting.appearance);
    QVERIFY2(shortBy.isEmpty(), qPrintable(shortBy));
}

void DesktopAppearanceTest::followsAFlipWhilePlaying_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("setting");
    const std::pair<Setting, Setting> flips[] = {
        {kNothing, kHighContrast},    {kNothing, kDark},         {kDark, kHighContrastDark},
        {kHighContrast, kDark},       {kHighContrast, kNothing}, {kDark, kNothing},
        {kHighContrastDark, kNothing}};
    for (const auto& [from, to] : flips) {
        QTest::addRow("%s to %s", from.name, to.name)
            << QString::fromLatin1(from.name) << QString::fromLatin1(to.name);
    }
}

// Flipped while the windows are open: they follow without a restart, and reach what the
// new appearance asks; flipped back to nothing, the palette is the platform's again and
// the setup window looks exactly as it did before any flip.
void DesktopAppearanceTest::followsAFlipWhilePlaying() {
    QVERIFY2(inGnome(),
             "this case needs a GNOME session: gnome_session.sh, QUILLABY_DESKTOP=GNOME");
    QFETCH(QString, from);
    const Setting to = rowSetting();
    Appearance before;
    for (const Setting& known : {kNothing, kDark, kHighContrast, kHighContrastDark}) {
        if (from == QLatin1String(known.name)) {
            before = known.appearance;
        }
    }
    QVERIFY(setAndHeard(before));
    const screens::DesktopColours colours(portal());
    TestGame test;
    QWidget* setup = test.opened(QStringLiteral("frmCMain"));
    QVERIFY(setup);
    QVERIFY(test.opened(QStringLiteral("frmCMatch")));
    const QImage beforeFlip = pictureOf(setup);

    QVERIFY(setAndHeard(to.appearance));
    const QImage afterFlip = pictureOf(setup);
    QVERIFY2(afterFlip != beforeFlip, "the setup window did not change with the flip");
    const Figures figures = measureGame(test);
    qInfo("%s, live: %s", to.name, qPrintable(figures.said()));
    const QString shortBy = shortfall(figures, to.appearance);
    QVERIFY2(shortBy.isEmpty(), qPrintable(shortBy));
    if (to.appearance == Appearance{}) {
        // Against a game that never saw a flip, opened the same way.
        QCOMPARE(QApplication::palette(), platform_);
        TestGame unflipped;
        QWidget* light = unflipped.opened(QStringLiteral("frmCMain"));
        QVERIFY(light && unflipped.opened(QStringLiteral("frmCMatch")));
        QVERIFY2(pictureOf(light) == afterFlip,
                 "flipped back, the setup window does not look as one never flipped");
    }
}

void DesktopAppearanceTest::openListAndMessageBoxFollowAFlip_data() {
    QTest::addColumn<QString>("setting");
    for (const Setting& setting : {kDark, kHighContrast, kHighContrastDark}) {
        QTest::newRow(setting.name) << QString::fromLatin1(setting.name);
    }
}

// An open team list and an open message box, the desktop flipped while they are up: each
// follows at once, and flipped back, each is as it was.
void DesktopAppearanceTest::openListAndMessageBoxFollowAFlip() {
    QVERIFY2(inGnome(),
             "this case needs a GNOME session: gnome_session.sh, QUILLABY_DESKTOP=GNOME");
    const Setting setting = rowSetting();
    const screens::DesktopColours colours(portal());
    TestGame test;
    QWidget* setup = test.opened(QStringLiteral("frmCMain"));
    QVERIFY(setup);
    auto* teams = setup->findChild<QComboBox*>(QStringLiteral("cbot1"));
    teams->showPopup();
    QTRY_VERIFY(teams->view()->isVisible());
    QWidget* list = teams->view()->window();
    const QImage lightList = pictureOf(list);
    QVERIFY(setAndHeard(setting.appearance));
    const Figures listFigures = measureOpenList(teams);
    qInfo("%s, open list: %s", setting.name, qPrintable(listFigures.said()));
    QVERIFY2(pictureOf(list) != lightList, "the open list did not follow");
    QString shortBy = shortfall(listFigures, setting.appearance);
    QVERIFY2(shortBy.isEmpty(), qPrintable(shortBy));
    QVERIFY(setAndHeard(kNothing.appearance));
    QVERIFY2(pictureOf(list) == lightList, "the open list did not come back");
    teams->hidePopup();

    Figures boxFigures;
    bool cameBack = false;
    withRealMessageBox(
        [&] { runtime::messageBox(setup, QStringLiteral("Please pick two different sides")); },
        [&](QMessageBox* box) {
            if (QTest::qWaitForWindowExposed(box)) {
                const QImage light = pictureOf(box);
                if (setAndHeard(setting.appearance) && pictureOf(box) != light) {
                    boxFigures = measureMessageBox(box);
                }
                cameBack = setAndHeard(kNothing.appearance) && pictureOf(box) == light;
            }
            box->button(QMessageBox::Ok)->click();
        });
    qInfo("%s, message box: %s", setting.name, qPrintable(boxFigures.said()));
    QVERIFY2(boxFigures.text != Figures::kNone, "the open message box did not follow");
    shortBy = shortfall(boxFigures, setting.appearance);
    QVERIFY2(shortBy.isEmpty(), qPrintable(shortBy));
    QVERIFY2(cameBack, "the message box did not come back");
}

// KDE's platform theme gives its colour scheme's palette itself, and its portal says
// dark for Breeze Dark: that palette stays exactly as it is, and the marks are as in any
// dark palette.
void DesktopAppearanceTest::aPlatformDarkPaletteStaysAsItIs() {
    QPalette breezeDark(QColor(0x29, 0x2c, 0x30), QColor(0x20, 0x23, 0x26));
    breezeDark.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    breezeDark.setColor(QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
    breezeDark.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
    breezeDark.setColor(QPalette::Base, QColor(0x14, 0x16, 0x18));
    breezeDark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    TestGame test;
    test.desktop.setPalette(breezeDark);
    const QPalette given = QApplication::palette();
    QWidget* setup = test.opened(QStringLiteral("frmCMain"));
    QVERIFY(setup);
    const QImage before = pictureOf(setup);
    runtime::ChosenAppearance kde;
    kde.choose({false, true});
    {
        const screens::DesktopColours colours(kde);
        QCOMPARE(QApplication::palette(), given);
        QVERIFY2(pictureOf(setup) == before, "the window changed");
    }
    QCOMPARE(QApplication::palette(), given);
}

void DesktopAppearanceTest::coloursAreGtksOwn_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("theme");
    QTest::newRow("high contrast") << QString::fromLatin1(kHighContrast.name)
                                   << QStringLiteral("HighContrast/gtk-contained.css");
    QTest::newRow("high contrast and dark")
        << QString::fromLatin1(kHighContrastDark.name)
        << QStringLiteral("HighContrast/gtk-contained-inverse.css");
    QTest::newRow("dark") << QString::fromLatin1(kDark.name)
                          << QStringLiteral("Adwaita/gtk-contained-dark.css");
}

// Each palette's colours are the theme's own, as the GTK 3 this machine has ships it
// (built into libgtk-3 as a resource): the windows' and their texts', the text fields'
// and theirs, the selected text's and the outlines'; the selection's own, but for high
// contrast's, which is made darker for its text.
void DesktopAppearanceTest::coloursAreGtksOwn() {
    QFETCH(QString, theme);
    const Setting setting = rowSetting();
    QProcess extract;
    extract.start(
        QStringLiteral("gresource"),
        {QStringLiteral("extract"), QStringLiteral("/usr/lib/x86_64-linux-gnu/libgtk-3.so.0"),
         QStringLiteral("/org/gtk/libgtk/theme/") + theme});
    QVERIFY2(extract.waitForFinished(10000) && extract.exitCode() == 0,
             qPrintable("gresource could not extract GTK 3's " + theme));
    QHash<QString, QColor> defined;
    // "@define-color theme_bg_color #fdfdfc;"
    for (const QByteArray& line : extract.readAllStandardOutput().split('\n')) {
        QByteArray definition = line.simplified();
        if (definition.endsWith(';')) {
            definition.chop(1);
        }
        const QList<QByteArray> words = definition.split(' ');
        if (words.size() == 3 && words[0] == "@define-color") {
            defined.insert(QString::fromLatin1(words[1]),
                           QColor::fromString(QLatin1String(words[2])));
        }
    }
    const std::optional<QPalette> palette = screens::desktopPalette(setting.appearance, platform_);
    QVERIFY(palette);
    const std::pair<QPalette::ColorRole, const char*> roles[] = {
        {QPalette::Window, "theme_bg_color"},
        {QPalette::WindowText, "theme_fg_color"},
        {QPalette::Button, "theme_bg_color"},
        {QPalette::ButtonText, "theme_fg_color"},
        {QPalette::Base, "theme_base_color"},
        {QPalette::Text, "theme_text_color"},
        {QPalette::HighlightedText, "theme_selected_fg_color"},
        {QPalette::Dark, "borders"},
        {QPalette::Highlight, "theme_selected_bg_color"}};
    for (const auto& [role, name] : roles) {
        const QColor own = defined.value(QString::fromLatin1(name));
        QVERIFY2(own.isValid(), qPrintable(theme + " defines no " + name));
        const QColor ours = palette->color(QPalette::Active, role);
        if (role == QPalette::Highlight && setting.appearance == kHighContrast.appearance) {
            QVERIFY2(ours.value() < own.value() && ours.hue() == own.hue(),
                     "the selection is not GTK's own made darker");
            continue;
        }
        QVERIFY2(ours == own, qPrintable(QStringLiteral("%1 is %2, GTK's %3 %4")
                                             .arg(QString::number(int(role)), ours.name(),
                                                  QString::fromLatin1(name), own.name())));
    }
}

// No session bus at all: nothing is asked, nothing said, no time lost, nothing changed.
void DesktopAppearanceTest::silentWithoutABus() {
    QVERIFY2(!inGnome(), "this case needs a process without a desktop");
    QTemporaryDir runtimeDir;
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    static QStringList said;
    const QtMessageHandler before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { said << message; });
    QElapsedTimer clock;
    clock.start();
    runtime::PortalAppearance appearance;
    appearance.awaitFirstAnswer(2000);
    const screens::DesktopColours colours(appearance);
    const qint64 took = clock.elapsed();
    QCoreApplication::processEvents();
    qInstallMessageHandler(before);
    QVERIFY2(said.isEmpty(), qPrintable("it said: " + said.join(QLatin1String("; "))));
    QVERIFY2(took < 100, qPrintable(QStringLiteral("it took %1 ms").arg(took)));
    QCOMPARE(appearance.asked(), Appearance{});
    QCOMPARE(QApplication::palette(), platform_);
}

// A session bus that has no desktop portal on it (a bus of the test's own, with no
// services): the same.
void DesktopAppearanceTest::silentWithoutAPortal() {
    QVERIFY2(!inGnome(), "this case needs a process without a desktop");
    QTemporaryDir scratch;
    QFile config(scratch.filePath(QStringLiteral("bus.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QString::fromLatin1(kBareBus).arg(scratch.path()).toUtf8());
    config.close();
    QProcess bus;
    bus.start(QStringLiteral("dbus-daemon"),
              {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
               QStringLiteral("--print-address=1")});
    QVERIFY2(bus.waitForStarted(5000) && bus.waitForReadyRead(5000),
             "the test's own D-Bus session bus did not come up");
    const QByteArray address = bus.readLine().trimmed();
    QVERIFY2(!address.isEmpty(), "the test's own D-Bus session bus gave no address");
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    static QStringList said;
    const QtMessageHandler before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { said << message; });
    QElapsedTimer clock;
    clock.start();
    std::optional<Appearance> asked;
    {
        runtime::PortalAppearance appearance;
        appearance.awaitFirstAnswer(2000);
        const screens::DesktopColours colours(appearance);
        asked = appearance.asked();
    }
    const qint64 took = clock.elapsed();
    QCoreApplication::processEvents();
    qInstallMessageHandler(before);
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "the game did not reach the bus");
    bus.terminate();
    QVERIFY(bus.waitForFinished(5000));
    QVERIFY2(said.isEmpty(), qPrintable("it said: " + said.join(QLatin1String("; "))));
    QVERIFY2(took < 100, qPrintable(QStringLiteral("it took %1 ms").arg(took)));
    QCOMPARE(*asked, Appearance{});
    QCOMPARE(QApplication::palette(), platform_);
}

QTEST_MAIN(DesktopAppearanceTest)
#include "tst_desktop_appearance.moc"
