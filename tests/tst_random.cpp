// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real random source: every runs value and fate value comes up as often as the
// rules say, and an over's fate is independent of its runs, also when every reseed
// sees the same clock reading.
#include <QtTest>
#include <cmath>
#include <map>

#include "clock_seeded_random.h"
#include "over.h"

namespace {

constexpr int kOversPerLevel = 600'000;
constexpr double kAllowedDeviations = 5;

float frozenClock() {
    return 43200.25f;
}

// Whether `count` lies within 5 standard deviations of a binomial's mean.
bool plausible(long count, long trials, double p, QString* why) {
    const double mean = trials * p;
    const double deviation = std::sqrt(trials * p * (1 - p));
    if (std::abs(count - mean) <= kAllowedDeviations * deviation) {
        return true;
    }
    *why = QStringLiteral("count %1, expected %2 +- %3").arg(count).arg(mean).arg(deviation);
    return false;
}

}  // namespace

class RandomSource : public QObject {
    Q_OBJECT
private slots:
    void oversFollowTheOdds_data();
    void oversFollowTheOdds();
    void reseedWithOneReadingDoesNotRestart();
};

// clang-format off
void RandomSource::oversFollowTheOdds_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("frozen");
    for (int level = rules::kLowestAggression; level <= rules::kHighestAggression; ++level) {
        QTest::addRow("level %d, real clock", level) << level << false;
        QTest::addRow("level %d, clock frozen", level) << level << true;
    }
}
// clang-format on

void RandomSource::oversFollowTheOdds() {
    QFETCH(int, level);
    QFETCH(bool, frozen);
    runtime::ClockSeededRandom source(frozen ? frozenClock : runtime::timeOfDaySeconds);
    const rules::RunsRange range = rules::runsRange(level);
    const int runsValues = range.highest - range.lowest + 1;
    const int fateValues = rules::fateCount(level);

    std::map<int, long> runsCounts, fateCounts;
    std::map<std::pair<int, int>, long> joint;
    for (int i = 0; i < kOversPerLevel; ++i) {
        const rules::Over over = rules::playOver({}, level, source).over;
        ++runsCounts[over.runs];
        ++fateCounts[over.fate];
        ++joint[{over.runs, over.fate}];
    }

    QCOMPARE(int(runsCounts.size()), runsValues);
    QCOMPARE(runsCounts.begin()->first, range.lowest);
    QCOMPARE(runsCounts.rbegin()->first, range.highest);
    QCOMPARE(int(fateCounts.size()), fateValues);
    QCOMPARE(fateCounts.begin()->first, 1);
    QCOMPARE(fateCounts.rbegin()->first, fateValues);

    QString why;
    for (const auto& [runs, count] : runsCounts) {
        QVERIFY2(plausible(count, kOversPerLevel, 1.0 / runsValues, &why),
                 qPrintable(QStringLiteral("runs %1: %2").arg(runs).arg(why)));
    }
    for (const auto& [fate, count] : fateCounts) {
        QVERIFY2(plausible(count, kOversPerLevel, 1.0 / fateValues, &why),
                 qPrintable(QStringLiteral("fate %1: %2").arg(fate).arg(why)));
    }
    // Independence: every (runs, fate) pair as often as the product of the two odds.
    QCOMPARE(int(joint.size()), runsValues * fateValues);
    for (const auto& [pair, count] : joint) {
        QVERIFY2(plausible(count, kOversPerLevel, 1.0 / (runsValues * fateValues), &why),
                 qPrintable(QStringLiteral("runs %1 with fate %2: %3")
                                .arg(pair.first)
                                .arg(pair.second)
                                .arg(why)));
    }
}

void RandomSource::reseedWithOneReadingDoesNotRestart() {
    runtime::ClockSeededRandom source(frozenClock);
    float previous = -1;
    for (int i = 0; i < 1000; ++i) {
        source.reseedFromClock();
        const float u = source.draw();
        QVERIFY(u >= 0.0f && u < 1.0f);
        QVERIFY2(u != previous, "a reseed with the same reading gave the same draw again");
        previous = u;
    }
}

QTEST_APPLESS_MAIN(RandomSource)
#include "tst_random.moc"
