// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every control of every window at its place, in logical pixels (twips / 15), every
// text a control can hold shown whole, and the windows drawn at the screen's full
// resolution. CTest runs this at device pixel ratios of 1, 1.25, 1.5 and 2
// (QT_SCALE_FACTOR); the text checks run with the platform's font and with larger
// desktop fonts.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cmath>

#include "game_harness.h"

namespace {

QWidget* windowNamed(Game& game, const QString& name) {
    if (name == "frmCMain") {
        return &game.setup();
    }
    if (name == "frmCMatch") {
        return &game.firstInnings();
    }
    if (name == "frmCMatch2") {
        return &game.chase();
    }
    return &game.result();
}

// The desktop's font for one test: 0 points keeps the platform's own. 10 and 11 points
// are the common desktop defaults; at 14 some texts no longer fit the free space and
// are drawn smaller instead.
class DesktopFont {
public:
    explicit DesktopFont(int points) : before_(QApplication::font()) {
        if (points > 0) {
            QFont font = before_;
            font.setPointSize(points);
            QApplication::setFont(font);
        }
    }
    ~DesktopFont() { QApplication::setFont(before_); }

private:
    QFont before_;
};

void addFontRows(const char* what, const std::function<void(QTestData&)>& columns) {
    for (const int points : {0, 10, 11, 14}) {
        QTestData& row = points ? QTest::addRow("%s, %d pt font", what, points)
                                : QTest::addRow("%s, platform font", what);
        row << points;
        columns(row);
    }
}

int textWidth(const QFont& font, const QString& text) {
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

// Why the text does not show whole in the control, or nothing when it does.
QString cutText(QWidget* control, const QString& text) {
    const int width = textWidth(control->font(), text);
    int room = 0;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        // A framed label with no indent of its own is indented by half an "x".
        int indent = label->indent();
        if (indent < 0) {
            indent = label->frameWidth() ? label->fontMetrics().horizontalAdvance('x') / 2 : 0;
        }
        room = label->contentsRect().width() - 2 * label->margin() - indent;
    } else if (auto* box = qobject_cast<QComboBox*>(control)) {
        if (QLineEdit* edit = box->lineEdit()) {
            // The line edit keeps 2 pixels each side and a column for the cursor; past
            // that it scrolls the text ("w Zealand").
            room = edit->contentsRect().width() - 2 * 2 - 1;
        } else {
            QStyleOptionComboBox option;
            option.initFrom(box);
            room = box->style()
                       ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                        box)
                       .width();
        }
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    }
    if (width <= room) {
        return {};
    }
    return QStringLiteral("\"%1\" is %2 px wide in %3 px").arg(text).arg(width).arg(room);
}

}  // namespace

class Layout : public QObject {
    Q_OBJECT
private slots:
    void windows_data();
    void windows();
    void controls_data();
    void controls();
    void textsShowWhole_data();
    void textsShowWhole();
    void openListsShowWholeEntries_data();
    void openListsShowWholeEntries();
    void controlsDoNotOverlap_data();
    void controlsDoNotOverlap();
    void aNewDesktopFontSizesTheControlsAgain();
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
    QWidget* screen = windowNamed(game, window);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen));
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

// clang-format off
void Layout::controls_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("twips");  // left, top, width, height
    struct Row {
        const char* window;
        const char* control;
        QRect twips;
    };
    const Row rows[] = {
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
    const Row innings[] = {
        {"", "Label1", {960, 480, 1335, 375}},   {"", "txtMain", {1200, 840, 1215, 495}},
        {"", "Label2", {240, 1920, 1215, 375}},  {"", "Label3", {1440, 1920, 1215, 375}},
        {"", "Label4", {2640, 1920, 735, 255}},  {"", "Label5", {3360, 1920, 1335, 255}},
        {"", "lblS", {600, 2400, 615, 495}},     {"", "lblM", {1440, 2400, 735, 495}},
        {"", "lblA", {2520, 2400, 525, 495}},    {"", "lblW1", {3480, 2400, 375, 495}},
        {"", "lblW2", {4080, 2400, 495, 495}},   {"", "cmdPrint", {1200, 3000, 1455, 375}},
    };
    for (const Row& row : rows) {
        QTest::addRow("%s %s", row.window, row.control) << row.window << row.control << row.twips;
    }
    for (const char* window : {"frmCMatch", "frmCMatch2"}) {
        for (const Row& row : innings) {
            QTest::addRow("%s %s", window, row.control) << window << row.control << row.twips;
        }
    }
}
// clang-format on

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

