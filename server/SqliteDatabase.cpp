// SPDX-License-Identifier: MIT
#include "server/SqliteDatabase.h"

#include "server/SqliteTurn.h"

#include "base/PrivateFile.h"

#include "base/Log.h"

#include <sqlite3.h>

namespace backend {
namespace {

// user_version 3. E-mails are unique without ASCII case: email_key is the address with A-Z lowered,
// made by the server. Tokens, codes and guest identifiers are kept only as digests (see SecretDigest);
// a token ends once unused for the token lifetime, counted from used_ms. The limits that every server
// must agree on (RateLimit, GuessBackoff) and the list of mails sent are kept here too.
constexpr int schemaVersion = 3;
constexpr std::string_view schema = R"sql(
CREATE TABLE users (
    id INTEGER PRIMARY KEY,
    type TEXT NOT NULL,
    status TEXT NOT NULL,
    nickname TEXT NOT NULL,
    avatar TEXT NOT NULL,
    email TEXT,
    email_key TEXT UNIQUE,
    password_hash TEXT,
    identifier_digest BLOB UNIQUE
);
CREATE TABLE tokens (
    digest BLOB PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    used_ms INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX tokens_by_user ON tokens(user_id);
CREATE TABLE codes (
    user_id INTEGER PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,
    digest BLOB NOT NULL,
    purpose TEXT NOT NULL,
    expires_ms INTEGER NOT NULL,
    tries_left INTEGER NOT NULL
);
CREATE INDEX codes_by_digest ON codes(digest);
CREATE TABLE achievements (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    value INTEGER NOT NULL,
    UNIQUE (user_id, name)
);
CREATE TABLE records (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    type TEXT NOT NULL,
    data TEXT NOT NULL,
    UNIQUE (user_id, name, type)
);
CREATE TABLE meta (
    name TEXT PRIMARY KEY,
    value BLOB NOT NULL
);
)sql";

// Shared by a new file and the step from version 2.
constexpr std::string_view limitsSchema = R"sql(
CREATE TABLE limit_keys (
    name TEXT NOT NULL,
    key TEXT NOT NULL,
    PRIMARY KEY (name, key)
);
CREATE TABLE limit_uses (
    name TEXT NOT NULL,
    key TEXT NOT NULL,
    at_ms INTEGER NOT NULL
);
CREATE INDEX limit_uses_by_key ON limit_uses(name, key, at_ms);
CREATE TABLE guess_addresses (
    address TEXT PRIMARY KEY,
    misses INTEGER NOT NULL,
    last_ms INTEGER NOT NULL,
    wait_until_ms INTEGER NOT NULL
);
CREATE TABLE guess_pool (
    id INTEGER PRIMARY KEY,
    tries_milli INTEGER NOT NULL,
    refilled_ms INTEGER NOT NULL
);
CREATE TABLE mails (
    id INTEGER PRIMARY KEY,
    address TEXT NOT NULL,
    purpose TEXT NOT NULL,
    sent_ms INTEGER NOT NULL
);
)sql";

// From version 1: tokens learn when they were last used (now, for the ones already handed out), and the
// live codes go, since they were digested without the key (the game asks for a new code). Guest
// identifiers are moved to the keyed digest one by one as their guests sign in.
constexpr std::string_view fromVersion1 = R"sql(
ALTER TABLE tokens ADD COLUMN used_ms INTEGER NOT NULL DEFAULT 0;
UPDATE tokens SET used_ms = CAST((julianday('now') - 2440587.5) * 86400000 AS INTEGER);
DELETE FROM codes;
CREATE TABLE meta (
    name TEXT PRIMARY KEY,
    value BLOB NOT NULL
);
)sql";

// From version 2: the e-mail key (SQLite's lower() folds ASCII only, as the server does), and the
// tables of the limits and the mails. The old column keeps its NOCASE unique constraint, which agrees.
constexpr std::string_view fromVersion2 = R"sql(
ALTER TABLE users ADD COLUMN email_key TEXT;
UPDATE users SET email_key = lower(email);
CREATE UNIQUE INDEX users_by_email_key ON users(email_key);
)sql";

} // namespace

engine::Result<std::unique_ptr<Database>> SqliteDatabase::Open(const std::filesystem::path& file)
{
    using Opened = engine::Result<std::unique_ptr<Database>>;
    // SQLite would make the file (and its WAL files, which copy its mode) readable by anyone.
    if (engine::Status created = engine::PrivateFile::Create(file); !created) {
        return Opened::Fail(created.error());
    }
    sqlite3* connection = nullptr;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &connection, flags, nullptr) != SQLITE_OK) {
        std::string reason = connection != nullptr ? sqlite3_errmsg(connection) : "out of memory";
        sqlite3_close(connection);
        return Opened::Fail("cannot open " + file.string() + ": " + reason);
    }
    std::unique_ptr<SqliteDatabase> database(new SqliteDatabase(connection, file));
    // An admin command may hold the file for a moment while the server runs; wait rather than fail.
    sqlite3_busy_timeout(connection, 5000);
    // NORMAL syncs around checkpoints, never at a commit: commits are synced in groups by WalSync.
    if (!database->Execute(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;")) {
        return Opened::Fail("cannot prepare " + file.string() + ": " + database->LastError());
    }
    engine::Status ready = database->Migrate();
    if (!ready) {
        return Opened::Fail("cannot prepare " + file.string() + ": " + ready.error());
    }
    return Opened::Ok(std::move(database));
}

