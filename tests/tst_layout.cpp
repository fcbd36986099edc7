// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every control of every window at its place, in logical pixels (twips / 15), and the
// windows drawn at the screen's full resolution. Then, in every language at every
// desktop font from 9 to 20 points in the two faces desktops ship, how every window reads:
// one size for each kind of text, none below the desktop's font; every text whole, its ink
// clear of its control's edges and frames and of its underline; neighbours apart; each
// figure under its heading; every window on the screen. Right to left, every place is
// mirrored. CTest runs this at device pixel ratios of 1 and 2 (QT_SCALE_FACTOR), and the
// places at 1.25 and 1.5, where a logical pixel is no whole number of device pixels.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "game_harness.h"
#include "text_shown.h"
#include "translations.h"
#include "window_fixture.h"

namespace {

const char* const kWindows[] = {"frmCMain", "frmCMatch", "frmCMatch2", "frmCResult"};

QSize tableSize(const QString& window) {
    return window == "frmCMain"     ? QSize(4680, 3195)
           : window == "frmCResult" ? QSize(4680, 2490)
                                    : QSize(5580, 4065);
}

double screenRatio() {
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// Every control's place as the windows' tables give it, and where it stands in English
// at the platform's font (Noto Sans 9 points) on a screen of ratio 1: grown across where
// its texts need it (the side boxes for "South Africa", the over box for "Wide Ball!",
// the figures for four-figure totals and "143.5"), and down where their ink does.
struct TableRow {
    const char* window;
    const char* control;
    QRect twips;  // left, top, width, height
    QRect shown;  // logical pixels
};

// clang-format off
const std::vector<TableRow>& tableRows() {
    static const std::vector<TableRow> all = [] {
        std::vector<TableRow> rows = {
            {"frmCMain", "lbl1", {360, 600, 1095, 255}, {24, 40, 73, 17}},
            {"frmCMain", "lbl2", {2400, 600, 1095, 255}, {160, 40, 73, 17}},
            {"frmCMain", "cbot1", {360, 960, 1335, 315}, {24, 64, 103, 21}},
            {"frmCMain", "Cbot2", {2280, 960, 1455, 315}, {152, 64, 103, 21}},
            {"frmCMain", "Lbl3", {360, 1680, 1335, 255}, {24, 112, 89, 17}},
            {"frmCMain", "cboO", {2160, 1680, 1455, 315}, {144, 112, 97, 21}},
            // Two pixels taller, so that the access key's underline keeps a pixel clear of
            // the focus frame.
            {"frmCMain", "cmdOK", {960, 2400, 2175, 495}, {64, 160, 145, 35}},
            {"frmCMatch", "hsc1", {840, 3360, 2415, 255}, {56, 224, 161, 17}},
            {"frmCMatch2", "hsc1", {840, 3600, 2415, 375}, {56, 240, 161, 25}},
            // At the desktop's 9 points, not the design's 8.25, and as tall as that needs.
            {"frmCMatch2", "lblT1S", {2760, 480, 1455, 255}, {184, 32, 97, 19}},
            {"frmCMatch2", "lblT2S", {2760, 840, 1455, 495}, {184, 56, 97, 33}},
            {"frmCResult", "lblResult", {240, 360, 3975, 1215}, {16, 24, 265, 81}},
            {"frmCResult", "cmdNew", {840, 1920, 2295, 495}, {56, 128, 153, 33}},
        };
        const TableRow innings[] = {
            {"", "Label1", {960, 480, 1335, 375}, {64, 32, 89, 25}},
            {"", "txtMain", {1200, 840, 1215, 495}, {80, 56, 92, 33}},
            {"", "Label2", {240, 1920, 1215, 375}, {16, 128, 81, 25}},
            {"", "Label3", {1440, 1920, 1215, 375}, {96, 128, 81, 25}},
            {"", "Label4", {2640, 1920, 735, 255}, {176, 128, 49, 17}},
            {"", "Label5", {3360, 1920, 1335, 255}, {224, 128, 89, 17}},
            {"", "lblS", {600, 2400, 615, 495}, {40, 160, 43, 33}},
            {"", "lblM", {1440, 2400, 735, 495}, {96, 160, 49, 33}},
            {"", "lblA", {2520, 2400, 525, 495}, {168, 160, 47, 33}},
            {"", "lblW1", {3480, 2400, 375, 495}, {232, 160, 25, 33}},
            {"", "lblW2", {4080, 2400, 495, 495}, {272, 160, 33, 33}},
            {"", "cmdPrint", {1200, 3000, 1455, 375}, {80, 200, 97, 25}},
        };
        for (const char* window : {"frmCMatch", "frmCMatch2"}) {
            for (TableRow row : innings) {
                row.window = window;
                rows.push_back(row);
            }
        }
        return rows;
    }();
    return all;
}

// The controls with a font of their own, and its size in points at the design's
// desktop font of 9 points: the kinds of text, each drawn at one size.
const std::pair<const char*, double> kOwnPoints[] = {
    {"cmdOK", 18},     {"Label2", 11.25}, {"Label3", 11.25}, {"Label4", 11.25},
    {"Label5", 11.25}, {"txtMain", 13.5}, {"lblS", 13.5},    {"lblM", 13.5},
    {"lblA", 13.5},    {"lblW1", 13.5},   {"lblT1S", 8.25},  {"lblResult", 12},
};
// Each figure, and the name's target, under its heading, and how far from its start the
// design has it.
struct Under {
    const char* figure;
    const char* heading;
    int offset;
};
const Under kUnder[] = {
    {"lblS", "Label2", 24}, {"lblM", "Label3", 0}, {"lblA", "Label4", -8},
    {"lblW1", "Label5", 8}, {"lblT2S", "lblT1S", 0},
};
// clang-format on

// The places mirrored about the centre line of a window of that width.
Places mirrored(Places places) {
    const int width = places.rects.value(QStringLiteral("window")).width();
    for (auto place = places.rects.begin(); place != places.rects.end(); ++place) {
        if (place.key() != QLatin1String("window")) {
            place.value().moveLeft(width - place.value().x() - place.value().width());
        }
    }
    return places;
}

// The first difference between two sets of places, turned about: a text keeps a space
// of its own ink from the one before it, and right to left other letters' bearings face
// each other, so a control may stand a pixel further on, or a pixel narrower for it.
QString differenceWithin(const Places& expected, const Places& actual) {
    for (const QString& name : expected.rects.keys()) {
        const QRect want = expected.rects.value(name);
        const QRect got = actual.rects.value(name);
        if (std::abs(want.right() - got.right()) > 1 || std::abs(want.left() - got.left()) > 1 ||
            want.top() != got.top() || want.height() != got.height()) {
            return QStringLiteral("%1 at %2, expected %3").arg(name, rectText(got), rectText(want));
        }
        if (expected.fonts.value(name) != actual.fonts.value(name)) {
            return QStringLiteral("%1 in %2, expected %3")
                .arg(name, actual.fonts.value(name), expected.fonts.value(name));
        }
    }
    return expected.rects.keys() == actual.rects.keys() ? QString()
                                                        : QStringLiteral("other controls");
}

// The labels whose text does not start at that side of the label, or nothing.
QString labelsStartAt(QWidget* screen, Qt::Alignment side) {
    QStringList wrong;
    for (auto* label : screen->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->isHidden() || label->text().isEmpty()) {
            continue;
        }
        const TextInk ink = textInk(label);
        const int leftGap = ink.ink.left();
        const int rightGap = ink.with.width() - 1 - ink.ink.right();
        // Within a glyph's bearing of the side (a quarter of the line), a framed label's
        // indent besides, or its padding for ink past the text's start.
        const QFontMetrics metrics = label->fontMetrics();
        const int indent = label->frameWidth() ? metrics.horizontalAdvance('x') / 2 : 0;
        const int slack = int((metrics.height() / 4 + indent + 2) * ink.ratio());
        if ((side == Qt::AlignLeft ? leftGap : rightGap) > slack) {
            wrong << label->objectName();
        }
    }
    return wrong.join(QStringLiteral(", "));
}

// The desktop fonts every window is tried with: the platform's own, and the two faces
// desktops ship (DejaVu Sans, Noto Sans) from 9 to 20 points.
void addFontRows(const char* what, const std::function<void(QTestData&)>& columns) {
    columns(QTest::addRow("%s, platform font", what) << QString() << 0);
    for (const char* face : {"DejaVu Sans", "Noto Sans"}) {
        for (const int points : {9, 10, 11, 12, 14, 16, 18, 20}) {
            columns(QTest::addRow("%s, %s %d pt", what, face, points) << QString(face) << points);
        }
    }
}

// English and every language the game speaks.
QStringList everyLanguage() {
    return QStringList{QStringLiteral("en")} + QStringLiteral(QUILLABY_LANGUAGE_LIST).split(' ');
}

// The ink of a control as it stands in its window's picture: device pixels of the
// window.
QRect inkInWindow(QWidget* control, const TextInk& ink) {
    const QPoint at = control->mapTo(control->window(), QPoint(0, 0)) * ink.ratio();
    return ink.ink.translated(at);
}

// A whole match's windows as a player sees them at its end: the first innings with three
// overs, the chase after the first side's 45 and its own wide, the result sentence.
void playToTheEnd(Game& game) {
    screens::frmCMain& setup = game.setup();
    setup.cboO->setCurrentText(QStringLiteral("5"));
    setup.cmdOK->click();
    screens::frmCMatch& first = game.firstInnings();
    first.hsc1->setValue(3);
    for (const auto& [runs, fate] : {std::pair{11, 1}, {9, 1}, {8, 2}, {10, 1}, {7, 4}}) {
        scriptOver(game.draws, 3, runs, fate);
        first.cmdPrint->click();
    }
    screens::frmCMatch2& chase = game.chase();
    chase.hsc1->setValue(3);
    for (const auto& [runs, fate] : {std::pair{11, 1}, {11, 1}, {10, 3}, {9, 1}, {8, 1}}) {
        scriptOver(game.draws, 3, runs, fate);
        chase.cmdPrint->click();
    }
}

}  // namespace

