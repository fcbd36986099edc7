// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_metrics.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>

namespace screens::measured {

namespace {

// A font's key names its first family only, and a language's face stands before the
// desktop's family in every font of the window: the whole list tells them apart.
QString keyOf(const QFont& font, const QString& text) {
    return font.key() + QChar(0x1F) + font.families().join(QChar(0x1E)) + QChar(0x1F) + text;
}

template <class Value>
class Remembered {
public:
    void clear() { values_.clear(); }

    template <class Measure>
    Value get(const QString& key, Measure measure) {
        const auto known = values_.constFind(key);
        if (known != values_.constEnd()) {
            return *known;
        }
        const Value value = measure();
        values_.insert(key, value);
        return value;
    }

private:
    QHash<QString, Value> values_;
};

Remembered<double> advances;
Remembered<QChar> digits;
Remembered<int> heights;

}  // namespace

void forget() {
    advances.clear();
    digits.clear();
    heights.clear();
}

double advance(const QFont& font, const QString& text) {
    return advances.get(keyOf(font, text),
                        [&] { return QFontMetricsF(font).horizontalAdvance(text); });
}

QChar widestDigit(const QFont& font) {
    return digits.get(keyOf(font, QString()), [&] {
        const QFontMetricsF metrics(font);
        QChar widest = QLatin1Char('0');
        for (char digit = '1'; digit <= '9'; ++digit) {
            if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest)) {
                widest = QLatin1Char(digit);
            }
        }
        return widest;
    });
}

int boundingHeight(const QFont& font, const QString& text) {
    return heights.get(keyOf(font, text),
                       [&] { return QFontMetrics(font).boundingRect(text).height(); });
}

}  // namespace screens::measured
