// SPDX-License-Identifier: MIT
#include "server/SqliteCursor.h"

#include <sqlite3.h>

namespace backend {

SqliteCursor::SqliteCursor(sqlite3_stmt* prepared) : statement(prepared)
{
}

SqliteCursor::~SqliteCursor()
{
    sqlite3_finalize(statement);
}

bool SqliteCursor::Bind(int index, std::string_view text)
{
    lastResult =
        sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    return lastResult == SQLITE_OK;
}

bool SqliteCursor::Bind(int index, std::int64_t value)
{
    lastResult = sqlite3_bind_int64(statement, index, value);
    return lastResult == SQLITE_OK;
}

bool SqliteCursor::Bind(int index, std::span<const unsigned char> blob)
{
    lastResult = sqlite3_bind_blob64(statement, index, blob.data(), blob.size(), SQLITE_TRANSIENT);
    return lastResult == SQLITE_OK;
}

bool SqliteCursor::BindNull(int index)
{
    lastResult = sqlite3_bind_null(statement, index);
    return lastResult == SQLITE_OK;
}

StatementCursor::StepResult SqliteCursor::Step()
{
    lastResult = sqlite3_step(statement);
    if (lastResult == SQLITE_ROW) {
        return StepResult::Row;
    }
    return lastResult == SQLITE_DONE ? StepResult::Done : StepResult::Failed;
}

std::string SqliteCursor::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr
               ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
               : std::string();
}

std::int64_t SqliteCursor::Integer(int column) const
{
    return sqlite3_column_int64(statement, column);
}

std::vector<unsigned char> SqliteCursor::Blob(int column) const
{
    const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, column));
    auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
    return bytes != nullptr ? std::vector<unsigned char>(bytes, bytes + size) : std::vector<unsigned char>();
}

bool SqliteCursor::IsNull(int column) const
{
    return sqlite3_column_type(statement, column) == SQLITE_NULL;
}

void SqliteCursor::Reset()
{
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

std::string SqliteCursor::Error() const
{
    return sqlite3_errstr(lastResult);
}

} // namespace backend
