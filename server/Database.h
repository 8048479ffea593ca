// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Result.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

class Transaction;

// The server's SQLite file (WAL journal): accounts, tokens, codes, achievements and records. One
// connection, reached only through a Transaction, which holds the lock for its whole life, so requests
// for one user never interleave and a refused or failed request leaves no half-written row.
class Database {
public:
    static engine::Result<std::unique_ptr<Database>> Open(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

private:
    friend class Transaction;
    explicit Database(sqlite3* connection);

    // Brings a new or older file to the current schema.
    engine::Status Migrate();
    bool Execute(std::string_view sql);
    // Statements are prepared once and kept, keyed by their text; the caller holds the lock.
    sqlite3_stmt* Prepared(std::string_view sql);
    std::string LastError() const;

    sqlite3* connection;
    std::mutex lock;
    std::unordered_map<std::string, sqlite3_stmt*> statements;
};

} // namespace backend
