// SPDX-License-Identifier: MIT
#pragma once

#include "server/DatabaseTurn.h"

#include <mutex>

namespace backend {

class SqliteDatabase;

// One request's turn at the SQLite file: holds the connection's lock, joins the open batch (see
// SqliteDatabase) and works inside a savepoint of its own, rolled back on destruction unless committed.
class SqliteTurn : public DatabaseTurn {
public:
    explicit SqliteTurn(SqliteDatabase& database);
    ~SqliteTurn() override;
    SqliteTurn(const SqliteTurn&) = delete;
    SqliteTurn& operator=(const SqliteTurn&) = delete;

    bool Begun() const override { return open; }
    StatementCursor* Prepare(std::string_view sql) override;
    bool Commit() override;
    std::string LastError() const override;

private:
    // Waits for the lock, counted among the waiting meanwhile.
    static std::unique_lock<std::mutex> TakeTurn(SqliteDatabase& database);
    // Lets go of the lock, committing the batch when this turn is the one to.
    void EndTurn();

    SqliteDatabase& database;
    std::unique_lock<std::mutex> hold;
    bool open = false;
};

} // namespace backend
