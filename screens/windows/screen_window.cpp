// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen_window.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDirIterator>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <utility>

#include "name_label.h"
#include "script_faces.h"
#include "visible_focus.h"

namespace screens {

namespace {

// Every window carries the game's icon, in each size the resources hold (the list is
// in screens/CMakeLists.txt).
const QIcon& gameIcon() {
    static const QIcon icon = [] {
        QIcon sizes;
        QDirIterator files(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            // ":/icons/64x64/apps/…png": the size is in the folder's name, so no file is
            // opened to learn it.
            const QString path = files.next();
            const int size =
                path.section(QLatin1Char('/'), 2, 2).section(QLatin1Char('x'), 0, 0).toInt();
            sizes.addFile(path, QSize(size, size));
        }
        return sizes;
    }();
    return icon;
}

// A screen reader knows each of the game's windows as a window (a frame), so that its
// title key (Orca's Insert+keypad Enter) reads the caption; a plain top-level widget
// is a nameless filler to it.
QAccessibleInterface* windowInterface(const QString&, QObject* object) {
    if (auto* window = qobject_cast<ScreenWindow*>(object)) {
        return new QAccessibleWidget(window, QAccessible::Window);
    }
    return nullptr;
}

// A held key repeats as a release and a press that carry the same time, or times a
// millisecond apart. The window system marks such a pair as a repeat only when it sees
// the press waiting behind the release; on a busy machine the press can come a moment
// later and pass for a fresh one. The last release each key made is kept, so such a
// press is known all the same.
//
// Where a screen reader listens to the keyboard, the accessibility bridge holds each key
// press back, asks the screen reader whether it takes it, and then posts a copy of it,
// without its time. This filter, kept after the bridge's and so called before it,
// judges each press as the window system sent it; a copy takes the judgement of the
// first press of its key still waiting for one, as copies come in the order of their
// presses.
//
// A key that repeated is let go when its last release has no press after it: the active
// game window then hears of it (ScreenWindow::heldKeyLetGo).
class HeldKeys final : public QObject {
public:
    static HeldKeys& instance() {
        static HeldKeys* keys = [] {
            auto* made = new HeldKeys(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(made);
            return made;
        }();
        return *keys;
    }

    // Puts this filter first again: the accessibility bridge installs its own as it
    // connects to the screen reader, which may be after the first window was built, and
    // a filter installed later is called earlier. Done as each game window becomes the
    // active one, before any key reaches it.
    void comeFirst() { QCoreApplication::instance()->installEventFilter(this); }

    // Whether a key press, or its shortcut override, now reaching a game window is a
    // repeat, as judged when it passed this filter; or a release, as the window system
    // marked it.
    bool repeats(const QKeyEvent* key) {
        if (key->type() == QEvent::KeyRelease) {
            // Whether a press of the same time follows is not known yet: only the window
            // system's own mark tells. A button pressed down once is let up once.
            return key->isAutoRepeat();
        }
        const Decision& decided = key->type() == QEvent::KeyPress ? press_ : override_;
        if (decided.event != key) {
            return byTime(key);
        }
        if (key->type() == QEvent::KeyPress && key->timestamp() != 0) {
            forget(key->key(), key->timestamp());  // it came itself: no copy will follow
        }
        return decided.repeat;
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->timestamp() != 0) {
                lastKey_ = key->key();
                lastTime_ = key->timestamp();
            }
            if (press_.key == key->key()) {
                press_.open = false;
            }
            if (heldKey_ == key->key()) {
                letGo_.start();
            }
        } else if (type == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (passedOn(receiver, event)) {
                return false;  // judged as it reached the window
            }
            bool repeat = byTime(key);
            if (key->timestamp() != 0) {
                judge(key->key(), key->timestamp(), repeat);
            } else if (const auto judged = waiting(key->key()); judged != judged_.end()) {
                repeat = repeat || judged->repeat;
                judged_.erase(judged);
            }
            press_ = {event, receiver, key->key(), true, key->timestamp() == 0, repeat};
            heldKey_ = repeat ? key->key() : 0;
            letGo_.stop();
        } else if (type == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // A press from the window system is asked about before it is delivered, by its
            // time. A copy is asked about as it is passed on from the window, where it was
            // judged, or before it is delivered to its control: the judgement it has, or
            // will take.
            bool repeat = byTime(key);
            if (key->timestamp() == 0) {
                if (press_.open && press_.key == key->key() && press_.copy) {
                    repeat = repeat || press_.repeat;
                } else if (const auto judged = waiting(key->key()); judged != judged_.end()) {
                    repeat = repeat || judged->repeat;
                }
            }
            override_ = {event, receiver, key->key(), false, false, repeat};
        }
        return false;
    }

private:
    explicit HeldKeys(QObject* parent) : QObject(parent) {
        // Repeats come some 30 to 40 times a second; a release with none after it for
        // longer than that is the last.
        letGo_.setSingleShot(true);
        letGo_.setInterval(150);
        connect(&letGo_, &QTimer::timeout, this, [this] {
            const int key = std::exchange(heldKey_, 0);
            if (auto* window = qobject_cast<ScreenWindow*>(QApplication::activeWindow())) {
                window->heldKeyLetGo(key);
            }
        });
    }

    struct Judged {
        int key;
        quint64 time;
        bool repeat;
    };
    struct Decision {
        const QEvent* event = nullptr;
        const QObject* receiver = nullptr;  // where it was judged
        int key = 0;
        bool open = false;  // a press whose release has not come yet
        bool copy = false;  // posted by the bridge, without its time
        bool repeat = false;
    };

