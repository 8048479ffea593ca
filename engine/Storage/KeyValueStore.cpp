// SPDX-License-Identifier: MIT
#include "engine/Storage/KeyValueStore.h"

#include "base/Log.h"
#include "base/Paths.h"
#include "base/PrivateFile.h"

#include <sqlite3.h>

namespace engine {
namespace {

// One prepared statement, finalized on every path out.
class Statement {
public:
    // A null database or SQL that cannot be prepared leaves the statement null, so callers test it
    // before binding anything.
    Statement(sqlite3* db, const char* sql)
    {
        if (db != nullptr) {
            sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        }
    }
    // Finalizing a null statement does nothing, so this needs no test.
    ~Statement() { sqlite3_finalize(statement); }
    // A copy would finalize the same statement a second time.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* get() const { return statement; }
    explicit operator bool() const { return statement != nullptr; }

private:
    sqlite3_stmt* statement = nullptr;
};

// An empty string_view may carry a null pointer, which SQLite would store as NULL instead of "".
void BindText(sqlite3_stmt* statement, int index, std::string_view text)
{
    // The length is passed because a string_view need not end in a zero. SQLITE_TRANSIENT makes
    // SQLite take its own copy, so the text only has to live through this call.
    sqlite3_bind_text(statement, index, text.data() != nullptr ? text.data() : "",
                      static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Relies on the key being parameter 1 in every statement of this store; a value, where there is
// one, is parameter 2.
void BindKey(sqlite3_stmt* statement, std::string_view key)
{
    BindText(statement, 1, key);
}

Status Execute(sqlite3* db, const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // The message is SQLite's own allocation, so it is copied before being freed. sqlite3_free
        // accepts null.
        std::string error = message != nullptr ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        return Status::Fail(error);
    }
    return Status::Ok();
}

} // namespace

Result<std::unique_ptr<KeyValueStore>> KeyValueStore::Open(const std::filesystem::path& file)
{
    // SQLite makes its files readable by everyone, and gives its -wal and -shm files the mode of the
    // main one: creating that one 0600 first keeps all three private.
    if (Status made = PrivateFile::Create(file); !made) {
        return Result<std::unique_ptr<KeyValueStore>>::Fail(made.error());
    }
    // These files can be left from an earlier run and then keep the mode they had, so they are
    // narrowed before SQLite opens them again.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code error;
        std::filesystem::path companion = file.string() + suffix;
        if (std::filesystem::exists(companion, error)) {
            std::filesystem::permissions(
                companion, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, error);
        }
    }
    sqlite3* db = nullptr;
    // FULLMUTEX has SQLite serialize calls on this connection, so threads may share it.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still gives a handle, which holds the error text and has to be
        // closed. The text is copied first, because it belongs to the connection.
        std::string reason = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return Result<std::unique_ptr<KeyValueStore>>::Fail(reason);
    }
    // A second process (or a crashed earlier one being recovered) may hold the lock for a moment.
    sqlite3_busy_timeout(db, 2000);
    // WAL keeps every committed transaction across a crash; FULL syncs the log at each commit, so a
    // write is on the disk, not just in the page cache, by the time Set returns.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                            "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value)"}) {
        // The value column has no declared type, so SQLite keeps each value in the type it was
        // bound with; the type check in Get depends on that.
        if (Status status = Execute(db, sql); !status) {
            sqlite3_close(db);
            return Result<std::unique_ptr<KeyValueStore>>::Fail(status.error());
        }
    }
    // From here on the new object owns the connection, and its destructor closes it.
    return Result<std::unique_ptr<KeyValueStore>>::Ok(
        std::unique_ptr<KeyValueStore>(new KeyValueStore(db, file)));
}

KeyValueStore& KeyValueStore::Default()
{
    // Runs once, on the first call, and C++ makes other threads wait for it to finish. If the file
    // cannot be opened, the store gets a null database: its reads then give the default values and
    // its writes fail with "store is not open", so callers need no null check.
    static std::unique_ptr<KeyValueStore> instance = [] {
        std::filesystem::path file = Paths::DataDirectory() / fileName;
        auto opened = Open(file);
        if (!opened) {
            Log::Error("KeyValueStore: cannot open {}: {}; settings will not be kept", file.string(),
                       opened.error());
            return std::unique_ptr<KeyValueStore>(new KeyValueStore(nullptr, file));
        }
        return std::move(opened).value();
    }();
    return *instance;
}

KeyValueStore::KeyValueStore(sqlite3* database, std::filesystem::path location)
    : db(database), file(std::move(location))
{
}

