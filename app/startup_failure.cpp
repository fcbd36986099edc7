// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup_failure.h"

#include <algorithm>

namespace app {

namespace {

bool said(const std::vector<std::string>& qtSaid, std::string_view words) {
    return std::any_of(qtSaid.begin(), qtSaid.end(), [&](const std::string& message) {
        return message.find(words) != std::string::npos;
    });
}

std::string quoted(std::string_view name) {
    std::string text(1, '"');
    return text.append(name).append(1, '"');
}

}  // namespace

std::string displayFailure(const DisplayRequest& request, const std::vector<std::string>& qtSaid) {
    std::vector<std::string> reasons;
    if (request.waylandDisplay.empty() && request.xDisplay.empty()) {
        reasons.push_back("neither WAYLAND_DISPLAY nor DISPLAY is set");
    } else {
        const std::string wayland =
            quoted(request.waylandDisplay.empty() ? "wayland-0" : request.waylandDisplay);
        if (said(qtSaid, "Could not find the Qt platform plugin \"wayland\"")) {
            reasons.push_back("the Wayland display " + wayland +
                              " needs Qt's Wayland platform plugin, which is missing (install "
                              "the package qt6-wayland)");
        } else if (said(qtSaid, "Failed to create wl_display")) {
            reasons.push_back("the Wayland display " + wayland + " could not be reached");
        }
        if (said(qtSaid, "could not connect to display")) {
            reasons.push_back(request.xDisplay.empty()
                                  ? std::string("no X display is set")
                                  : "the X display " + quoted(request.xDisplay) +
                                        " could not be opened");
        }
    }
    if (reasons.empty()) {
        reasons.push_back("the platform " +
                          quoted(request.platform.empty() ? "default" : request.platform) +
                          " could not be started");
    }
    std::string sentence = "Quillaby needs a desktop session: " + reasons.front();
    for (std::size_t i = 1; i < reasons.size(); ++i) {
        sentence.append("; ").append(reasons[i]);
    }
    return sentence.append(".\n");
}

}  // namespace app
