// SPDX-License-Identifier: MIT
#include "server/Database.h"

#include "engine/Core/Log.h"

#include <sqlite3.h>

#include <system_error>

namespace backend {
namespace {

// user_version 1. E-mails compare without ASCII case, so one address cannot hold two accounts.
// Tokens, codes and guest identifiers are kept only as digests.
constexpr std::string_view schema = R"sql(
CREATE TABLE IF NOT EXISTS users (
    id INTEGER PRIMARY KEY,
    type TEXT NOT NULL,
    status TEXT NOT NULL,
    nickname TEXT NOT NULL,
    avatar TEXT NOT NULL,
    email TEXT UNIQUE COLLATE NOCASE,
    password_hash TEXT,
    identifier_digest BLOB UNIQUE
);
CREATE TABLE IF NOT EXISTS tokens (
    digest BLOB PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS tokens_by_user ON tokens(user_id);
CREATE TABLE IF NOT EXISTS codes (
    user_id INTEGER PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,
    digest BLOB NOT NULL,
    purpose TEXT NOT NULL,
    expires_ms INTEGER NOT NULL,
    tries_left INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS codes_by_digest ON codes(digest);
CREATE TABLE IF NOT EXISTS achievements (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    value INTEGER NOT NULL,
    UNIQUE (user_id, name)
);
CREATE TABLE IF NOT EXISTS records (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    type TEXT NOT NULL,
    data TEXT NOT NULL,
    UNIQUE (user_id, name, type)
);
PRAGMA user_version = 1;
)sql";

} // namespace

engine::Result<std::unique_ptr<Database>> Database::Open(const std::filesystem::path& file)
{
    using Opened = engine::Result<std::unique_ptr<Database>>;
    std::error_code error;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
    }
    sqlite3* connection = nullptr;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &connection, flags, nullptr) != SQLITE_OK) {
        std::string reason = connection != nullptr ? sqlite3_errmsg(connection) : "out of memory";
        sqlite3_close(connection);
        return Opened::Fail("cannot open " + file.string() + ": " + reason);
    }
    std::unique_ptr<Database> database(new Database(connection));
    // An admin command may hold the file for a moment while the server runs; wait rather than fail.
    sqlite3_busy_timeout(connection, 5000);
    // NORMAL is crash-safe under WAL: a power cut may lose the newest commits, never corrupt the file.
    if (!database->Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;") ||
        !database->Execute(schema)) {
        return Opened::Fail("cannot prepare " + file.string() + ": " + database->LastError());
    }
    return Opened::Ok(std::move(database));
}

Database::Database(sqlite3* openConnection) : connection(openConnection) {}

Database::~Database()
{
    for (auto& [sql, statement] : statements) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(connection);
}

bool Database::Execute(std::string_view sql)
{
    char* message = nullptr;
    if (sqlite3_exec(connection, std::string(sql).c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        engine::Log::Error("Database: {}", message != nullptr ? message : "statement failed");
        sqlite3_free(message);
        return false;
    }
    return true;
}

sqlite3_stmt* Database::Prepared(std::string_view sql)
{
    std::string key(sql);
    if (auto found = statements.find(key); found != statements.end()) {
        return found->second;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(connection, key.c_str(), static_cast<int>(key.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement, nullptr) != SQLITE_OK) {
        engine::Log::Error("Database: cannot prepare a statement: {}", sqlite3_errmsg(connection));
        return nullptr;
    }
    statements.emplace(std::move(key), statement);
    return statement;
}

std::string Database::LastError() const
{
    return sqlite3_errmsg(connection);
}

} // namespace backend
