// Every control of every window at its place, in logical pixels (twips / 15), and the
// windows drawn at the screen's full resolution. CTest runs this at a device pixel
// ratio of 1 and of 2 (QT_SCALE_FACTOR).
#include <QLabel>
#include <QPushButton>
#include <algorithm>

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

}  // namespace

class Layout : public QObject {
    Q_OBJECT
private slots:
    void windows_data();
    void windows();
    void controls_data();
    void controls();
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
    QVERIFY(!screen->windowIcon().isNull());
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
    QCOMPARE(widget->geometry(), pixels);
    // Where the window grows, the controls stay put.
    screen->resize(screen->size() * 2);
    QCOMPARE(widget->geometry(), pixels);
}

QTEST_MAIN(Layout)
#include "tst_layout.moc"
