// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "end_program.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "message_box.h"

namespace runtime {

namespace {
EndProgramHook& hook() {
    static EndProgramHook current;
    return current;
}
}  // namespace

void endProgram() {
    if (hook()) {
        hook()();
        return;
    }
    // Hidden windows take no more input, and leaving the event loop ends the run; the
    // screens are then destroyed without their close steps.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    QCoreApplication::exit(0);
}

EndProgramHook setEndProgramHook(EndProgramHook replacement) {
    return std::exchange(hook(), std::move(replacement));
}

void runTimeError(const QString& what) {
    const QString report = QStringLiteral("Run-time error: %1").arg(what);
    std::fprintf(stderr, "quillaby: %s\n", report.toLocal8Bit().constData());
    std::fflush(stderr);
    messageBox(nullptr, report);
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace runtime
