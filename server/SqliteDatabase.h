// SPDX-License-Identifier: MIT
#pragma once

#include "server/Database.h"
#include "server/SqliteCursor.h"
#include "server/WalSync.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;

namespace backend {

class SqliteTurn;

// The store in one SQLite file (WAL journal), the default. One connection, taken by one SqliteTurn at a
// time for its whole turn, so requests never interleave and a refused or failed request leaves no
// half-written row.
//
// Group commit: requests that queue for the connection share one SQLite transaction (a batch), each
// inside a savepoint of its own, and the batch is committed by whoever ends a turn when no request is
// waiting (or when the batch is full). A request that commits is answered only once its batch is
// committed and synced to disk (WalSync), so an answered write survives a crash or a power cut.
class SqliteDatabase : public Database {
public:
    static engine::Result<std::unique_ptr<Database>> Open(const std::filesystem::path& file);
    ~SqliteDatabase() override;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    std::unique_ptr<DatabaseTurn> Turn() override;
    std::string Describe() const override;

private:
    friend class SqliteTurn;
    SqliteDatabase(sqlite3* connection, std::filesystem::path file);

    // Brings a new or older file to the current schema.
    engine::Status Migrate();
    bool Execute(std::string_view sql);
    // Runs a statement without parameters from the prepared cache.
    bool Run(std::string_view sql);
    // Statements are prepared once and kept, keyed by their text; the caller holds the lock.
    SqliteCursor* Prepared(std::string_view sql);
    std::string LastError() const;

    // Its members wait on the outcome itself, so waking them queues them for no lock.
    struct Batch {
        enum Outcome { Pending, Durable, Failed };
        int turns = 0;
        std::uint64_t commit = 0;
        std::atomic<int> outcome{Pending};
    };

    // Opens a batch when none is open; false when SQLite cannot begin one.
    bool JoinBatch();
    // Called at the end of every turn, the lock held: commits the open batch when nobody waits for the
    // lock or it is full, and notices a batch that SQLite rolled back by itself after an error. Returns
    // the batch this turn committed, which the caller must pass to MakeDurable once it let go of the lock.
    std::shared_ptr<Batch> EndTurn();
    // Outside the lock: syncs the committed batch to disk and lets its members go.
    void MakeDurable(const std::shared_ptr<Batch>& committed);
    void Fail(const std::shared_ptr<Batch>& failed);

    std::filesystem::path file;
    sqlite3* connection;
    std::mutex lock;
    // Requests queued for the lock; when none is, nobody else will end a turn to commit the batch.
    std::atomic<int> waiting{0};
    std::shared_ptr<Batch> batch;
    std::unique_ptr<WalSync> durable;
    std::unordered_map<std::string, std::unique_ptr<SqliteCursor>> statements;
};

} // namespace backend
