// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>
#include <QWidget>
#include <functional>

#include "text_fit.h"

namespace screens {

// A top-level window of the game. Its screen slot builds it, runs its creation step
// once, and forgets it the moment the player closes it.
class ScreenWindow : public QWidget {
    Q_OBJECT
public:
    ScreenWindow(const char* name, QSize clientSize);

    // Creation step, run once right after the controls are built.
    virtual void Form_Load() {}

    // Places the controls for the desktop's font and the layout direction, so that
    // every text shows whole (see TextFit), in the language's face for its script (see
    // script_faces.h). The slot runs it once the window is built.
    void layOut();
    const TextFit& textFit() const { return textFit_; }

    // Set by the slot that owns the window: called when the window closes, after its
    // close step, so that the next use builds it afresh.
    void setClosedNotice(std::function<void()> notice) { closedNotice_ = std::move(notice); }

protected:
    // Close step, run when the window is closed.
    virtual void Form_Unload() {}

    // Enter and Return press this button from any control of the window that does not
    // take them itself. (A plain top-level widget has no default button of its own; a
    // dialog would also close on Escape.)
    // A key held down presses it once: the keyboard's repeats of Enter, Space and its
    // access key are passed over, while separate presses, however quick, each count.
    void setDefaultButton(QPushButton* button);
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Runs the handler for each press of the button while this window is shown. A press
    // queued before the window was hidden or closed reaches nothing: the player no
    // longer sees the window it was meant for.
    template <class Window>
    void onPress(QPushButton* button, void (Window::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] {
            if (isVisible()) {
                (static_cast<Window*>(this)->*handler)();
            }
        });
    }

    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A new desktop font, or a new layout direction, places the controls afresh.
    void changeEvent(QEvent* event) override;

    // Every control whose texts must show whole; each window adds its controls, and the
    // slot that builds it lays it out.
    TextFit textFit_{this};

private:
    std::function<void()> closedNotice_;
    QPushButton* defaultButton_ = nullptr;
    bool iconAsked_ = false;
};

}  // namespace screens
