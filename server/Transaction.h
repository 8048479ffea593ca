// SPDX-License-Identifier: MIT
#pragma once

#include "server/Envelope.h"
#include "server/Statement.h"

#include <memory>
#include <string_view>

namespace backend {

class Database;
class DatabaseTurn;

// One request's transaction at the store, whichever it is: begun when made, rolled back on destruction
// unless Commit succeeded. A failed statement marks the whole transaction failed, so it can no longer
// commit and its refusal becomes the server error.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Valid until the next Prepare of the same text, and only while this transaction lives.
    Statement Prepare(std::string_view sql);
    // Keeps what was written and returns once it is durable; false when it could not be. Ends the
    // transaction: nothing may be prepared afterwards.
    bool Commit();
    bool ok() const { return healthy; }

    // The refusal to answer with, unless a statement of this transaction failed: then the server error.
    // What the transaction wrote is rolled back.
    Envelope Refuse(Refusal refusal) const;
    // The same, but what was written is kept (a code's used try must stick although the request fails).
    Envelope RefuseKeeping(Refusal refusal);
    // Commits and answers reply, or the server error when the commit fails.
    Envelope Finish(Envelope reply);

    // Called by Statement; logs once per transaction.
    void MarkFailed(std::string_view what);

private:
    std::unique_ptr<DatabaseTurn> turn;
    bool healthy = true;
    bool open = false;
};

} // namespace backend