class Layout : public QObject {
    Q_OBJECT
private slots:
    void windows_data();
    void windows();
    void controls_data();
    void controls();
    void everyWindowReads_data();
    void everyWindowReads();
    void openListsShowWholeEntries_data();
    void openListsShowWholeEntries();
    void aNewDesktopFontSizesTheControlsAgain();
    void rightToLeftMirrorsEveryPlace_data();
    void rightToLeftMirrorsEveryPlace();
    void urduStartsAtTheRight_data();
    void urduStartsAtTheRight();
};

void Layout::windows_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : kWindows) {
        QTest::newRow(window) << QString(window);
    }
}

// Each window at its design's size, as much taller as its Start button grew, drawn in
// device pixels: twice as many each way at ratio 2, fonts with them; with the game's
// icon from its first paint.
void Layout::windows() {
    QFETCH(QString, window);
    const double ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    Game game;
    QWidget* screen = shownWindow(game, window);
    QVERIFY(screen);
    QSize expected = tableSize(window) / 15;
    if (auto* start = screen->findChild<QPushButton*>(QStringLiteral("cmdOK"))) {
        expected.rheight() += start->height() - 495 / 15;
    }
    QCOMPARE(screen->size(), expected);
    QCOMPARE(screen->devicePixelRatioF(), ratio);
    const QPixmap picture = screen->grab();
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QCOMPARE(picture.size(), expected * ratio);
    QTRY_VERIFY(!screen->windowIcon().isNull());
    const QList<QSize> iconSizes = screen->windowIcon().availableSizes();
    QCOMPARE(*std::max_element(iconSizes.begin(), iconSizes.end(),
                               [](QSize a, QSize b) { return a.width() < b.width(); }),
             QSize(64, 64));
    QCOMPARE(iconSizes.size(), 6);
}

