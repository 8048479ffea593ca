// SPDX-License-Identifier: MIT
#include "server/PostgresTurn.h"

#include "server/PostgresConnection.h"
#include "server/PostgresDatabase.h"

#include "base/Log.h"

namespace backend {

PostgresTurn::PostgresTurn(PostgresDatabase& owner) : database(owner), connection(owner.Take())
{
    open = connection->EnsureOpen() && connection->Execute("BEGIN");
}

PostgresTurn::~PostgresTurn()
{
    if (open) {
        connection->Execute("ROLLBACK");
    }
    database.Give(connection);
}

StatementCursor* PostgresTurn::Prepare(std::string_view sql)
{
    return open ? connection->Prepared(sql) : nullptr;
}

bool PostgresTurn::Commit()
{
    if (!open) {
        return false;
    }
    open = false;
    // A transaction that met an error answers COMMIT with a rollback: only the tag tells them apart.
    std::optional<std::string> tag = connection->Command("COMMIT");
    if (tag != "COMMIT") {
        engine::Log::Error("PostgresTurn: the commit failed: {}", tag ? *tag : connection->LastError());
        return false;
    }
    return true;
}

std::string PostgresTurn::LastError() const
{
    return connection->LastError();
}

} // namespace backend
