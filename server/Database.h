// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"

#include <filesystem>
#include <memory>
#include "server/WalSync.h"

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

class Transaction;

// The server's SQLite file (WAL journal): accounts, tokens, codes, achievements and records. One
// connection, reached only through a Transaction, which holds the lock for its whole turn, so requests
// for one user never interleave and a refused or failed request leaves no half-written row.
//
// Group commit: requests that queue for the lock share one SQLite transaction (a batch), each inside a
// savepoint of its own, and the batch is committed by whoever ends a turn when no request is waiting
// (or when the batch is full). A request that commits is answered only once its batch is committed and
// synced to disk (WalSync), so an answered write survives a crash or a power cut.
class Database {
public:
    static engine::Result<std::unique_ptr<Database>> Open(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

private:
    friend class Transaction;
    Database(sqlite3* connection, const std::filesystem::path& file);

    // Brings a new or older file to the current schema.
    engine::Status Migrate();
    bool Execute(std::string_view sql);
    // Runs a statement without parameters from the prepared cache.
    bool Run(std::string_view sql);
    // Statements are prepared once and kept, keyed by their text; the caller holds the lock.
    sqlite3_stmt* Prepared(std::string_view sql);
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

    sqlite3* connection;
    std::mutex lock;
    // Requests queued for the lock; when none is, nobody else will end a turn to commit the batch.
    std::atomic<int> waiting{0};
    std::shared_ptr<Batch> batch;
    std::unique_ptr<WalSync> durable;
    std::unordered_map<std::string, sqlite3_stmt*> statements;
};

} // namespace backend
