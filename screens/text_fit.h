// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QStringList>
#include <vector>

class QComboBox;
class QLabel;
class QWidget;

namespace screens {

// The controls were laid out for a narrow bitmap face; the faces a desktop has today are
// wider, and its default font may be larger. A control that would cut one of the texts
// it can hold grows to the right into the free space before the next control (or the
// window's edge), never over it; only where even that cannot hold the text is its font
// made smaller. Left, top and height never change.
class TextFit {
public:
    // A label and every text it can show. In a text, "0" stands for any digit: it is
    // measured as the font's widest one, so "0000" covers every four-digit total.
    void add(QLabel* label, QStringList texts);
    // A drop-down and its entries.
    void add(QComboBox* box);

    // Sizes every control added for the fonts it has now. Run once the window holds all
    // its controls, and again when the desktop's font changes.
    void apply();

private:
    struct Control {
        QWidget* widget;
        QStringList texts;
        int tableWidth;
        QFont ownFont;
        bool hasOwnFont;
    };
    void fit(const Control& control);

    std::vector<Control> controls_;
};

// Makes a drop-down's open list as wide as its widest entry, with room for the scroll
// bar it shows when the entries outnumber its rows.
void widenOpenList(QComboBox* box);

}  // namespace screens
