// SPDX-License-Identifier: MIT
#include "server/ServerOptions.h"

#include "server/Database.h"
#include "server/DigestKeyFile.h"

#include "base/Paths.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <string_view>
#include <vector>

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
        std::string_view part =
            text.substr(start, point == std::string_view::npos ? std::string_view::npos : point - start);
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

// Option values read as text and checked here, so every message names the option and what it needs.
struct Texts {
    std::string port;
    std::string data;
    std::string database;
    std::string key;
    std::string outbox;
    std::string version;
    std::string status;
    std::string codeLifetime;
    std::string tokenLifetime;
    std::string passwordCost;
    std::vector<std::string> setStatus;
};

// Shows each option's value as its name alone: "--set-status EMAIL STATUS", not CLI11's "EMAIL x 2".
class HelpFormat : public CLI::Formatter {
public:
    std::string make_option_opts(const CLI::Option* option) const override
    {
        return option->get_type_name().empty() ? CLI::Formatter::make_option_opts(option)
                                               : " " + option->get_type_name();
    }
};

void Describe(CLI::App& app, Texts& texts)
{
    app.formatter(std::make_shared<HelpFormat>());
    app.add_option("--port", texts.port,
                   "port on 127.0.0.1 (default 8787); 0 picks a free one, printed on stdout")
        ->type_name("P");
    app.add_option("--data", texts.data,
                   "the SQLite data file (default $XDG_DATA_HOME/pibo/backend.sqlite); its folder must exist")
        ->type_name("FILE");
    app.add_option("--database", texts.database,
                   "sqlite:FILE (the default, as --data FILE) or postgresql://USER:PASSWORD@HOST:PORT/NAME, "
                   "which several servers may share")
        ->type_name("URL");
    app.add_option(
           "--key", texts.key,
           "the key file of the stored codes and guest sign-ins, made 0600 on first start (default FILE.key "
           "beside the SQLite file, $XDG_DATA_HOME/pibo/backend.key for PostgreSQL); servers sharing a "
           "database need the same key")
        ->type_name("FILE");
    app.add_option(
           "--outbox", texts.outbox,
           "where e-mails are written (default $XDG_DATA_HOME/pibo/outbox.txt); its folder must exist")
        ->type_name("FILE");
    app.add_option("--server-version", texts.version,
                   "the newest game version, sent by /status (default this build's)")
        ->type_name("X.Y.Z");
    app.add_option("--status", texts.status,
                   "Inactive makes the game show its maintenance message (default Active)")
        ->type_name("Active|Inactive");
    app.add_option("--code-lifetime", texts.codeLifetime, "how long a mailed code stays valid (default 900)")
        ->type_name("SECONDS");
    app.add_option("--token-lifetime", texts.tokenLifetime,
                   "how long a sign-in token lasts unused (default 2592000, 30 days)")
        ->type_name("SECONDS");
    app.add_option("--password-cost", texts.passwordCost,
                   "test makes password hashes cheap, for test runs only")
        ->type_name("test");
    app.add_option(
           "--set-status", texts.setStatus,
           "change one account's status (Active, Unvalidated, Banned or Deleted) in the database and exit")
        ->type_name("EMAIL STATUS")
        ->expected(2);
}

// A positive whole number of seconds, or none.
std::optional<std::chrono::milliseconds> Seconds(const std::string& text)
{
    std::optional<long> seconds = ParseNumber(text);
    if (!seconds || *seconds < 1) {
        return std::nullopt;
    }
    return std::chrono::seconds(*seconds);
}

