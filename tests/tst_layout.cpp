// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every control of every window at its place, in logical pixels (twips / 15), every
// text a control can hold shown whole across and down (its ink, as drawn), and the
// windows drawn at the screen's full resolution. The text checks run with the
// platform's font and with desktop fonts from 9 to 20 points in two faces, where a
// window too small for its texts is drawn larger as a whole; in Hindi, Bengali, Tamil
// and Urdu; and right to left, where every place is mirrored. CTest runs this at device
// pixel ratios of 1, 1.25, 1.5 and 2 (QT_SCALE_FACTOR).
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "game_harness.h"
#include "measure.h"
#include "text_shown.h"
#include "translations.h"
#include "window_fixture.h"

namespace {

// The desktop fonts every window is tried with: the platform's own, and the two faces
// desktops ship (DejaVu Sans, Noto Sans) from 9 to 20 points.
const int kDesktopSizes[] = {9, 10, 11, 12, 14, 16, 18, 20};

void addFontRows(const char* what, const std::function<void(QTestData&)>& columns) {
    columns(QTest::addRow("%s, platform font", what) << QString() << 0);
    for (const char* face : {"DejaVu Sans", "Noto Sans"}) {
        for (const int points : kDesktopSizes) {
            columns(QTest::addRow("%s, %s %d pt", what, face, points) << QString(face) << points);
        }
    }
}

// Whether the windows as built hold every text at this desktop font. Up to 11 points
// they do, but for the side boxes: at 11 points Noto Sans the descenders of
// "Bangladesh", "Kenya" and "England" hang below their fields, and on a scaled screen,
// where the faces are drawn unhinted and a pixel is less than a pixel of the table,
// from 10 points.
bool tableHolds(const QString& window, const QString& face, int points) {
    if (points > 11) {
        return false;
    }
    if (window != "frmCMain") {
        return true;
    }
    if (QGuiApplication::primaryScreen()->devicePixelRatio() != 1) {
        return points <= 9;
    }
    return !(face == "Noto Sans" && points == 11);
}

const char* const kWindows[] = {"frmCMain", "frmCMatch", "frmCMatch2", "frmCResult"};

// Every window at every desktop font.
void addWindowFontRows() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("window");
    for (const char* window : kWindows) {
        addFontRows(window, [&](QTestData& data) { data << QString(window); });
    }
}

QSize tableSize(const QString& window) {
    return window == "frmCMain"     ? QSize(4680, 3195)
           : window == "frmCResult" ? QSize(4680, 2490)
                                    : QSize(5580, 4065);
}

QRect pixelsOf(const QRect& twips) {
    return QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
}

// Every control's place as the windows' tables give it.
struct TableRow {
    const char* window;
    const char* control;
    QRect twips;  // left, top, width, height
};

