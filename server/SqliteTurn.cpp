// SPDX-License-Identifier: MIT
#include "server/SqliteTurn.h"

#include "server/SqliteDatabase.h"

namespace backend {

std::unique_lock<std::mutex> SqliteTurn::TakeTurn(SqliteDatabase& database)
{
    ++database.waiting;
    std::unique_lock<std::mutex> hold(database.lock);
    --database.waiting;
    return hold;
}

SqliteTurn::SqliteTurn(SqliteDatabase& owner) : database(owner), hold(TakeTurn(owner))
{
    // The batch's transaction is IMMEDIATE: it takes the write lock at once, so an admin command in
    // another process waits its turn instead of failing half-way through a request.
    open = database.JoinBatch() && database.Run("SAVEPOINT request");
}

SqliteTurn::~SqliteTurn()
{
    if (open) {
        database.Run("ROLLBACK TO request");
        database.Run("RELEASE request");
    }
    if (hold.owns_lock()) {
        EndTurn();
    }
}

void SqliteTurn::EndTurn()
{
    std::shared_ptr<SqliteDatabase::Batch> committed = database.EndTurn();
    hold.unlock();
    if (committed) {
        database.MakeDurable(committed);
    }
}

StatementCursor* SqliteTurn::Prepare(std::string_view sql)
{
    return open ? database.Prepared(sql) : nullptr;
}

bool SqliteTurn::Commit()
{
    if (!open) {
        return false;
    }
    open = false;
    if (!database.Run("RELEASE request")) {
        database.Run("ROLLBACK TO request");
        database.Run("RELEASE request");
        EndTurn();
        return false;
    }
    std::shared_ptr<SqliteDatabase::Batch> mine = database.batch;
    EndTurn();
    mine->outcome.wait(SqliteDatabase::Batch::Pending);
    return mine->outcome.load() == SqliteDatabase::Batch::Durable;
}

std::string SqliteTurn::LastError() const
{
    return database.LastError();
}

} // namespace backend
