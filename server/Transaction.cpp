// SPDX-License-Identifier: MIT
#include "server/Transaction.h"

#include "server/Database.h"

#include "engine/Core/Log.h"

namespace backend {

Transaction::Transaction(Database& owner) : database(owner), hold(owner.lock)
{
    // IMMEDIATE takes the write lock at once, so an admin command in another process waits its turn
    // instead of failing half-way through a request.
    open = database.Execute("BEGIN IMMEDIATE");
    healthy = open;
}

Transaction::~Transaction()
{
    if (open) {
        database.Execute("ROLLBACK");
    }
}

Statement Transaction::Prepare(std::string_view sql)
{
    return Statement(*this, healthy ? database.Prepared(sql) : nullptr);
}

bool Transaction::Commit()
{
    if (!open || !healthy) {
        return false;
    }
    if (!database.Execute("COMMIT")) {
        healthy = false;
        return false;
    }
    open = false;
    return true;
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
