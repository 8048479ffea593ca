// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

class StatementCursor;
class Transaction;

// One prepared statement of a transaction, with its parameters bound by position (1 first). Every value
// reaches SQL as a bound parameter, never as statement text. Reset when destroyed, so the
// store's cached statement can be used again.
class Statement {
public:
    // A null cursor (one that could not be prepared) marks the transaction failed.
    Statement(Transaction& transaction, StatementCursor* cursor);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, std::span<const unsigned char> blob);
    Statement& BindNull(int index);

    // True while a row is ready; false when done or failed (the failure is recorded in the transaction).
    bool Step();
    // Steps to the end; false when it failed.
    bool Run();

    std::string Text(int column) const;
    std::int64_t Integer(int column) const;
    std::vector<unsigned char> Blob(int column) const;
    bool IsNull(int column) const;

private:
    Transaction& transaction;
    StatementCursor* cursor;
};

} // namespace backend
