// SPDX-License-Identifier: MIT
#include "engine/Platform/Platform.h"

#include "base/Log.h"

#include <cctype>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

#ifndef PIBO_VERSION
// Reports the application's identity and hands web links to the desktop. OpenUrl checks an
// address, then gives it to the opener held in one static slot, or starts xdg-open as a child
// process when that slot is empty. The version is a build-time macro, with this value used when
// the build defines none.
#define PIBO_VERSION "0.0.0"
#endif

extern char** environ;

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // tolower is undefined for negative values, which a plain char can hold, hence the cast.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

Status StartXdgOpen(const std::string& url)
{
    // The argument vector needs mutable char pointers, so both strings are local copies that live
    // until the spawn call returns.
    std::string program = "xdg-open";
    std::string address(url);
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself. A failure inside xdg-open after it has started
    // is not seen here.
    if (int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ); error != 0) {
        Log::Error("Platform: cannot start xdg-open (error {})", error);
        return Status::Fail("cannot start xdg-open");
    }
    // Reap the opener when it ends so it never lingers as a zombie; nothing waits on this.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return Status::Ok();
}

Platform::LinkOpener& CurrentLinkOpener()
{
    static Platform::LinkOpener opener;
    return opener;
}

} // namespace

std::string Platform::ApplicationVersion()
{
    return PIBO_VERSION;
}

std::string Platform::Identifier()
{
    return "Linux";
}

bool Platform::IsOpenableUrl(std::string_view url)
{
    std::size_t hostStart = 0;
    if (StartsWithNoCase(url, "https://")) {
        hostStart = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        hostStart = 7;
    } else {
        return false;
    }
    if (hostStart >= url.size() || url[hostStart] == '/') {
        return false; // no host
    }
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        // Refuses control characters, the space and DEL. Without the unsigned cast, UTF-8 bytes
        // from 0x80 up could be negative and be refused too.
        if (byte <= 0x20 || byte == 0x7f) {
            return false;
        }
    }
    return true;
}

Status Platform::OpenUrl(std::string_view url)
{
    if (!IsOpenableUrl(url)) {
        Log::Warning("Platform: refused to open an address that is not http or https");
        return Status::Fail("only http and https addresses are opened");
    }
    const std::string address(url);
    const LinkOpener& opener = CurrentLinkOpener();
    return opener ? opener(address) : StartXdgOpen(address);
}

void Platform::linkOpener(LinkOpener opener)
{
    CurrentLinkOpener() = std::move(opener);
}

} // namespace engine