// clang-format off
const std::vector<TableRow>& tableRows() {
    static const std::vector<TableRow> all = [] {
        std::vector<TableRow> rows = {
            {"frmCMain", "lbl1", {360, 600, 1095, 255}},
            {"frmCMain", "lbl2", {2400, 600, 1095, 255}},
            {"frmCMain", "cbot1", {360, 960, 1335, 315}},
            {"frmCMain", "Cbot2", {2280, 960, 1455, 315}},
            {"frmCMain", "Lbl3", {360, 1680, 1335, 255}},
            {"frmCMain", "cboO", {2160, 1680, 1455, 315}},
            {"frmCMain", "cmdOK", {960, 2400, 2175, 495}},
            {"frmCMatch", "hsc1", {840, 3360, 2415, 255}},
            {"frmCMatch2", "hsc1", {840, 3600, 2415, 375}},
            {"frmCMatch2", "lblT1S", {2760, 480, 1455, 255}},
            {"frmCMatch2", "lblT2S", {2760, 840, 1455, 495}},
            {"frmCResult", "lblResult", {240, 360, 3975, 1215}},
            {"frmCResult", "cmdNew", {840, 1920, 2295, 495}},
        };
        const TableRow innings[] = {
            {"", "Label1", {960, 480, 1335, 375}},   {"", "txtMain", {1200, 840, 1215, 495}},
            {"", "Label2", {240, 1920, 1215, 375}},  {"", "Label3", {1440, 1920, 1215, 375}},
            {"", "Label4", {2640, 1920, 735, 255}},  {"", "Label5", {3360, 1920, 1335, 255}},
            {"", "lblS", {600, 2400, 615, 495}},     {"", "lblM", {1440, 2400, 735, 495}},
            {"", "lblA", {2520, 2400, 525, 495}},    {"", "lblW1", {3480, 2400, 375, 495}},
            {"", "lblW2", {4080, 2400, 495, 495}},   {"", "cmdPrint", {1200, 3000, 1455, 375}},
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

// The controls with a font of their own, and its size in points.
const std::pair<const char*, double> kOwnPoints[] = {
    {"cmdOK", 18},     {"Label2", 11.25}, {"Label3", 11.25}, {"Label4", 11.25},
    {"Label5", 11.25}, {"txtMain", 13.5}, {"lblS", 13.5},    {"lblM", 13.5},
    {"lblA", 13.5},    {"lblW1", 13.5},   {"lblT1S", 8.25},  {"lblResult", 12},
};
// clang-format on

// The worst texts each control of a window can be asked to show.
struct WorstTexts {
    QString control;
    QStringList texts;
};

std::vector<WorstTexts> worstTexts(const QString& window) {
    QStringList totals;  // a long innings at level 3 passes 1000
    for (int total = 1000; total <= 1275; ++total) {
        totals << QString::number(total);
    }
    const QStringList sides = {"India",        "Australia", "Bangladesh", "New Zealand",
                               "South Africa", "Pakistan",  "Kenya",      "Scotland",
                               "Zimbabwe",     "England",   "West Indies"};
    if (window == "frmCMain") {
        return {{"lbl1", {"Team 1"}}, {"lbl2", {"Team 2"}},
                {"Lbl3", {"Overs"}},  {"cbot1", sides},
                {"Cbot2", sides},     {"cboO", {"10", "20", "30", "40", "50", "5"}},
                {"cmdOK", {"&Start"}}};
    }
    if (window == "frmCResult") {
        return {{"lblResult",
                 {"South Africa defeated New Zealand by 1275 runs. ",
                  "New Zealand defeated South Africa by 10 wickets. "}},
                {"cmdNew", {"&New Match"}}};
    }
    std::vector<WorstTexts> innings = {
        {"Label1", {"Runs This Over"}},
        {"txtMain", {"Wide Ball!", "No Ball!", "Out!", "11"}},
        {"Label2", {"Total Score"}},
        {"Label3", {"Total Overs"}},
        {"Label4", {"R.P.O."}},
        {"Label5", {"Wickets"}},
        {"lblS", totals},
        {"lblM", {"50"}},
        {"lblA", {"10.67", "143.5", "20.67", "4.33", "15.5"}},
        {"lblW1", {"10", "11", "99"}},
        {"cmdPrint", {"&Next Ball"}},
    };
    if (window == "frmCMatch2") {
        innings.push_back({"lblT1S", sides});
        innings.push_back({"lblT2S", totals});
    }
    return innings;
}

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

// The labels whose text does not start at that side of the label, or nothing.
QString labelsStartAt(QWidget* screen, Qt::Alignment side) {
    QStringList wrong;
    for (auto* label : screen->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->isHidden() || label->text().isEmpty()) {
            continue;
        }
        const qreal ratio = label->devicePixelRatioF();
        const QRect contents = label->contentsRect();
        const QImage drawn =
            picture(label).copy(QRect(contents.topLeft() * ratio, contents.size() * ratio));
        int left = drawn.width();
        int right = -1;
        // The background is the commonest colour: a corner may be the frame's, where a
        // logical pixel is no whole number of device pixels.
        QHash<QRgb, int> colours;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                ++colours[drawn.pixel(x, y)];
            }
        }
        QRgb background = 0;
        for (auto colour = colours.cbegin(); colour != colours.cend(); ++colour) {
            if (colour.value() > colours.value(background)) {
                background = colour.key();
            }
        }
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (drawn.pixel(x, y) != background &&
                    qGray(drawn.pixel(x, y)) < qGray(background) - 40) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        const int leftGap = left;
        const int rightGap = drawn.width() - 1 - right;
        // Within a glyph's bearing of the side (a quarter of the line), a framed label's
        // indent besides, or the label's own (which some scripts' tall ink takes).
        const QFontMetrics metrics = label->fontMetrics();
        const int indent =
            std::max(label->indent(), label->frameWidth() ? metrics.horizontalAdvance('x') / 2 : 0);
        const int slack = int((metrics.height() / 4 + indent) * ratio);
        if ((side == Qt::AlignLeft ? leftGap : rightGap) > slack) {
            wrong << label->objectName();
        }
    }
    return wrong.join(QStringLiteral(", "));
}

}  // namespace