engine::Status SqliteDatabase::Migrate()
{
    int version = -1;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        version = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    if (version == schemaVersion) {
        return engine::Status::Ok();
    }
    if (version < 0 || version > schemaVersion) {
        return engine::Status::Fail(version < 0 ? LastError() : "it was made by a newer pibo-backend");
    }
    std::string steps = "BEGIN IMMEDIATE;\n";
    if (version == 0) {
        steps += std::string(schema) + std::string(limitsSchema);
    } else {
        steps += version == 1 ? std::string(fromVersion1) : std::string();
        steps += std::string(fromVersion2) + std::string(limitsSchema);
    }
    steps += "PRAGMA user_version = " + std::to_string(schemaVersion) + ";\nCOMMIT;";
    if (!Execute(steps)) {
        Execute("ROLLBACK");
        return engine::Status::Fail("cannot bring it to version " + std::to_string(schemaVersion));
    }
    return engine::Status::Ok();
}

std::unique_ptr<DatabaseTurn> SqliteDatabase::Turn()
{
    return std::make_unique<SqliteTurn>(*this);
}

std::string SqliteDatabase::Describe() const
{
    return "sqlite:" + file.string();
}

namespace {

// Enough to share a sync among every connection of a busy server, few enough that no turn waits long.
constexpr int turnsPerBatch = 64;

} // namespace

bool SqliteDatabase::JoinBatch()
{
    if (batch) {
        return true;
    }
    if (!Run("BEGIN IMMEDIATE")) {
        return false;
    }
    batch = std::make_shared<Batch>();
    return true;
}

std::shared_ptr<SqliteDatabase::Batch> SqliteDatabase::EndTurn()
{
    if (!batch) {
        return nullptr;
    }
    ++batch->turns;
    // Autocommit here means an I/O error or a full disk made SQLite roll the whole batch back.
    bool lost = sqlite3_get_autocommit(connection) != 0;
    if (!lost && waiting.load() != 0 && batch->turns < turnsPerBatch) {
        return nullptr;
    }
    std::shared_ptr<Batch> ended = std::move(batch);
    if (lost || !Run("COMMIT")) {
        if (sqlite3_get_autocommit(connection) == 0) {
            Run("ROLLBACK");
        }
        Fail(ended);
        return nullptr;
    }
    ended->commit = durable->Committed();
    return ended;
}

void SqliteDatabase::MakeDurable(const std::shared_ptr<Batch>& committed)
{
    committed->outcome.store(durable->Through(committed->commit) ? Batch::Durable : Batch::Failed);
    committed->outcome.notify_all();
}

void SqliteDatabase::Fail(const std::shared_ptr<Batch>& failed)
{
    failed->outcome.store(Batch::Failed);
    failed->outcome.notify_all();
}

bool SqliteDatabase::Run(std::string_view sql)
{
    SqliteCursor* statement = Prepared(sql);
    if (statement == nullptr) {
        return false;
    }
    StatementCursor::StepResult result = statement->Step();
    statement->Reset();
    if (result == StatementCursor::StepResult::Failed) {
        engine::Log::Error("SqliteDatabase: {}: {}", sql, sqlite3_errmsg(connection));
        return false;
    }
    return true;
}

SqliteDatabase::SqliteDatabase(sqlite3* openConnection, std::filesystem::path dataFile)
    : file(std::move(dataFile)), connection(openConnection), durable(std::make_unique<WalSync>(file))
{
}

SqliteDatabase::~SqliteDatabase()
{
    statements.clear();
    sqlite3_close(connection);
}

bool SqliteDatabase::Execute(std::string_view sql)
{
    char* message = nullptr;
    if (sqlite3_exec(connection, std::string(sql).c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        engine::Log::Error("SqliteDatabase: {}", message != nullptr ? message : "statement failed");
        sqlite3_free(message);
        return false;
    }
    return true;
}

SqliteCursor* SqliteDatabase::Prepared(std::string_view sql)
{
    std::string key(sql);
    if (auto found = statements.find(key); found != statements.end()) {
        return found->second.get();
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(connection, key.c_str(), static_cast<int>(key.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement, nullptr) != SQLITE_OK) {
        engine::Log::Error("SqliteDatabase: cannot prepare a statement: {}", sqlite3_errmsg(connection));
        return nullptr;
    }
    auto cursor = std::make_unique<SqliteCursor>(statement);
    SqliteCursor* kept = cursor.get();
    statements.emplace(std::move(key), std::move(cursor));
    return kept;
}

std::string SqliteDatabase::LastError() const
{
    return sqlite3_errmsg(connection);
}

} // namespace backend
