// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QPointer>
#include <functional>
#include <utility>
#include <vector>

namespace screens {

// The one instance of a screen for the whole run, in one of three states: not built,
// hidden or shown. Any use builds the screen first (hidden) and runs its creation step;
// when the player closes it, it runs its close step and is destroyed, and the next use
// builds it afresh.
template <class Screen>
class ScreenSlot {
public:
    using Factory = std::function<Screen*()>;
    explicit ScreenSlot(Factory build) : build_(std::move(build)) {}
    ScreenSlot(const ScreenSlot&) = delete;
    ScreenSlot& operator=(const ScreenSlot&) = delete;

    // Screens still standing at the end of the run go without their close steps.
    ~ScreenSlot() {
        delete spare_;
        delete screen_;
        for (const QPointer<Screen>& closed : closing_) {
            delete closed.data();
        }
    }

    // The screen, built (and left hidden) if it does not exist yet.
    Screen& use() {
        if (!screen_) {
            screen_ = spare_ ? std::exchange(spare_, nullptr) : build_();
            screen_->setClosedNotice([this] { forget(); });
            screen_->Form_Load();
            // Laid out for what the creation step put in it, a typed name among them.
            screen_->layOut();
        }
        return *screen_;
    }

    // Builds the screen ahead of its first use, hidden and not yet loaded, so that its
    // first use costs only its creation step and its layout. The screen does not exist
    // until then (it has no sides, no figures). A screen already built is left alone.
    //
    // A screen reader hears nothing of it as it is built: one that asked about its
    // controls then would keep them as hidden ones, and find none of them once the
    // screen is shown. It learns of them when they show.
    void prepare() {
        if (!screen_ && !spare_) {
            const QAccessible::UpdateHandler told =
                QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
            spare_ = build_();
            QAccessible::installUpdateHandler(told);
        }
    }

    // Modeless: the caller goes on at once and every shown screen stays usable.
    void show() {
        Screen& screen = use();
        screen.show();
        screen.raise();
        screen.activateWindow();
    }

    void hide() {
        if (screen_) {
            screen_->hide();
        }
    }

    // Closes the screen exactly as the player would: its close step runs, it is
    // destroyed. A screen that does not exist stays that way.
    void close() {
        if (screen_) {
            screen_->close();
        }
    }

    bool exists() const { return screen_ != nullptr; }
    // The screen if it exists, without building it.
    Screen* ifExists() const { return screen_; }

private:
    // The closing window is still inside its close event: it is deleted once the event
    // loop gets back to it, or at the end of the run, whichever comes first.
    void forget() {
        screen_->deleteLater();
        std::erase_if(closing_, [](const QPointer<Screen>& p) { return p.isNull(); });
        closing_.emplace_back(screen_);
        screen_ = nullptr;
    }

    Factory build_;
    Screen* screen_ = nullptr;
    Screen* spare_ = nullptr;  // built by prepare, waiting for its first use
    std::vector<QPointer<Screen>> closing_;
};

}  // namespace screens
