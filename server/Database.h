// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"

#include <memory>
#include <string>
#include <string_view>

namespace backend {

class DatabaseTurn;

// Where the accounts, tokens, codes, limits, achievements and records live: a SQLite file on this
// machine (SqliteDatabase) or a PostgreSQL server that several pibo-backends share (PostgresDatabase).
// Both hold the same tables and run the same statements; the routes reach either only through a
// Transaction. Safe to use from every worker thread.
class Database {
public:
    // "sqlite:FILE" or "postgresql://…" (also "postgres://…"); the schema is made or brought up to date.
    static engine::Result<std::unique_ptr<Database>> Open(std::string_view url);
    // The file of a "sqlite:" address; empty for any other.
    static std::string SqliteFile(std::string_view url);

    virtual ~Database() = default;

    // Waits until the store can take one more request and begins its transaction.
    virtual std::unique_ptr<DatabaseTurn> Turn() = 0;
    // Where the data is, for the log: never a password.
    virtual std::string Describe() const = 0;
};

} // namespace backend