void Layout::controls_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QRect>("shown");
    for (const TableRow& row : tableRows()) {
        QTest::addRow("%s %s", row.window, row.control)
            << row.window << row.control << row.twips << row.shown;
    }
}

// In English at the platform's font every control stands at its design place, exactly
// where it stood before: on a screen of ratio 1 at exactly the size above; at another
// ratio, where ink falls otherwise, a control may grow, or move on by a pixel or two for
// the text before it or above it. Where the player makes the window larger, the
// controls stay put.
void Layout::controls() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, twips);
    QFETCH(QRect, shown);
    Game game;
    QWidget* screen = windowNamed(game, window);
    auto* widget = screen->findChild<QWidget*>(control);
    QVERIFY(widget);
    const QRect design(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
    const QRect place = widget->geometry();
    const QString where = rectText(place);
    if (screenRatio() == 1) {
        QVERIFY2(place == shown, qPrintable(where));
    } else {
        QVERIFY2(std::abs(place.x() - design.x()) <= 2 && std::abs(place.y() - design.y()) <= 2 &&
                     place.width() >= design.width() - 1 && place.height() >= design.height() - 1,
                 qPrintable(where));
    }
    screen->resize(screen->size() * 2);
    QApplication::processEvents();
    QCOMPARE(widget->geometry(), place);
}