engine::Result<ServerOptions> Check(const Texts& texts, ServerOptions options)
{
    using Parsed = engine::Result<ServerOptions>;
    if (!texts.port.empty()) {
        std::optional<long> port = ParseNumber(texts.port);
        if (!port || *port < 0 || *port > 65535) {
            return Parsed::Fail("--port needs a number from 0 to 65535");
        }
        options.port = static_cast<int>(*port);
    }
    if (!texts.data.empty() && !texts.database.empty()) {
        return Parsed::Fail("--data is short for --database sqlite:FILE: give one of them");
    }
    if (!texts.data.empty()) {
        options.database = "sqlite:" + texts.data;
    } else if (!texts.database.empty()) {
        bool postgres =
            texts.database.starts_with("postgresql://") || texts.database.starts_with("postgres://");
        if (!postgres && Database::SqliteFile(texts.database).empty()) {
            return Parsed::Fail("--database needs sqlite:FILE or postgresql://…");
        }
        options.database = texts.database;
    }
    if (!options.database.empty()) {
        options.data = Database::SqliteFile(options.database);
        options.dataIsDefault = false;
    } else {
        options.database = "sqlite:" + options.data.string();
    }
    if (!texts.key.empty()) {
        options.key = texts.key;
        options.keyIsDefault = false;
    } else if (!options.data.empty()) {
        // Beside the data file, and made wherever that is.
        options.key = DigestKeyFile::For(options.data);
        options.keyIsDefault = options.dataIsDefault;
    }
    if (!texts.outbox.empty()) {
        options.outbox = texts.outbox;
        options.outboxIsDefault = false;
    }
    if (!texts.version.empty()) {
        if (!IsVersion(texts.version)) {
            return Parsed::Fail("--server-version needs major.minor.patch");
        }
        options.version = texts.version;
    }
    if (!texts.status.empty()) {
        if (texts.status != "Active" && texts.status != "Inactive") {
            return Parsed::Fail("--status needs Active or Inactive");
        }
        options.active = texts.status == "Active";
    }
    if (!texts.codeLifetime.empty()) {
        std::optional<std::chrono::milliseconds> lifetime = Seconds(texts.codeLifetime);
        if (!lifetime) {
            return Parsed::Fail("--code-lifetime needs a whole number of seconds, at least 1");
        }
        options.codeLifetime = *lifetime;
    }
    if (!texts.tokenLifetime.empty()) {
        std::optional<std::chrono::milliseconds> lifetime = Seconds(texts.tokenLifetime);
        if (!lifetime) {
            return Parsed::Fail("--token-lifetime needs a whole number of seconds, at least 1");
        }
        options.tokenLifetime = *lifetime;
    }
    if (!texts.passwordCost.empty()) {
        if (texts.passwordCost != "test") {
            return Parsed::Fail("--password-cost takes only test");
        }
        options.passwordCost = PasswordHasher::Cost::Minimum;
    }
    if (!texts.setStatus.empty()) {
        std::optional<UserStatus> status = ParseUserStatus(texts.setStatus.back());
        if (texts.setStatus.size() != 2 || !status) {
            return Parsed::Fail("--set-status needs an e-mail and Active, Unvalidated, Banned or Deleted");
        }
        options.setStatus = ServerOptions::StatusChange{texts.setStatus.front(), *status};
    }
    return Parsed::Ok(std::move(options));
}

} // namespace

std::string ServerOptions::Usage()
{
    Texts texts;
    CLI::App app("pibo-backend: the game's backend service on 127.0.0.1.", "pibo-backend");
    Describe(app, texts);
    return app.help();
}

engine::Result<ServerOptions> ServerOptions::Parse(int argc, const char* const* argv)
{
    using Parsed = engine::Result<ServerOptions>;
    ServerOptions options;
    options.data = engine::Paths::DataDirectory() / "backend.sqlite";
    options.outbox = engine::Paths::DataDirectory() / "outbox.txt";
    options.key = engine::Paths::DataDirectory() / "backend.key";
    options.version = PIBO_VERSION;

    Texts texts;
    CLI::App app("pibo-backend", "pibo-backend");
    Describe(app, texts);
    // CLI11 reports through exceptions; they end here, as a help request or a message.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        options.help = true;
        return Parsed::Ok(std::move(options));
    } catch (const CLI::ParseError& error) {
        return Parsed::Fail(error.what());
    }
    return Check(texts, std::move(options));
}

} // namespace backend
