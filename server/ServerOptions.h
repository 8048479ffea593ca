// SPDX-License-Identifier: MIT
#pragma once

#include "server/PasswordHasher.h"
#include "server/User.h"

#include "base/Result.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace backend {

// The command line of pibo-backend. Defaults: port 8787, a SQLite data file and the outbox in the player's
// data directory (where tools/play puts them), this build's version, status Active, codes valid 15 minutes,
// tokens ending after 30 days unused.
struct ServerOptions {
    struct StatusChange {
        std::string email;
        UserStatus status;
    };

    int port = 8787;
    // Where the data is: "sqlite:FILE" or "postgresql://…" (see Database).
    std::string database;
    // The SQLite file of the database, empty for PostgreSQL.
    std::filesystem::path data;
    // The key of the keyed digests: beside a SQLite file, or in the data directory for PostgreSQL.
    std::filesystem::path key;
    std::filesystem::path outbox;
    // The default places may be made on first start; a folder named on the command line must exist.
    bool dataIsDefault = true;
    bool keyIsDefault = true;
    bool outboxIsDefault = true;
    std::string version;
    bool active = true;
    std::chrono::milliseconds codeLifetime = std::chrono::minutes(15);
    std::chrono::milliseconds tokenLifetime = std::chrono::hours(24 * 30);
    PasswordHasher::Cost passwordCost = PasswordHasher::Cost::Interactive;
    // The admin command: change one account's status in the data file and exit without listening.
    std::optional<StatusChange> setStatus;
    bool help = false;

    static engine::Result<ServerOptions> Parse(int argc, const char* const* argv);
    // Every option with its meaning, as --help prints it.
    static std::string Usage();
};

} // namespace backend
