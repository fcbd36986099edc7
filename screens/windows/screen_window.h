// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>
#include <QWidget>
#include <functional>

#include "design_layout.h"

namespace screens {

// A top-level window of the game. Its screen slot builds it, runs its creation step
// once, and forgets it the moment the player closes it.
class ScreenWindow : public QWidget {
    Q_OBJECT
public:
    ScreenWindow(const char* name, QSize clientSize);

    // Creation step, run once right after the controls are built.
    virtual void Form_Load() {}

    // Places the controls for the desktop's font, the pixel ratio and the layout
    // direction, so that every text shows whole (see DesignLayout). The slot runs it once
    // the window is built; Qt runs it again whenever any of those changes.
    void layOut();
    const DesignLayout& design() const { return *design_; }

    // Set by the slot that owns the window: called when the window closes, after its
    // close step, so that the next use builds it afresh.
    void setClosedNotice(std::function<void()> notice) { closedNotice_ = std::move(notice); }

    // Called when a key held down (its repeats passed over) is let go while this window
    // is the active one.
    virtual void heldKeyLetGo(int /*key*/) {}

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

    // Puts a control of the window in its layout, at the place it was built at (the
    // window's design), with the texts it may show besides its own (see
    // DesignLayout::place). Every control of a window is placed.
    void place(QWidget* control, QStringList alternates = {},
               DesignLayout::Texts texts = DesignLayout::Texts::Known);
    // Controls of the window that stand in one column: they move across together.
    void keepInColumn(std::initializer_list<const QWidget*> controls) {
        design_->keepInColumn(controls);
    }

    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A new desktop font, style or layout direction, or another screen, places the
    // controls afresh.
    void changeEvent(QEvent* event) override;

private:
    DesignLayout* design_;
    std::function<void()> closedNotice_;
    QPushButton* defaultButton_ = nullptr;
    bool iconAsked_ = false;
};

}  // namespace screens
