// SPDX-License-Identifier: MIT
#include "server/Statement.h"

#include "server/Transaction.h"

#include <sqlite3.h>

namespace backend {

Statement::Statement(Transaction& owner, sqlite3_stmt* prepared) : transaction(owner), statement(prepared)
{
    if (statement == nullptr) {
        transaction.MarkFailed("prepare");
    }
}

Statement::~Statement()
{
    if (statement != nullptr) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
}

Statement& Statement::Bind(int index, std::string_view text)
{
    if (statement != nullptr &&
        sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK) {
        transaction.MarkFailed("bind");
    }
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t value)
{
    if (statement != nullptr && sqlite3_bind_int64(statement, index, value) != SQLITE_OK) {
        transaction.MarkFailed("bind");
    }
    return *this;
}

Statement& Statement::Bind(int index, std::span<const unsigned char> blob)
{
    if (statement != nullptr && sqlite3_bind_blob64(statement, index, blob.data(), blob.size(), SQLITE_TRANSIENT) != SQLITE_OK) {
        transaction.MarkFailed("bind");
    }
    return *this;
}

Statement& Statement::BindNull(int index)
{
    if (statement != nullptr && sqlite3_bind_null(statement, index) != SQLITE_OK) {
        transaction.MarkFailed("bind");
    }
    return *this;
}

bool Statement::Step()
{
    if (statement == nullptr || !transaction.ok()) {
        return false;
    }
    int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result != SQLITE_DONE) {
        transaction.MarkFailed(sqlite3_errstr(result));
    }
    return false;
}

bool Statement::Run()
{
    while (Step()) {
    }
    return transaction.ok();
}

std::string Statement::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                           : std::string();
}

std::int64_t Statement::Integer(int column) const
{
    return sqlite3_column_int64(statement, column);
}

std::vector<unsigned char> Statement::Blob(int column) const
{
    const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, column));
    auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
    return bytes != nullptr ? std::vector<unsigned char>(bytes, bytes + size) : std::vector<unsigned char>();
}

bool Statement::IsNull(int column) const
{
    return sqlite3_column_type(statement, column) == SQLITE_NULL;
}

} // namespace backend