class Layout : public QObject {
    Q_OBJECT
private slots:
    void windows_data();
    void windows();
    void controls_data();
    void controls();
    void textsShowWhole_data() { addWindowFontRows(); }
    void textsShowWhole();
    void windowsScaleInProportion_data() { addWindowFontRows(); }
    void windowsScaleInProportion();
    void openListsShowWholeEntries_data();
    void openListsShowWholeEntries();
    void controlsDoNotOverlap_data() { addWindowFontRows(); }
    void controlsDoNotOverlap();
    void aNewDesktopFontSizesTheControlsAgain();
    void rightToLeftMirrorsEveryPlace_data();
    void rightToLeftMirrorsEveryPlace();
    void urduStartsAtTheRight_data();
    void urduStartsAtTheRight();
    void translatedTextsShowWhole_data();
    void translatedTextsShowWhole();
    void sizesDrawnAlikeMeasureAlike_data();
    void sizesDrawnAlikeMeasureAlike();
};

// clang-format off
void Layout::windows_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("twips");
    QTest::newRow("frmCMain") << "frmCMain" << QSize(4680, 3195);
    QTest::newRow("frmCMatch") << "frmCMatch" << QSize(5580, 4065);
    QTest::newRow("frmCMatch2") << "frmCMatch2" << QSize(5580, 4065);
    QTest::newRow("frmCResult") << "frmCResult" << QSize(4680, 2490);
}
// clang-format on

void Layout::windows() {
    QFETCH(QString, window);
    QFETCH(QSize, twips);
    const double ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    Game game;
    QWidget* screen = shownWindow(game, window);
    QVERIFY(screen);
    QCOMPARE(screen->size(), twips / 15);
    QCOMPARE(screen->devicePixelRatioF(), ratio);
    // Drawn in device pixels: twice as many each way at ratio 2, fonts with them.
    const QPixmap picture = screen->grab();
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QCOMPARE(picture.size(), twips / 15 * ratio);
    // The icon follows the window's first paint.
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
    QTest::addColumn<QRect>("twips");  // left, top, width, height
    for (const TableRow& row : tableRows()) {
        QTest::addRow("%s %s", row.window, row.control) << row.window << row.control << row.twips;
    }
}

void Layout::controls() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, twips);
    Game game;
    QWidget* screen = windowNamed(game, window);
    auto* widget = screen->findChild<QWidget*>(control);
    QVERIFY(widget);
    const QRect pixels(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
    // A control may grow to the right to show its texts whole, never shrink or move.
    const auto checkPlace = [&] {
        QCOMPARE(widget->pos(), pixels.topLeft());
        QCOMPARE(widget->height(), pixels.height());
        QVERIFY2(widget->width() >= pixels.width(), qPrintable(QString::number(widget->width())));
    };
    checkPlace();
    const int width = widget->width();
    // Where the window grows, the controls stay put.
    screen->resize(screen->size() * 2);
    checkPlace();
    QCOMPARE(widget->width(), width);
}