// The worst text each control can be asked to show.
void Layout::textsShowWhole_data() {
    QTest::addColumn<int>("fontPoints");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("texts");
    QStringList totals;  // a long innings at level 3 passes 1000
    for (int total = 1000; total <= 1275; ++total) {
        totals << QString::number(total);
    }
    const QStringList sides = {"India",        "Australia", "Bangladesh", "New Zealand",
                               "South Africa", "Pakistan",  "Kenya",      "Scotland",
                               "Zimbabwe",     "England",   "West Indies"};
    struct Row {
        const char* window;
        const char* control;
        QStringList texts;
    };
    const std::vector<Row> rows = {
        {"frmCMain", "lbl1", {"Team 1"}}, {"frmCMain", "lbl2", {"Team 2"}},
        {"frmCMain", "Lbl3", {"Overs"}},  {"frmCMain", "cbot1", sides},
        {"frmCMain", "Cbot2", sides},     {"frmCMain", "cboO", {"10", "20", "30", "40", "50", "5"}},
        {"frmCMain", "cmdOK", {"Start"}}, {"frmCMatch2", "lblT1S", sides},
        {"frmCMatch2", "lblT2S", totals}, {"frmCResult", "cmdNew", {"New Match"}},
    };
    const std::vector<Row> innings = {
        {"", "Label1", {"Runs This Over"}},
        {"", "txtMain", {"Wide Ball!", "No Ball!", "Out!", "11"}},
        {"", "Label2", {"Total Score"}},
        {"", "Label3", {"Total Overs"}},
        {"", "Label4", {"R.P.O."}},
        {"", "Label5", {"Wickets"}},
        {"", "lblS", totals},
        {"", "lblM", {"50"}},
        {"", "lblA", {"10.67", "143.5", "20.67", "4.33", "15.5"}},
        {"", "lblW1", {"10", "11", "99"}},
        {"", "cmdPrint", {"Next Ball"}},
    };
    std::vector<Row> all = rows;
    for (const char* window : {"frmCMatch", "frmCMatch2"}) {
        for (Row row : innings) {
            row.window = window;
            all.push_back(row);
        }
    }
    for (const Row& row : all) {
        const QString what = QStringLiteral("%1 %2").arg(row.window, row.control);
        addFontRows(qPrintable(what), [&](QTestData& data) {
            data << QString(row.window) << QString(row.control) << row.texts;
        });
    }
}

void Layout::textsShowWhole() {
    QFETCH(int, fontPoints);
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QStringList, texts);
    DesktopFont font(fontPoints);
    Game game;
    QWidget* screen = windowNamed(game, window);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    auto* widget = screen->findChild<QWidget*>(control);
    QVERIFY(widget);
    for (const QString& text : texts) {
        const QString cut = cutText(widget, text);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }
}

void Layout::openListsShowWholeEntries_data() {
    QTest::addColumn<int>("fontPoints");
    QTest::addColumn<QString>("box");
    for (const char* box : {"cbot1", "Cbot2"}) {
        addFontRows(box, [&](QTestData& data) { data << QString(box); });
    }
}

// An entry the open list cannot hold is drawn elided ("Ban…esh").
void Layout::openListsShowWholeEntries() {
    QFETCH(int, fontPoints);
    QFETCH(QString, box);
    DesktopFont font(fontPoints);
    Game game;
    game.setup().show();
    QVERIFY(QTest::qWaitForWindowExposed(&game.setup()));
    auto* sides = game.setup().findChild<QComboBox*>(box);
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

void Layout::controlsDoNotOverlap_data() {
    QTest::addColumn<int>("fontPoints");
    QTest::addColumn<QString>("window");
    for (const char* window : {"frmCMain", "frmCMatch", "frmCMatch2", "frmCResult"}) {
        addFontRows(window, [&](QTestData& data) { data << QString(window); });
    }
}

// Grown controls keep clear of each other: at most the one-pixel seams the layout has
// always had between neighbouring headings.
void Layout::controlsDoNotOverlap() {
    QFETCH(int, fontPoints);
    QFETCH(QString, window);
    DesktopFont font(fontPoints);
    Game game;
    QWidget* screen = windowNamed(game, window);
    QList<QWidget*> controls;
    for (QWidget* child : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden() && !child->isWindow()) {
            controls << child;
        }
    }
    QVERIFY(controls.size() >= 2);
    for (int a = 0; a < controls.size(); ++a) {
        for (int b = a + 1; b < controls.size(); ++b) {
            const QRect shared = controls[a]->geometry().intersected(controls[b]->geometry());
            QVERIFY2(
                shared.isEmpty() || shared.width() <= 1 || shared.height() <= 1,
                qPrintable(controls[a]->objectName() + " overlaps " + controls[b]->objectName()));
        }
    }
}

// A desktop can change its font while the game runs: the controls grow for the larger
// font, and come back when it goes.
void Layout::aNewDesktopFontSizesTheControlsAgain() {
    Game game;
    screens::frmCMain& setup = game.setup();
    setup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&setup));
    const int platformWidth = setup.cbot1->width();
    {
        DesktopFont larger(11);
        QApplication::processEvents();
        QVERIFY(setup.cbot1->width() > platformWidth);
        for (const char* side : {"South Africa", "New Zealand", "Bangladesh"}) {
            const QString cut = cutText(setup.cbot1, side);
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
        }
    }
    QApplication::processEvents();
    QCOMPARE(setup.cbot1->width(), platformWidth);
}

QTEST_MAIN(Layout)
#include "tst_layout.moc"