    // A key from the window system reaches the window first, then the same event is
    // passed on to the control with the focus.
    bool passedOn(const QObject* receiver, const QEvent* event) const {
        if (event != press_.event || receiver == press_.receiver || !receiver->isWidgetType()) {
            return false;
        }
        const QWidget* window = static_cast<const QWidget*>(receiver)->window();
        return window->windowHandle() == press_.receiver;
    }

    bool byTime(const QKeyEvent* key) const {
        // The window system stamps a repeat's release and press together, or a millisecond
        // apart when it is busy; no finger lets a key up and presses it again so soon.
        constexpr quint64 kRepeatWithinMs = 8;
        return key->isAutoRepeat() ||
               (key->timestamp() != 0 && key->key() == lastKey_ && key->timestamp() >= lastTime_ &&
                key->timestamp() - lastTime_ <= kRepeatWithinMs);
    }

    void judge(int key, quint64 time, bool repeat) {
        // A press that reached its control itself, or that the screen reader kept, leaves
        // no copy to wait for: what is seconds old is let go.
        constexpr quint64 kCopyWithinMs = 5000;
        while (!judged_.empty() && judged_.front().time + kCopyWithinMs < time) {
            judged_.pop_front();
        }
        judged_.push_back({key, time, repeat});
    }

    void forget(int key, quint64 time) {
        const auto judged = std::find_if(judged_.begin(), judged_.end(), [&](const Judged& j) {
            return j.key == key && j.time == time;
        });
        if (judged != judged_.end()) {
            judged_.erase(judged);
        }
    }

    std::deque<Judged>::iterator waiting(int key) {
        return std::find_if(judged_.begin(), judged_.end(),
                            [key](const Judged& j) { return j.key == key; });
    }

    int lastKey_ = 0;
    quint64 lastTime_ = 0;
    std::deque<Judged> judged_;  // presses judged here whose copy may yet come
    Decision press_;             // the latest press to pass, and its judgement
    Decision override_;          // the same for its shortcut override
    int heldKey_ = 0;            // the key whose repeats are coming, if any
    QTimer letGo_;
};

bool heldKeyRepeats(const QKeyEvent* key) {
    return HeldKeys::instance().repeats(key);
}

}  // namespace

ScreenWindow::ScreenWindow(const char* name, QSize clientSize)
    : QWidget(nullptr, Qt::Window), design_(new DesignLayout(this, clientSize)) {
    // Installed with the first window: one installed before the application exists is
    // passed over.
    static const bool installed = (QAccessible::installFactory(windowInterface), true);
    (void)installed;
    HeldKeys::instance();
    setObjectName(QString::fromLatin1(name));
    markGameWindow(this);
    // The language's face before any control is built: each text is shaped in the face
    // it is drawn in, and no face is set up that is never drawn.
    followScriptFaces(this);
    resize(clientSize);
}

namespace {

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

void ScreenWindow::layOut() {
    design_->activate();
}

void ScreenWindow::setDefaultButton(QPushButton* button) {
    button->setDefault(true);
    defaultButton_ = button;
    // The focused button takes Enter and Space itself.
    button->installEventFilter(this);
}

bool ScreenWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == defaultButton_ &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (heldKeyRepeats(key) && (isEnter(key) || key->key() == Qt::Key_Space)) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool ScreenWindow::event(QEvent* event) {
    // A repeat of a held key never reaches a shortcut of the window (the buttons'
    // access keys, Alt+N and Alt+S): taken here, it goes on as a plain key press that
    // nothing uses.
    if (event->type() == QEvent::ShortcutOverride &&
        heldKeyRepeats(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::WindowActivate) {
        HeldKeys::instance().comeFirst();
    }
    // On a screen of another pixel ratio, each text's ink falls differently. Qt says so
    // while it is still applying the move that brought the window there, which would
    // undo a new size set now: the window is laid out again once the move is done.
    if (event->type() == QEvent::ScreenChangeInternal) {
        QMetaObject::invokeMethod(
            this, [this] { design_->relayOut(); }, Qt::QueuedConnection);
    }
    return QWidget::event(event);
}

void ScreenWindow::keyPressEvent(QKeyEvent* event) {
    // Enter and Return reach the window once the focused control has passed them on,
    // and after the accessibility bridge has seen them, as in Qt's own dialogs: a
    // screen reader's own keys (keypad Enter is Orca's "where am I") are the screen
    // reader's, and never press a button behind its back.
    const bool plain = event->modifiers() == Qt::NoModifier ||
                       (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
    if (isEnter(event) && plain && defaultButton_) {
        if (!heldKeyRepeats(event) && defaultButton_->isVisible() && defaultButton_->isEnabled()) {
            defaultButton_->click();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void ScreenWindow::paintEvent(QPaintEvent* event) {
    if (!iconAsked_) {
        // Decoding the icon's sizes and handing them to the window system costs about a
        // millisecond; the window is on screen first and gets its icon a moment later.
        iconAsked_ = true;
        QMetaObject::invokeMethod(
            this, [this] { setWindowIcon(gameIcon()); }, Qt::QueuedConnection);
    }
    QWidget::paintEvent(event);
}

void ScreenWindow::place(QWidget* control, QStringList alternates, DesignLayout::Texts texts) {
    if (auto* label = qobject_cast<NameLabel*>(control)) {
        label->setShowsTypedText(texts == DesignLayout::Texts::Changing);
    }
    design_->place(control, control->geometry(), std::move(alternates), texts);
}

void ScreenWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange ||
        event->type() == QEvent::StyleChange) {
        design_->relayOut();
    }
    QWidget::changeEvent(event);
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
    if (closedNotice_) {
        std::exchange(closedNotice_, nullptr)();
    }
}

}  // namespace screens