KeyValueStore::~KeyValueStore()
{
    // Does nothing for a null database. SQLite refuses to close a connection that still has live
    // statements; here each one is local to a method and is finalized before that method returns.
    sqlite3_close(db);
}

// Shared by the typed getters. type is the SQLite type the value must have been stored as, and
// read turns the current row into the result while the statement is still alive.
template <typename T, typename Read>
T KeyValueStore::Get(std::string_view key, int type, T defaultValue, Read&& read) const
{
    Statement statement(db, "SELECT value FROM entries WHERE key = ?1");
    if (!statement) {
        return defaultValue;
    }
    BindKey(statement.get(), key);
    // A key that is absent and a value of another type both give the default. After SetInt of 3,
    // GetFloat returns its default and not 3.0, because the column type is SQLITE_INTEGER.
    if (sqlite3_step(statement.get()) != SQLITE_ROW || sqlite3_column_type(statement.get(), 0) != type) {
        return defaultValue;
    }
    return read(statement.get());
}

bool KeyValueStore::HasKey(std::string_view key) const
{
    // Looks for the row only, whatever its type, so a key can exist while a getter of another type
    // returns its default.
    Statement statement(db, "SELECT 1 FROM entries WHERE key = ?1");
    if (!statement) {
        return false;
    }
    BindKey(statement.get(), key);
    return sqlite3_step(statement.get()) == SQLITE_ROW;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const
{
    return Get(key, SQLITE_INTEGER, defaultValue,
               [](sqlite3_stmt* statement) { return sqlite3_column_int(statement, 0); });
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const
{
    return Get(key, SQLITE_FLOAT, defaultValue, [](sqlite3_stmt* statement) {
        // SetFloat widens the float to a double, which holds every float exactly, so narrowing it
        // here gives the same number back.
        return static_cast<float>(sqlite3_column_double(statement, 0));
    });
}

std::string KeyValueStore::GetString(std::string_view key, std::string defaultValue) const
{
    return Get(key, SQLITE_TEXT, std::move(defaultValue), [](sqlite3_stmt* statement) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // The byte count comes from SQLite, so a zero byte inside the text does not cut it short.
        // It is asked for after sqlite3_column_text, so that it counts the UTF-8 form just
        // fetched.
        return std::string(text != nullptr ? text : "",
                           static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
    });
}

// Inserts the key or replaces its value, so there is one row per key and a new value may have
// another type than the old one. bindValue has to bind parameter 2; one left unbound would be
// stored as NULL.
Status KeyValueStore::Put(std::string_view key, const std::function<void(sqlite3_stmt*)>& bindValue)
{
    Statement statement(db, "INSERT INTO entries (key, value) VALUES (?1, ?2) "
                            "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    if (!statement) {
        return Status::Fail(db != nullptr ? sqlite3_errmsg(db) : "store is not open");
    }
    BindKey(statement.get(), key);
    bindValue(statement.get());
    // An insert returns no rows, so SQLITE_DONE is its success. No transaction is opened here, so
    // the step commits the write by itself.
    if (sqlite3_step(statement.get()) != SQLITE_DONE) {
        return Status::Fail(sqlite3_errmsg(db));
    }
    return Status::Ok();
}

Status KeyValueStore::SetInt(std::string_view key, int value)
{
    return Put(key, [value](sqlite3_stmt* statement) { sqlite3_bind_int(statement, 2, value); });
}

Status KeyValueStore::SetFloat(std::string_view key, float value)
{
    // SQLite stores NaN as NULL, so GetFloat then gives its default although HasKey finds the key.
    return Put(key, [value](sqlite3_stmt* statement) { sqlite3_bind_double(statement, 2, value); });
}

Status KeyValueStore::SetString(std::string_view key, std::string_view value)
{
    // The lambda holds just the view, which is enough because Put calls it before returning.
    return Put(key, [value](sqlite3_stmt* statement) { BindText(statement, 2, value); });
}

Status KeyValueStore::DeleteKey(std::string_view key)
{
    Statement statement(db, "DELETE FROM entries WHERE key = ?1");
    if (!statement) {
        return Status::Fail(db != nullptr ? sqlite3_errmsg(db) : "store is not open");
    }
    BindKey(statement.get(), key);
    // A delete that matches no row also ends in SQLITE_DONE, so removing an absent key succeeds.
    if (sqlite3_step(statement.get()) != SQLITE_DONE) {
        return Status::Fail(sqlite3_errmsg(db));
    }
    return Status::Ok();
}

} // namespace engine