void Layout::everyWindowReads_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("language");
    for (const QString& language : everyLanguage()) {
        addFontRows(qPrintable(language), [&](QTestData& data) { data << language; });
    }
}

// How every window reads in the language at the desktop font, after a whole match.
void Layout::everyWindowReads() {
    QFETCH(QString, language);
    QFETCH(QString, face);
    QFETCH(int, points);
    TestGame test;
    QVERIFY(test.desktop.setLanguage(language));
    test.desktop.setFont(face, points);
    Game& game = test.game();
    playToTheEnd(game);
    QVERIFY(game.result().isVisible());
    const QFont desktopFont = QApplication::font();
    const double desktop = desktopFont.pointSizeF() > 0 ? desktopFont.pointSizeF()
                                                        : QFontInfo(desktopFont).pointSizeF();
    const double factor = std::max(1.0, desktop / 9);
    const double ratio = screenRatio();
    QStringList faults;
    QHash<QString, double> kindSizes;  // the size of each kind, across the windows
    for (const char* name : kWindows) {
        QWidget* window = windowNamed(game, name);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QString at = QString::fromLatin1(name) + QLatin1Char('.');
        // Every window on a 1366 by 768 screen with room for a title bar, at a 20-point
        // desktop font on a screen of ratio 1.
        if (window->width() > 1366 || window->height() > 720) {
            faults << at + QStringLiteral(" %1x%2 is larger than a 1366 by 768 screen holds")
                               .arg(window->width())
                               .arg(window->height());
        }
        QList<QWidget*> controls;
        for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isHidden() && !control->objectName().isEmpty()) {
                controls << control;
            }
        }
        for (QWidget* control : controls) {
            const QString name = at + control->objectName();
            // One size for each kind of text, its design's times the desktop's factor,
            // never below the desktop's font.
            const double size = control->font().pointSizeF();
            if (QFontInfo(control->font()).pixelSize() < QFontInfo(desktopFont).pixelSize()) {
                faults << name + QStringLiteral(" is drawn at %1 pt, below the desktop's %2")
                                     .arg(size)
                                     .arg(desktop);
            }
            for (const auto& [owner, design] : kOwnPoints) {
                if (control->objectName() == QLatin1String(owner)) {
                    const double wanted = std::max(design * factor, desktop);
                    if (std::abs(control->font().pointSizeF() - wanted) > 0.01) {
                        faults << name + QStringLiteral(" is drawn at %1 pt, its kind at %2")
                                             .arg(control->font().pointSizeF())
                                             .arg(wanted);
                    }
                    const QString kind = QString::number(design);
                    if (kindSizes.contains(kind) && kindSizes.value(kind) != size) {
                        faults << name + QStringLiteral(" is drawn at another size than its kind");
                    }
                    kindSizes.insert(kind, size);
                }
            }
            // Inside the window; apart from every other control but the seams the design
            // has between neighbouring headings, the boxes and buttons never touching.
            if (!window->rect().contains(control->geometry())) {
                faults << name + QStringLiteral(" sticks out of the window");
            }
            for (QWidget* other : controls) {
                if (other <= control) {
                    continue;
                }
                const QRect shared = control->geometry().intersected(other->geometry());
                if (!shared.isEmpty() && shared.width() > 1 && shared.height() > 1) {
                    faults << name + QStringLiteral(" overlaps ") + other->objectName();
                }
                const auto framed = [](QWidget* each) {
                    auto* label = qobject_cast<QLabel*>(each);
                    return label ? label->frameWidth() > 0
                                 : qobject_cast<QComboBox*>(each) != nullptr;
                };
                if (framed(control) && framed(other) &&
                    control->geometry().adjusted(-1, -1, 1, 1).intersects(other->geometry())) {
                    faults << name + QStringLiteral(" touches ") + other->objectName();
                }
            }
            // Every text whole, its ink clear of its control's edges and frames.
            if (auto* box = qobject_cast<QComboBox*>(control)) {
                const QString shown = box->currentText();
                for (int i = 0; i < box->count(); ++i) {
                    box->setCurrentIndex(i);
                    const QString why = textShownWhole(box);
                    faults << (why.isEmpty() ? QStringList() : QStringList{at + why});
                }
                box->setCurrentText(shown);
            } else if (!qobject_cast<QPushButton*>(control)) {
                // (The buttons' clearance of the focus frame has a test of its own.)
                const QString why = textShownWhole(control);
                faults << (why.isEmpty() ? QStringList() : QStringList{at + why});
            }
        }
        // The headings, and the side's name: underlined a clear device pixel away from
        // the letters, the four headings' underlines on one row.
        QList<int> headingRows;
        for (const char* underlined : {"Label2", "Label3", "Label4", "Label5", "lblT1S"}) {
            auto* label = window->findChild<QLabel*>(QString::fromLatin1(underlined));
            if (!label) {
                continue;
            }
            const TextInk ink = textInk(label);
            const auto [top, bottom] = underlineRows(ink);
            if (top < 0) {
                faults << at + underlined + QStringLiteral(" shows no underline");
                continue;
            }
            for (int x = ink.ink.left(); x <= ink.ink.right(); ++x) {
                if ((top > 0 && ink.at(x, top - 1)) ||
                    (bottom + 1 < ink.with.height() && ink.at(x, bottom + 1))) {
                    faults << at + underlined +
                                  QStringLiteral(
                                      " has ink a device pixel from its underline at "
                                      "column %1")
                                      .arg(x);
                    break;
                }
            }
            if (QByteArray(underlined) != "lblT1S") {
                headingRows << top + qRound(label->y() * ink.ratio());
            }
        }
        if (!headingRows.isEmpty() &&
            std::adjacent_find(headingRows.begin(), headingRows.end(), std::not_equal_to<>()) !=
                headingRows.end()) {
            faults << at + QStringLiteral(" the headings' underlines stand on rows ") +
                          QString::number(headingRows.first()) + QStringLiteral(" and others");
        }
        // Each figure under its heading, as far from its start as the design has it, and
        // its ink under the heading's box.
        for (const auto& [figure, heading, offset] : kUnder) {
            auto* below = window->findChild<QLabel*>(QString::fromLatin1(figure));
            auto* above = window->findChild<QLabel*>(QString::fromLatin1(heading));
            if (!below || !above) {
                continue;
            }
            const bool rightToLeft = window->layoutDirection() == Qt::RightToLeft;
            const int from = rightToLeft ? above->geometry().right() - below->geometry().right()
                                         : below->x() - above->x();
            const QRect ink = inkInWindow(below, textInk(below));
            const QRect heads(qRound(above->x() * ratio), 0, qRound(above->width() * ratio), 1);
            if (std::abs(from - offset * factor) > 2 ||
                (!ink.isEmpty() && (ink.right() < heads.left() || ink.left() > heads.right()))) {
                faults << at + figure +
                              QStringLiteral(" stands %1 px from the start of ").arg(from) +
                              heading;
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; ")).left(3000)));
}

void Layout::openListsShowWholeEntries_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("box");
    for (const char* box : {"cbot1", "Cbot2"}) {
        addFontRows(box, [&](QTestData& data) { data << QString(box); });
    }
}

