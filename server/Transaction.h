// SPDX-License-Identifier: MIT
#pragma once

#include "server/Envelope.h"
#include "server/Statement.h"

#include <memory>
#include <mutex>
#include <string_view>

namespace backend {

class Database;

// One request's exclusive turn at the database: takes the lock, joins the open batch (see Database)
// and works inside a savepoint of its own, which is rolled back on destruction unless Commit succeeded.
// A failed statement marks the whole transaction failed, so it can no longer commit and its refusal
// becomes the server error.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Valid until the next Prepare of the same text, and only while this transaction lives.
    Statement Prepare(std::string_view sql);
    // Keeps what was written and returns once it is committed to disk with its batch; false when it
    // could not be. Ends the turn: nothing may be prepared afterwards.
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
    // Waits for the lock, counted among the waiting meanwhile.
    static std::unique_lock<std::mutex> TakeTurn(Database& database);

    Database& database;
    std::unique_lock<std::mutex> hold;
    bool healthy = true;
    bool open = false;
};

} // namespace backend
