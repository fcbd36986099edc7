// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How figures become label texts and back: the texts the player reads and the texts
// the innings ends compare.
#include <QtTest>
#include <cmath>
#include <limits>

#include "number_text.h"

class NumberText : public QObject {
    Q_OBJECT
private slots:
    void numberToText_data();
    void numberToText();
    void textToNumber_data();
    void textToNumber();
    void toInt16_data();
    void toInt16();
    void textsTheGameWritesReadBack();
};

// clang-format off
void NumberText::numberToText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("9 plus 1") << 9.0 + 1 << "10";
    QTest::newRow("12 / 3 is whole") << 12.0 / 3 << "4";
    QTest::newRow("3 minus 7") << 3.0 - 7 << "-4";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("7 / 3 two decimals") << 7.0 / 3 << "2.33";
    QTest::newRow("5 / 2 trailing zero dropped") << 5.0 / 2 << "2.5";
    QTest::newRow("2 / 3 rounds up") << 2.0 / 3 << "0.67";
    QTest::newRow("-7 / 3") << -7.0 / 3 << "-2.33";
    QTest::newRow("2.999 rounds to whole") << 2.999 << "3";
    QTest::newRow("tiny negative has no sign") << -0.001 << "0";
    QTest::newRow("large whole, no grouping") << 1234567.0 << "1234567";
    QTest::newRow("negative whole, digits in order") << -1234.0 << "-1234";
    QTest::newRow("whole beyond a 64-bit integer") << 1e19 << "10000000000000000000";
}
// clang-format on

void NumberText::numberToText() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(runtime::numberToText(value)), text);
}

// clang-format off
void NumberText::textToNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "10" << true << 10.0;
    QTest::newRow("negative") << "-4" << true << -4.0;
    QTest::newRow("fraction") << "2.33" << true << 2.33;
    QTest::newRow("zero") << "0" << true << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("leading blank") << " 2" << false << 0.0;
    QTest::newRow("trailing blank") << "2 " << false << 0.0;
    QTest::newRow("plus sign") << "+2" << false << 0.0;
    QTest::newRow("exponent") << "1e5" << false << 0.0;
    QTest::newRow("comma decimal") << "2,5" << false << 0.0;
    QTest::newRow("word") << "India" << false << 0.0;
    QTest::newRow("inf") << "inf" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
    QTest::newRow("lone minus") << "-" << false << 0.0;
    QTest::newRow("two points") << "2.3.4" << false << 0.0;
}
// clang-format on

void NumberText::textToNumber() {
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const auto number = runtime::textToNumber(text.toStdString());
    QCOMPARE(number.has_value(), isNumber);
    if (isNumber) {
        QCOMPARE(*number, value);
    }
}

// clang-format off
void NumberText::toInt16_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    QTest::newRow("ten") << 10.0 << true;
    QTest::newRow("largest") << 32767.0 << true;
    QTest::newRow("smallest") << -32768.0 << true;
    QTest::newRow("one past largest") << 32768.0 << false;
    QTest::newRow("one below smallest") << -32769.0 << false;
    QTest::newRow("not whole") << 2.5 << false;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << false;
}
// clang-format on

void NumberText::toInt16() {
    QFETCH(double, value);
    QFETCH(bool, fits);
    const auto whole = runtime::toInt16(value);
    QCOMPARE(whole.has_value(), fits);
    if (fits) {
        QCOMPARE(double(*whole), value);
    }
}

// Every whole figure a counter can hold reads back as itself, so an innings' overs
// text meets the overs choice's text.
void NumberText::textsTheGameWritesReadBack() {
    for (double n = -50; n <= 1000; ++n) {
        const std::string text = runtime::numberToText(n);
        QCOMPARE(runtime::textToNumber(text), std::optional<double>(n));
    }
    QCOMPARE(runtime::wholePart(2.99), 2.0);
    QCOMPARE(runtime::wholePart(-0.5), -1.0);
}

QTEST_APPLESS_MAIN(NumberText)
#include "tst_number_text.moc"
