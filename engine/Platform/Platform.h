// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Result.h"

#include <string>
#include <string_view>

namespace engine {

// Calls into the running platform: the application's identity, external links and quitting.
class Platform {
public:
    // major.minor.patch, from the build's project version.
    static std::string ApplicationVersion();
    // The running platform's identifier, as configuration records name it ("Linux").
    static std::string Identifier();

    // Opens an http or https address in the desktop's browser. Any other scheme, a malformed address or
    // one with blanks or control characters is refused. The address reaches `xdg-open` as one argument
    // of an argument vector, never through a shell. Success means the opener was started.
    static Status OpenUrl(std::string_view url);
    static bool IsOpenableUrl(std::string_view url);

    // Asks the application loop to end after the current frame; the loop reads quitRequested().
    static void Quit();
    static bool quitRequested();
};

} // namespace engine