// An entry the open list cannot hold is drawn elided ("Ban…esh").
void Layout::openListsShowWholeEntries() {
    QFETCH(QString, face);
    QFETCH(int, points);
    QFETCH(QString, box);
    TestGame test;
    test.desktop.setFont(face, points);
    QWidget* setup = test.shown(QStringLiteral("frmCMain"));
    QVERIFY(setup);
    auto* sides = setup->findChild<QComboBox*>(box);
    sides->showPopup();
    QAbstractItemView* list = sides->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.font = list->font();
    for (int row = 0; row < sides->count(); ++row) {
        const QModelIndex entry = list->model()->index(row, 0);
        const int needed = list->itemDelegate()->sizeHint(option, entry).width();
        QVERIFY2(needed <= list->viewport()->width(),
                 qPrintable(QStringLiteral("%1 needs %2 px, the list has %3")
                                .arg(sides->itemText(row))
                                .arg(needed)
                                .arg(list->viewport()->width())));
    }
    sides->hidePopup();
}

// A desktop can change its font while the game runs: the boxes grow for the larger font,
// the window grows for a far larger one, and all comes back when it goes.
void Layout::aNewDesktopFontSizesTheControlsAgain() {
    Game game;
    screens::frmCMain& setup = game.setup();
    QVERIFY(shownWindow(game, QStringLiteral("frmCMain")));
    const Places before = placesOf(&setup);
    const int platformWidth = setup.cbot1->width();
    {
        TestDesktop larger;
        larger.setFont(QString(), 11);
        QApplication::processEvents();
        QVERIFY(setup.cbot1->width() > platformWidth);
        for (int i = 0; i < setup.cbot1->count(); ++i) {
            setup.cbot1->setCurrentIndex(i);
            const QString why = textShownWhole(setup.cbot1);
            QVERIFY2(why.isEmpty(), qPrintable(why));
        }
    }
    QApplication::processEvents();
    QCOMPARE(setup.cbot1->width(), platformWidth);
    {
        TestDesktop far;
        far.setFont(QStringLiteral("Noto Sans"), 20);
        QApplication::processEvents();
        QVERIFY(setup.width() > before.rects.value("window").width());
        QCOMPARE(setup.cmdOK->font().pointSizeF(), 18.0 * 20 / 9);
        for (QWidget* label :
             {static_cast<QWidget*>(setup.lbl1), static_cast<QWidget*>(setup.Lbl3)}) {
            const QString why = textShownWhole(label);
            QVERIFY2(why.isEmpty(), qPrintable(why));
        }
    }
    QApplication::processEvents();
    setup.cbot1->setCurrentIndex(0);
    const QString back = difference(before, placesOf(&setup));
    QVERIFY2(back.isEmpty(), qPrintable(back));
}