// Every text each control can be asked to show, whole across and down, whatever the
// desktop's font.
void Layout::textsShowWhole() {
    QFETCH(QString, window);
    TestGame test;
    test.desktop.setRowFont();
    QWidget* screen = test.shown(window);
    QVERIFY(screen);
    for (const WorstTexts& worst : worstTexts(window)) {
        auto* widget = screen->findChild<QWidget*>(worst.control);
        QVERIFY(widget);
        const auto* label = qobject_cast<QLabel*>(widget);
        for (const QString& text : worst.texts) {
            // A wrapped label breaks its text at spaces instead.
            const QString across = label && label->wordWrap() ? QString() : cutText(widget, text);
            QVERIFY2(across.isEmpty(), qPrintable(worst.control + QStringLiteral(": ") + across));
            const QString down = inkCut(widget, text);
            QVERIFY2(down.isEmpty(), qPrintable(worst.control + QStringLiteral(": ") + down));
        }
    }
}

// Where the boxes cannot hold the desktop's font, the whole window is drawn larger by
// one factor: its client size, every place and size, and every font of a control's own.
// The desktop's font is never made smaller. Where the boxes hold every text, the window
// is exactly as built, and a control is only ever as much wider as its widest text needs.
void Layout::windowsScaleInProportion() {
    QFETCH(QString, window);
    QFETCH(QString, face);
    QFETCH(int, points);
    TestGame test;
    test.desktop.setFont(face, points);
    QWidget* screen = test.window(window);
    double scale = 0;
    for (const auto& [control, own] : kOwnPoints) {
        if (auto* widget = screen->findChild<QWidget*>(control)) {
            const double factor = widget->font().pointSizeF() / own;
            if (scale == 0) {
                scale = factor;
            }
            QVERIFY2(qFuzzyCompare(factor, scale),
                     qPrintable(QStringLiteral("%1 is drawn at %2 times its size, the window at %3")
                                    .arg(control)
                                    .arg(factor)
                                    .arg(scale)));
        }
    }
    QVERIFY(scale >= 1);
    // By as much as the texts need, and no more.
    const screens::DesignLayout& fit = static_cast<screens::ScreenWindow*>(screen)->design();
    QCOMPARE(fit.scale(), scale);
    QVERIFY(fit.holdsAt(scale));
    QVERIFY2(
        scale == 1 || !fit.holdsAt(scale - screens::DesignLayout::kScaleStep),
        qPrintable(QStringLiteral("%1 would do").arg(scale - screens::DesignLayout::kScaleStep)));
    // Every other control draws in the desktop's font, never a smaller one.
    for (QWidget* control : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto own =
            std::find_if(std::begin(kOwnPoints), std::end(kOwnPoints),
                         [&](const auto& owned) { return control->objectName() == owned.first; });
        if (own == std::end(kOwnPoints)) {
            QVERIFY2(control->font() == QApplication::font(), qPrintable(control->objectName()));
        }
    }
    const QSize twips = tableSize(window);
    QCOMPARE(screen->size(),
             QSize(qRound(twips.width() / 15 * scale), qRound(twips.height() / 15 * scale)));
    for (const TableRow& row : tableRows()) {
        if (row.window != window) {
            continue;
        }
        QWidget* widget = screen->findChild<QWidget*>(row.control);
        const QRect table = pixelsOf(row.twips);
        const QRect place = widget->geometry();
        const QString where = QStringLiteral("%1 at %2,%3 %4x%5, the table's %6,%7 %8x%9 at %10")
                                  .arg(row.control)
                                  .arg(place.x())
                                  .arg(place.y())
                                  .arg(place.width())
                                  .arg(place.height())
                                  .arg(table.x())
                                  .arg(table.y())
                                  .arg(table.width())
                                  .arg(table.height())
                                  .arg(scale);
        // Edges are rounded; a seam of one pixel between neighbours stays one pixel.
        QVERIFY2(std::abs(place.x() - table.x() * scale) <= 1 &&
                     std::abs(place.y() - table.y() * scale) <= 1 &&
                     std::abs(place.height() - table.height() * scale) <= 2 &&
                     place.width() >= table.width() * scale - 2,
                 qPrintable(where));
        if (tableHolds(window, face, points)) {
            QCOMPARE(scale, 1.0);
            QVERIFY2(place.topLeft() == table.topLeft() && place.height() == table.height() &&
                         place.width() >= table.width(),
                     qPrintable(where));
        }
    }
    if (!tableHolds(window, face, points)) {
        return;
    }
    // A control grows by what its widest text needs, and a pixel.
    for (const WorstTexts& worst : worstTexts(window)) {
        auto* widget = screen->findChild<QWidget*>(worst.control);
        const int tableWidth = [&] {
            for (const TableRow& row : tableRows()) {
                if (row.window == window && row.control == worst.control) {
                    return pixelsOf(row.twips).width();
                }
            }
            return 0;
        }();
        if (widget->width() == tableWidth) {
            continue;
        }
        int widest = 0;
        for (const QString& text : worst.texts) {
            widest = std::max(widest, textWidth(widget->font(), shownText(text)));
        }
        QVERIFY2(textRoom(widget) - widest == 1,
                 qPrintable(QStringLiteral("%1 is %2 px wide for a text of %3 px")
                                .arg(worst.control)
                                .arg(widget->width())
                                .arg(widest)));
    }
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

// Grown controls keep clear of each other: at most the one-pixel seams the layout has
// always had between neighbouring headings, and every control inside its window.
void Layout::controlsDoNotOverlap() {
    QFETCH(QString, window);
    TestGame test;
    test.desktop.setRowFont();
    QWidget* screen = test.window(window);
    QList<QWidget*> controls;
    for (QWidget* child : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden() && !child->isWindow()) {
            controls << child;
        }
    }
    QVERIFY(controls.size() >= 2);
    for (int a = 0; a < controls.size(); ++a) {
        QVERIFY2(screen->rect().contains(controls[a]->geometry()),
                 qPrintable(controls[a]->objectName() + " sticks out of the window"));
        for (int b = a + 1; b < controls.size(); ++b) {
            const QRect shared = controls[a]->geometry().intersected(controls[b]->geometry());
            QVERIFY2(
                shared.isEmpty() || shared.width() <= 1 || shared.height() <= 1,
                qPrintable(controls[a]->objectName() + " overlaps " + controls[b]->objectName()));
        }
    }
}

