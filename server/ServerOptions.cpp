// SPDX-License-Identifier: MIT
#include "server/ServerOptions.h"

#include "engine/Core/Paths.h"

#include <charconv>
#include <string_view>

#ifndef PIBO_VERSION
#define PIBO_VERSION "0.0.0"
#endif

namespace backend {
namespace {

std::optional<long> ParseNumber(std::string_view text)
{
    long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// major.minor.patch, three non-negative integers, as the game reads it.
bool IsVersion(std::string_view text)
{
    int parts = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t point = text.find('.', start);
        std::string_view part = text.substr(start, point == std::string_view::npos ? std::string_view::npos : point - start);
        std::optional<long> number = ParseNumber(part);
        if (!number || *number < 0 || part.front() == '-') {
            return false;
        }
        ++parts;
        if (point == std::string_view::npos) {
            break;
        }
        start = point + 1;
    }
    return parts == 3;
}

} // namespace

const char* ServerOptions::Usage()
{
    return "usage: pibo-backend [--port P] [--data FILE] [--outbox FILE] [--server-version X.Y.Z]\n"
           "                    [--status Active|Inactive] [--code-lifetime SECONDS] [--password-cost test]\n"
           "       pibo-backend --set-status EMAIL Active|Unvalidated|Banned|Deleted [--data FILE]\n"
           "  --port 0 picks a free port; the chosen one is printed on stdout.\n"
           "  --password-cost test makes password hashes cheap, for test runs only.\n";
}

engine::Result<ServerOptions> ServerOptions::Parse(int argc, const char* const* argv)
{
    using Parsed = engine::Result<ServerOptions>;
    ServerOptions options;
    options.data = engine::Paths::DataDirectory() / "backend.sqlite";
    options.outbox = engine::Paths::DataDirectory() / "outbox.txt";
    options.version = PIBO_VERSION;

    for (int i = 1; i < argc; ++i) {
        std::string_view option = argv[i];
        if (option == "--help" || option == "-h") {
            options.help = true;
            continue;
        }
        if (i + 1 >= argc) {
            return Parsed::Fail((option.starts_with("--") ? "missing value for " : "unknown argument ") +
                                std::string(option));
        }
        std::string_view value = argv[++i];
        if (option == "--port") {
            std::optional<long> port = ParseNumber(value);
            if (!port || *port < 0 || *port > 65535) {
                return Parsed::Fail("--port needs a number from 0 to 65535");
            }
            options.port = static_cast<int>(*port);
        } else if (option == "--data") {
            options.data = value;
        } else if (option == "--outbox") {
            options.outbox = value;
        } else if (option == "--server-version") {
            if (!IsVersion(value)) {
                return Parsed::Fail("--server-version needs major.minor.patch");
            }
            options.version = value;
        } else if (option == "--status") {
            if (value != "Active" && value != "Inactive") {
                return Parsed::Fail("--status needs Active or Inactive");
            }
            options.active = value == "Active";
        } else if (option == "--code-lifetime") {
            std::optional<long> seconds = ParseNumber(value);
            if (!seconds || *seconds < 1) {
                return Parsed::Fail("--code-lifetime needs a whole number of seconds, at least 1");
            }
            options.codeLifetime = std::chrono::seconds(*seconds);
        } else if (option == "--password-cost") {
            if (value != "test") {
                return Parsed::Fail("--password-cost takes only test");
            }
            options.passwordCost = PasswordHasher::Cost::Minimum;
        } else if (option == "--set-status") {
            if (i + 1 >= argc) {
                return Parsed::Fail("--set-status needs an e-mail and a status");
            }
            std::optional<UserStatus> status = ParseUserStatus(argv[++i]);
            if (!status) {
                return Parsed::Fail("--set-status needs Active, Unvalidated, Banned or Deleted");
            }
            options.setStatus = StatusChange{std::string(value), *status};
        } else {
            return Parsed::Fail("unknown option " + std::string(option));
        }
    }
    return Parsed::Ok(std::move(options));
}

} // namespace backend