void Layout::rightToLeftMirrorsEveryPlace_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("points");
    for (const char* window : kWindows) {
        for (const char* face : {"DejaVu Sans", "Noto Sans"}) {
            for (const int points : {9, 16}) {
                QTest::addRow("%s, %s %d pt", window, face, points) << window << face << points;
            }
        }
    }
}

// Right to left (Urdu), every control stands where its left-to-right place is reflected
// about the window's centre line, whether the window was built that way or turned, and
// labels start at the right. An empty widget (the screen reader's announcements) stays
// where it is. Turned back, every place is as it was.
void Layout::rightToLeftMirrorsEveryPlace() {
    QFETCH(QString, window);
    TestGame test;
    test.desktop.setRowFont();
    QWidget* screen = test.shown(window);
    QVERIFY(screen);
    auto* announcements = new QWidget(screen);
    announcements->setGeometry(0, 0, 0, 0);
    announcements->show();
    const Places leftToRight = placesOf(screen);
    const QString notLeft = labelsStartAt(screen, Qt::AlignLeft);
    QVERIFY2(notLeft.isEmpty(), qPrintable(notLeft));

    test.desktop.setLayoutDirection(Qt::RightToLeft);
    QTRY_COMPARE(screen->layoutDirection(), Qt::RightToLeft);
    QApplication::processEvents();
    const QString turned = differenceWithin(mirrored(leftToRight), placesOf(screen));
    QVERIFY2(turned.isEmpty(), qPrintable(turned));
    QCOMPARE(announcements->geometry(), QRect(0, 0, 0, 0));
    const QString notRight = labelsStartAt(screen, Qt::AlignRight);
    QVERIFY2(notRight.isEmpty(), qPrintable(notRight));
    {
        Game built;
        const QString fresh =
            differenceWithin(mirrored(leftToRight), placesOf(windowNamed(built, window)));
        QVERIFY2(fresh.isEmpty(), qPrintable(fresh));
    }

    QApplication::setLayoutDirection(Qt::LeftToRight);
    QTRY_COMPARE(screen->layoutDirection(), Qt::LeftToRight);
    QApplication::processEvents();
    const QString back = difference(leftToRight, placesOf(screen));
    QVERIFY2(back.isEmpty(), qPrintable(back));
    QVERIFY(labelsStartAt(screen, Qt::AlignLeft).isEmpty());
}