// A desktop can change its font while the game runs: the controls grow for the larger
// font, the window grows for a far larger one, and all comes back when it goes.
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
        for (const char* side : {"South Africa", "New Zealand", "Bangladesh"}) {
            const QString cut = cutText(setup.cbot1, side);
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
        }
    }
    QApplication::processEvents();
    QCOMPARE(setup.cbot1->width(), platformWidth);
    {
        TestDesktop far;
        far.setFont(QStringLiteral("Noto Sans"), 20);
        QApplication::processEvents();
        QVERIFY(setup.width() > before.rects.value("window").width());
        for (const QString& text : QStringList{"Team 1", "Overs"}) {
            QWidget* label = text == "Overs" ? setup.Lbl3 : setup.lbl1;
            const QString cut = inkCut(label, text);
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
        }
    }
    QApplication::processEvents();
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
    const QString turned = difference(mirrored(leftToRight), placesOf(screen));
    QVERIFY2(turned.isEmpty(), qPrintable(turned));
    QCOMPARE(announcements->geometry(), QRect(0, 0, 0, 0));
    const QString notRight = labelsStartAt(screen, Qt::AlignRight);
    QVERIFY2(notRight.isEmpty(), qPrintable(notRight));
    {
        Game built;
        const QString fresh =
            difference(mirrored(leftToRight), placesOf(windowNamed(built, window)));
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

void Layout::translatedTextsShowWhole_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("points");
    for (const QString& language : QStringLiteral(QUILLABY_LANGUAGE_LIST).split(' ')) {
        for (const int points : {9, 20}) {
            QTest::addRow("%s, %d pt", qPrintable(language), points) << language << points;
        }
    }
}

