// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// What was asked of the desktop: the platforms Qt was told to use (QT_QPA_PLATFORM,
// empty for its own choice) and the displays the session names.
struct DisplayRequest {
    std::string_view platform;
    std::string_view waylandDisplay;
    std::string_view xDisplay;
};

// The one sentence a player reads when no display could be opened: which one was
// tried and why it failed, from what Qt said while it tried each platform.
std::string displayFailure(const DisplayRequest& request, const std::vector<std::string>& qtSaid);

}  // namespace app
