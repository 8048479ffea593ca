// SPDX-License-Identifier: MIT
#include "server/Statement.h"

#include "server/StatementCursor.h"
#include "server/Transaction.h"

namespace backend {

// Passes binds, steps and column reads to a store's cursor and records each failure in the
// transaction instead of throwing or returning it. Binds can therefore be chained unchecked: once
// one fails, Step refuses to run.
Statement::Statement(Transaction& owner, StatementCursor* prepared) : transaction(owner), cursor(prepared)
{
    if (cursor == nullptr) {
        transaction.MarkFailed("prepare");
    }
}

Statement::~Statement()
{
    // The store hands this cursor out again for the same SQL, so no old row or parameter may stay
    // in it.
    if (cursor != nullptr) {
        cursor->Reset();
    }
}

Statement& Statement::Bind(int index, std::string_view text)
{
    if (cursor != nullptr && !cursor->Bind(index, text)) {
        transaction.MarkFailed(cursor->Error());
    }
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t value)
{
    if (cursor != nullptr && !cursor->Bind(index, value)) {
        transaction.MarkFailed(cursor->Error());
    }
    return *this;
}

Statement& Statement::Bind(int index, std::span<const unsigned char> blob)
{
    if (cursor != nullptr && !cursor->Bind(index, blob)) {
        transaction.MarkFailed(cursor->Error());
    }
    return *this;
}

Statement& Statement::BindNull(int index)
{
    if (cursor != nullptr && !cursor->BindNull(index)) {
        transaction.MarkFailed(cursor->Error());
    }
    return *this;
}

bool Statement::Step()
{
    // An earlier failure, even in another statement, stops this one from running, so SQL never
    // executes with a parameter that failed to bind.
    if (cursor == nullptr || !transaction.ok()) {
        return false;
    }
    StatementCursor::StepResult result = cursor->Step();
    if (result == StatementCursor::StepResult::Failed) {
        transaction.MarkFailed(cursor->Error());
    }
    return result == StatementCursor::StepResult::Row;
}

bool Statement::Run()
{
    // Rows are discarded. Step ends the loop both when done and when failed; ok() tells the two
    // apart.
    while (Step()) {
    }
    return transaction.ok();
}

std::string Statement::Text(int column) const
{
    // The cursor is not checked for null here: read columns only after Step returned true.
    return cursor->Text(column);
}

std::int64_t Statement::Integer(int column) const
{
    return cursor->Integer(column);
}

std::vector<unsigned char> Statement::Blob(int column) const
{
    return cursor->Blob(column);
}

bool Statement::IsNull(int column) const
{
    return cursor->IsNull(column);
}

} // namespace backend
