// SPDX-License-Identifier: MIT
#include "server/Transaction.h"

#include "server/Database.h"
#include "server/DatabaseTurn.h"

#include "base/Log.h"

namespace backend {

// Two flags steer the calls here: open lasts until the one commit attempt, healthy until a begin,
// statement or commit fails. With either down, Prepare gives a statement built on nullptr and
// Commit returns false without reaching the turn.
Transaction::Transaction(Database& database) : turn(database.Turn())
{
    open = turn->Begun();
    healthy = open;
}

// Defined where DatabaseTurn.h is included, since deleting the turn needs the complete type.
Transaction::~Transaction() = default;

Statement Transaction::Prepare(std::string_view sql)
{
    return Statement(*this, healthy && open ? turn->Prepare(sql) : nullptr);
}

bool Transaction::Commit()
{
    if (!open || !healthy) {
        return false;
    }
    open = false;
    healthy = turn->Commit();
    return healthy;
}

Envelope Transaction::Refuse(Refusal refusal) const
{
    return Envelope::Refuse(healthy ? refusal : Refusal::Server);
}

Envelope Transaction::RefuseKeeping(Refusal refusal)
{
    // A failed commit clears healthy, so the Refuse below then answers the server error.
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
        engine::Log::Error("Transaction: a statement failed ({}): {}", what, turn->LastError());
    }
    healthy = false;
}

} // namespace backend
