// SPDX-License-Identifier: MIT
#pragma once

#include "server/DatabaseTurn.h"

namespace backend {

class PostgresConnection;
class PostgresDatabase;

// One request's transaction on a pooled PostgreSQL connection, rolled back unless committed; the
// connection goes back to the pool when the turn ends. PostgreSQL syncs each commit (several at once
// when they coincide), so a commit that succeeded is on disk.
class PostgresTurn : public DatabaseTurn {
public:
    explicit PostgresTurn(PostgresDatabase& database);
    ~PostgresTurn() override;
    PostgresTurn(const PostgresTurn&) = delete;
    PostgresTurn& operator=(const PostgresTurn&) = delete;

    bool Begun() const override { return open; }
    StatementCursor* Prepare(std::string_view sql) override;
    bool Commit() override;
    std::string LastError() const override;

private:
    PostgresDatabase& database;
    PostgresConnection* connection;
    bool open = false;
};

} // namespace backend
