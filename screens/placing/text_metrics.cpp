// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_metrics.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QSet>
#include <iterator>

namespace screens::measured {

namespace {

// Qt keeps one set of faces for every font of a size, so the answers are kept by size.
double sizeOf(const QFont& font) {
    return font.pointSizeF() > 0 ? font.pointSizeF() : -double(font.pixelSize());
}

template <class Value>
class Remembered {
public:
    void clear() { values_.clear(); }
    void clear(double size) { values_.remove(size); }

    // Forgets the answers at `size` but those `kept` says to keep.
    template <class Keep>
    void keepOnly(double size, Keep kept) {
        QHash<Asked, Value>& ofSize = values_[size];
        for (auto it = ofSize.begin(); it != ofSize.end();) {
            it = kept(*it) ? std::next(it) : ofSize.erase(it);
        }
    }

    template <class Measure>
    Value get(const QFont& font, const QString& text, Measure measure, bool* asked = nullptr) {
        QHash<Asked, Value>& ofSize = values_[sizeOf(font)];
        const Asked key{font, text};
        const auto known = ofSize.constFind(key);
        if (known != ofSize.constEnd()) {
            return *known;
        }
        const Value value = measure();
        ofSize.insert(key, value);
        if (asked) {
            *asked = true;
        }
        return value;
    }

private:
    QHash<double, QHash<Asked, Value>> values_;
};

// A text's advance, and whether its glyphs had been boxed at that size when it was
// measured: Qt's answer for boxed glyphs stays as it is, whatever is boxed after them.
struct Advance {
    double value;
    bool settled;
};

Remembered<Advance> advances;
QHash<double, QSet<Asked>> boxedTexts;  // by size, the texts whose glyphs were boxed
Remembered<QChar> digits;
Remembered<int> heights;

// The glyphs of `text` were just boxed in `font`: every advance measured at its size
// before they were may be answered otherwise now, but not one measured after.
void boxedGlyphs(const QFont& font, const QString& text) {
    const double size = sizeOf(font);
    advances.keepOnly(size, [](const Advance& advance) { return advance.settled; });
    boxedTexts[size].insert({font, text});
    digits.clear(size);
}

}  // namespace

size_t qHash(const Asked& asked, size_t seed) noexcept {
    return qHashMulti(seed, asked.font, asked.text, asked.at, asked.how);
}

void forget() {
    advances.clear();
    boxedTexts.clear();
    digits.clear();
    heights.clear();
}

void forgetAt(const QFont& drawn) {
    const double size = sizeOf(drawn);
    advances.clear(size);
    boxedTexts.remove(size);
    digits.clear(size);
    heights.clear(size);
}

void boxedAt(const QFont& drawn, const QString& text) {
    boxedGlyphs(drawn, text);
    heights.clear(sizeOf(drawn));
}

double advance(const QFont& font, const QString& text) {
    return advances
        .get(font, text,
             [&] {
                 return Advance{QFontMetricsF(font).horizontalAdvance(text),
                                boxedTexts.value(sizeOf(font)).contains({font, text})};
             })
        .value;
}

QChar widestDigit(const QFont& font) {
    return digits.get(font, QString(), [&] {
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
    bool asked = false;
    const int height = heights.get(
        font, text, [&] { return QFontMetrics(font).boundingRect(text).height(); }, &asked);
    if (asked) {
        // Asking for a text's box may change the advances Qt gives its glyphs.
        boxedGlyphs(font, text);
    }
    return height;
}

}  // namespace screens::measured
