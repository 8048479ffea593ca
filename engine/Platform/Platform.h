// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"

#include <functional>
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

    // What hands a checked address to the desktop. The default starts `xdg-open`.
    using LinkOpener = std::function<Status(const std::string& url)>;

    // Opens an http or https address in the desktop's browser. Any other scheme, a malformed address or
    // one with blanks or control characters is refused before the link opener sees it. The address
    // reaches `xdg-open` as one argument of an argument vector, never through a shell. Success means the
    // opener was started.
    static Status OpenUrl(std::string_view url);
    static bool IsOpenableUrl(std::string_view url);
    // Replaces the link opener (tests record the addresses instead of starting a browser); an empty one
    // restores the default. Main thread only.
    static void linkOpener(LinkOpener opener);
};

} // namespace engine