void Layout::urduStartsAtTheRight_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("points");
    for (const char* window : kWindows) {
        for (const int points : {9, 16}) {
            QTest::addRow("%s, %d pt", window, points) << window << points;
        }
    }
}

// In Urdu, with Urdu's own texts: every label starts at the right, the result sentence
// (Pakistan and Kenya's tie) and the over box's event among them.
void Layout::urduStartsAtTheRight() {
    QFETCH(QString, window);
    QFETCH(int, points);
    TestGame test;
    QVERIFY(test.desktop.setLanguage(QStringLiteral("ur")));
    test.desktop.setFont(QStringLiteral("Noto Sans"), points);
    Game& game = test.game();
    QWidget* screen = windowNamed(game, window);
    const QStringList sides = screens::sideNames();
    if (window == QLatin1String("frmCResult")) {
        // Short enough for one line, which then starts at the right, not across.
        game.result().lblResult->setText(
            screens::frmCMatch2::resultSentence(rules::ResultKind::Tie, sides[5], sides[6], 0));
    } else if (window != QLatin1String("frmCMain")) {
        auto* innings = static_cast<screens::InningsScreen*>(screen);
        innings->txtMain->setText(QCoreApplication::translate("screens::InningsScreen", "Out!"));
    }
    QVERIFY(shownWindow(game, window));
    QCOMPARE(screen->layoutDirection(), Qt::RightToLeft);
    const QString notRight = labelsStartAt(screen, Qt::AlignRight);
    QVERIFY2(notRight.isEmpty(), qPrintable(notRight));
}

QTEST_MAIN(Layout)
#include "tst_layout.moc"
