// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop_colours.h"

#include <QApplication>

#include "contrast.h"
#include "visible_focus.h"

namespace screens {

namespace {

// A theme's colours, by the names GTK 3 gives them (its @define-color).
struct ThemeColours {
    const char* background;          // theme_bg_color: windows and buttons
    const char* foreground;          // theme_fg_color: their texts
    const char* base;                // theme_base_color: text fields and lists
    const char* text;                // theme_text_color: their texts
    const char* selectedBackground;  // theme_selected_bg_color
    const char* selectedForeground;  // theme_selected_fg_color
    const char* insensitive;         // insensitive_fg_color: a disabled control's text
    const char* borders;             // borders: the controls' outlines
};

// As Debian 12's GTK 3 (3.24.38) ships them, built into libgtk-3.so.0 as resources:
// /org/gtk/libgtk/theme/HighContrast/gtk-contained.css (HighContrast),
// .../HighContrast/gtk-contained-inverse.css (HighContrastInverse) and
// .../Adwaita/gtk-contained-dark.css (Adwaita-dark); `gresource extract
// /usr/lib/x86_64-linux-gnu/libgtk-3.so.0 PATH` prints each. The backdrop colours GTK
// gives an unfocused window are not taken: the setup window stays open beside the match,
// and its texts must read as well as the active window's.
constexpr ThemeColours kHighContrast = {"#fdfdfc", "#272c2e", "#ffffff", "#000000",
                                        "#1b6acb", "#ffffff", "#929495", "#877b6e"};
constexpr ThemeColours kHighContrastInverse = {"#303030", "#f3f3f1", "#2d2d2d", "#ffffff",
                                               "#0f3b71", "#ffffff", "#919191", "#686868"};
constexpr ThemeColours kAdwaitaDark = {"#353535", "#eeeeec", "#2d2d2d", "#ffffff",
                                       "#15539e", "#ffffff", "#919190", "#1b1b1b"};

// How much more than a text needs a selection's colour is made to stand out from its
// text, so that the text still reads 7:1 under Fusion's focus rectangle.
constexpr double kShadingMargin = 2.5;

QColor colour(const char* name) {
    return QColor::fromString(QLatin1String(name));
}

QPalette paletteOf(const ThemeColours& theme, bool highContrast) {
    const QColor background = colour(theme.background);
    QColor selected = colour(theme.selectedBackground);
    const QColor selectedText = colour(theme.selectedForeground);
    if (highContrast) {
        // HighContrast's selection, white on its blue, stands out 5.5:1; a text in high
        // contrast must reach 7:1, so the blue goes as much darker as that takes, with
        // room for the focus rectangle Fusion lays over the current entry of an open
        // list: a shading of the selection's colour, an eighth opaque, over its text too.
        selected = standOut(selected, selectedText, kEnhancedTextContrast + kShadingMargin);
    }
    // The shades the palette derives from the button colour, then the theme's own roles.
    QPalette palette(background, background);
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Window, background},
        {QPalette::WindowText, colour(theme.foreground)},
        {QPalette::Button, background},
        {QPalette::ButtonText, colour(theme.foreground)},
        {QPalette::Base, colour(theme.base)},
        {QPalette::AlternateBase, background},
        {QPalette::Text, colour(theme.text)},
        {QPalette::Highlight, selected},
        {QPalette::HighlightedText, selectedText},
        {QPalette::Link, selected},
        {QPalette::Dark, colour(theme.borders)},
        {QPalette::PlaceholderText, colour(theme.insensitive)}};
    for (const auto& [role, value] : roles) {
        palette.setColor(QPalette::Active, role, value);
        palette.setColor(QPalette::Inactive, role, value);
        palette.setColor(QPalette::Disabled, role, value);
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Disabled, role, colour(theme.insensitive));
    }
    return palette;
}

}  // namespace

std::optional<QPalette> desktopPalette(const runtime::Appearance& asked, const QPalette& platform) {
    if (asked.highContrast) {
        return paletteOf(asked.dark ? kHighContrastInverse : kHighContrast, true);
    }
    const bool platformDark =
        luminance(platform.color(QPalette::Active, QPalette::Window).rgb()) <= kMiddleLuminance;
    if (asked.dark && !platformDark) {
        return paletteOf(kAdwaitaDark, false);
    }
    return std::nullopt;
}

DesktopColours::DesktopColours(runtime::DesktopAppearance& desktop) : desktop_(desktop) {
    connect(&desktop_, &runtime::DesktopAppearance::changed, this, &DesktopColours::follow);
    follow();
}

DesktopColours::~DesktopColours() {
    VisibleFocusStyle::setHighContrast(false);
    if (before_ && qApp) {
        QApplication::setPalette(*before_);
    }
}

void DesktopColours::follow() {
    const runtime::Appearance asked = desktop_.asked();
    const QPalette platform = before_.value_or(QApplication::palette());
    const std::optional<QPalette> palette = desktopPalette(asked, platform);
    VisibleFocusStyle::setHighContrast(palette && asked.highContrast);
    if (palette) {
        if (!before_) {
            before_ = platform;
        }
        QApplication::setPalette(*palette);
    } else if (before_) {
        QApplication::setPalette(*std::exchange(before_, std::nullopt));
    }
}

}  // namespace screens
