// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class QWidget;

namespace runtime {

// Tells screen readers a short piece of news (an over's result, a new innings, the
// result), whatever has the focus, without drawing anything: the window's empty,
// hidden notification child is given the text and reported shown, which screen
// readers speak as a notification. The news is told once the window has painted what
// led to it, and once the window is the active one. Does nothing while no assistive
// tool is listening.
void announce(QWidget* window, const QString& text);

// News whose words are made only when they are first wanted: when a screen reader asks
// for the notification's text, or a test's handler hears it. An over's press hands over
// what its board shows and goes on to paint it; the sentence costs nothing where no
// screen reader reads it.
using News = std::function<QString()>;
void announce(QWidget* window, News news);

// News whose first words (essentials) must survive a quick next press: a screen reader
// drops news it has not yet said when newer news comes, and a key press cuts what it is
// saying. When the window's next news comes within kCarryMs of this being told, the
// essentials are told again at its head.
void announce(QWidget* window, News news, News essentials);
constexpr qint64 kCarryMs = 4000;

// The clock the announcer tells "just told" by, in milliseconds that never go back;
// tests set their own. Returns the clock it replaces; an empty one brings back the
// steady clock.
using Clock = std::function<qint64()>;
Clock setAnnouncementClock(Clock clock);

// Whether announce() is heard by anything now: an assistive tool, or a test's handler.
bool announcing();

// Tests hear the game's announcements through this: while a handler is set,
// announce() calls it instead. Returns the handler it replaces; an empty one brings
// back the real announcements.
using AnnouncementHandler = std::function<void(QWidget* window, const QString& text)>;
AnnouncementHandler setAnnouncementHandler(AnnouncementHandler handler);

}  // namespace runtime
