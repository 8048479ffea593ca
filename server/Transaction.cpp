// SPDX-License-Identifier: MIT
#include "server/Transaction.h"

#include "server/Database.h"

#include "base/Log.h"

namespace backend {

std::unique_lock<std::mutex> Transaction::TakeTurn(Database& database)
{
    ++database.waiting;
    std::unique_lock<std::mutex> hold(database.lock);
    --database.waiting;
    return hold;
}

Transaction::Transaction(Database& owner) : database(owner), hold(TakeTurn(owner))
{
    // The batch's transaction is IMMEDIATE: it takes the write lock at once, so an admin command in
    // another process waits its turn instead of failing half-way through a request.
    open = database.JoinBatch() && database.Run("SAVEPOINT request");
    healthy = open;
}

Transaction::~Transaction()
{
    if (open) {
        database.Run("ROLLBACK TO request");
        database.Run("RELEASE request");
    }
    if (hold.owns_lock()) {
        std::shared_ptr<Database::Batch> committed = database.EndTurn();
        hold.unlock();
        if (committed) {
            database.MakeDurable(committed);
        }
    }
}

Statement Transaction::Prepare(std::string_view sql)
{
    return Statement(*this, healthy && open ? database.Prepared(sql) : nullptr);
}

bool Transaction::Commit()
{
    if (!open || !healthy) {
        return false;
    }
    open = false;
    if (!database.Run("RELEASE request")) {
        healthy = false;
        database.Run("ROLLBACK TO request");
        database.Run("RELEASE request");
        return false;
    }
    std::shared_ptr<Database::Batch> mine = database.batch;
    std::shared_ptr<Database::Batch> committed = database.EndTurn();
    hold.unlock();
    if (committed) {
        database.MakeDurable(committed);
    }
    mine->outcome.wait(Database::Batch::Pending);
    healthy = mine->outcome.load() == Database::Batch::Durable;
    return healthy;
}

Envelope Transaction::Refuse(Refusal refusal) const
{
    return Envelope::Refuse(healthy ? refusal : Refusal::Server);
}

Envelope Transaction::RefuseKeeping(Refusal refusal)
{
    Commit();
    return Refuse(refusal);
}

Envelope Transaction::Finish(Envelope reply)
{
    return Commit() ? std::move(reply) : Envelope::Refuse(Refusal::Server);
}

void Transaction::MarkFailed(std::string_view what)
{
    if (healthy) {
        engine::Log::Error("Transaction: a statement failed ({}): {}", what, database.LastError());
    }
    healthy = false;
}

} // namespace backend
