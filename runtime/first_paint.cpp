// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "first_paint.h"

#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace runtime {

namespace {

class FirstPaintReport final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Queued, so it runs once this paint, the children's and the flush are done.
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::fputs("first paint\n", stdout);
                    std::fflush(stdout);
                    std::_Exit(EXIT_SUCCESS);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

void reportFirstPaintIfAsked(QWidget* window) {
    if (qEnvironmentVariableIsSet("QUILLABY_REPORT_FIRST_PAINT")) {
        window->installEventFilter(new FirstPaintReport(window));
    }
}

}  // namespace runtime