// Every language the game speaks: every text of every window whole, across and down, in
// the faces that draw its script.
void Layout::translatedTextsShowWhole() {
    QFETCH(QString, language);
    QFETCH(int, points);
    TestGame test;
    QVERIFY(test.desktop.setLanguage(language));
    test.desktop.setFont(QStringLiteral("Noto Sans"), points);
    const QStringList events = {QCoreApplication::translate("screens::InningsScreen", "Out!"),
                                QCoreApplication::translate("screens::InningsScreen", "No Ball!"),
                                QCoreApplication::translate("screens::InningsScreen", "Wide Ball!"),
                                "11"};
    QVERIFY(events.first() != QLatin1String("Out!"));
    QStringList cuts;
    for (const char* window : kWindows) {
        QWidget* screen = test.shown(window);
        QVERIFY(screen);
        for (QWidget* control : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->isHidden()) {
                continue;
            }
            QStringList texts;
            if (auto* box = qobject_cast<QComboBox*>(control)) {
                for (int i = 0; i < box->count(); ++i) {
                    texts << box->itemText(i);
                }
            } else if (control->objectName() == "txtMain") {
                texts = events;
            } else {
                texts << control->property("text").toString();
            }
            const auto* label = qobject_cast<QLabel*>(control);
            for (const QString& text : texts) {
                const QString where = QStringLiteral("%1.%2: ").arg(window, control->objectName());
                const QString across =
                    label && label->wordWrap() ? QString() : cutText(control, text);
                const QString down = inkCut(control, text);
                for (const QString& why : {across, down}) {
                    if (!why.isEmpty()) {
                        cuts << where + why;
                    }
                }
            }
        }
    }
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QStringLiteral("; "))));
}

void Layout::sizesDrawnAlikeMeasureAlike_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "hi", "ur"}) {
        QTest::addRow("%s", language) << QString(language);
    }
}

// The Start button's text is drawn smaller where it does not fit, a quarter point at a
// time; sizes that draw alike are measured once. Whatever the screen's pixel ratio, each
// pair said to draw alike measures alike (at the screen's pixels too), and neighbours
// that draw otherwise are there to be told apart.
void Layout::sizesDrawnAlikeMeasureAlike() {
    QFETCH(QString, language);
    TestGame test;
    QVERIFY(test.desktop.setLanguage(language));
    QWidget* screen = test.shown("frmCMain");
    QVERIFY(screen);
    const auto* start = screen->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    QVERIFY(start);
    const auto fit = [&](const QFont& font) {
        return screens::measure::fitOf(start, -1, {start->text()}, font, start->size(), {1000});
    };
    int alike = 0;
    int apart = 0;
    for (double points = 14; points < 20; points += 0.25) {
        QFont first = start->font();
        first.setPointSizeF(points);
        QFont second = first;
        second.setPointSizeF(points + 0.25);
        if (!screens::measure::drawnAlike(start, first, second)) {
            ++apart;
            continue;
        }
        ++alike;
        const screens::measure::Fit a = fit(first);
        const screens::measure::Fit b = fit(second);
        const QString at = QString::number(points);
        QVERIFY2(a.width == b.width && a.whole == b.whole && a.inkHeight == b.inkHeight &&
                     a.reach == b.reach && a.inkScale == b.inkScale,
                 qPrintable(at));
    }
    // At twice the pixels, a quarter point is always another device pixel size.
    QVERIFY(alike > 0 || start->devicePixelRatioF() == 2);
    QVERIFY(apart > 0);
}

QTEST_MAIN(Layout)
#include "tst_layout.moc"
