// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace backend {

class StatementCursor;

// One request's use of a store: an open transaction of its own (or a part of one that it shares), given
// back when destroyed, which rolls back whatever was not committed. Owned by the Transaction that asked.
class DatabaseTurn {
public:
    virtual ~DatabaseTurn() = default;

    // False when the store could not begin the transaction; nothing can be run then.
    virtual bool Begun() const = 0;
    // The statement for this text, prepared once per connection and kept; null when it cannot be
    // prepared. Parameters are written ?1, ?2 … in the text. Valid until the next Prepare of the same
    // text and only during the turn.
    virtual StatementCursor* Prepare(std::string_view sql) = 0;
    // Keeps what was written; returns once it is durable, false when it could not be kept. Ends the turn.
    virtual bool Commit() = 0;
    virtual std::string LastError() const = 0;
};

} // namespace backend
