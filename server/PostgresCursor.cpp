// SPDX-License-Identifier: MIT
#include "server/PostgresCursor.h"

#include <libpq-fe.h>

#include <charconv>

namespace backend {
namespace {

// The digit's value from 0 to 15, or -1 for any other character.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

} // namespace

// Each parameter starts without a value, and one that is never bound is sent as SQL NULL.
PostgresCursor::PostgresCursor(pg_conn* owner, std::string statementName, int parameters)
    : connection(owner), name(std::move(statementName)), values(static_cast<std::size_t>(parameters)),
      formats(static_cast<std::size_t>(parameters), 0)
{
}

PostgresCursor::~PostgresCursor()
{
    PQclear(result);
}

// Indexes count from 1, as in the SQL text. A bad index leaves the bindings alone and sets the
// error.
bool PostgresCursor::Set(int index, std::optional<std::string> value, int format)
{
    if (index < 1 || index > static_cast<int>(values.size())) {
        error = "no parameter " + std::to_string(index);
        return false;
    }
    values[static_cast<std::size_t>(index - 1)] = std::move(value);
    formats[static_cast<std::size_t>(index - 1)] = format;
    return true;
}

bool PostgresCursor::Bind(int index, std::string_view text)
{
    // A text parameter travels NUL-terminated, and PostgreSQL text cannot hold a NUL byte anyway.
    if (text.find('\0') != std::string_view::npos) {
        error = "a text holds a NUL byte";
        return false;
    }
    return Set(index, std::string(text), 0);
}

bool PostgresCursor::Bind(int index, std::int64_t value)
{
    return Set(index, std::to_string(value), 0);
}

bool PostgresCursor::Bind(int index, std::span<const unsigned char> blob)
{
    // Format 1 marks the value as binary, sent by its length, so zero bytes inside it survive. An
    // empty blob is a value of length 0, not NULL.
    return Set(index, std::string(reinterpret_cast<const char*>(blob.data()), blob.size()), 1);
}

bool PostgresCursor::BindNull(int index)
{
    return Set(index, std::nullopt, 0);
}

// Row here only means that the statement ran, even if it returned nothing; Step works out whether
// there is a row.
StatementCursor::StepResult PostgresCursor::Execute()
{
    // Set before the call, so a failed statement is not run again by further Steps; only Reset
    // allows another run.
    executed = true;
    // These point into values, which must stay unchanged until the call returns.
    std::vector<const char*> pointers;
    std::vector<int> lengths;
    for (const std::optional<std::string>& value : values) {
        pointers.push_back(value ? value->c_str() : nullptr);
        lengths.push_back(value ? static_cast<int>(value->size()) : 0);
    }
    result = PQexecPrepared(connection, name.c_str(), static_cast<int>(values.size()), pointers.data(),
                            lengths.data(), formats.data(), 0);
    ExecStatusType status = PQresultStatus(result);
    if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) {
        rows = status == PGRES_TUPLES_OK ? PQntuples(result) : 0;
        return StepResult::Row;
    }
    // libpq returns no result at all when, say, memory runs out or the command cannot be sent; the
    // reason is then on the connection.
    error = result != nullptr ? PQresultErrorMessage(result) : PQerrorMessage(connection);
    while (!error.empty() && error.back() == '\n') {
        error.pop_back();
    }
    PQclear(result);
    result = nullptr;
    return StepResult::Failed;
}

// The row starts at -1, so the first Step moves to row 0. A result of two rows gives Row, Row,
// Done, and a command without rows gives Done at once.
StatementCursor::StepResult PostgresCursor::Step()
{
    if (!executed && Execute() == StepResult::Failed) {
        return StepResult::Failed;
    }
    if (result == nullptr) {
        return StepResult::Failed;
    }
    ++row;
    return row < rows ? StepResult::Row : StepResult::Done;
}

std::string PostgresCursor::Text(int column) const
{
    // Before the first Step, after the last row and for SQL NULL the text is empty; IsNull is true
    // in those cases, but not for a text that is really empty.
    if (result == nullptr || row >= rows || PQgetisnull(result, row, column)) {
        return {};
    }
    return std::string(PQgetvalue(result, row, column),
                       static_cast<std::size_t>(PQgetlength(result, row, column)));
}

std::int64_t PostgresCursor::Integer(int column) const
{
    std::string text = Text(column);
    std::int64_t value = 0;
    // On text that is no number, or one too large, value stays 0, so NULL reads as 0 as well.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::vector<unsigned char> PostgresCursor::Blob(int column) const
{
    // Binary columns come as text in the hex form: "\x" and two digits a byte.
    std::string text = Text(column);
    std::vector<unsigned char> bytes;
    // NULL ends here with no bytes, the same answer as for an empty blob, "\x"; use IsNull to tell
    // them apart. The even length also guarantees a second digit for each step below.
    if (!text.starts_with("\\x") || text.size() % 2 != 0) {
        return bytes;
    }
    // "\x0aff" gives the bytes 10 and 255.
    for (std::size_t i = 2; i < text.size(); i += 2) {
        int high = HexDigit(text[i]);
        int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) {
            return {};
        }
        bytes.push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return bytes;
}

bool PostgresCursor::IsNull(int column) const
{
    return result == nullptr || row >= rows || PQgetisnull(result, row, column) != 0;
}

// Readies the cursor for another run of the same prepared statement, which stays on the server.
// Clearing the values keeps one use's parameters from leaking into the next, where an unbound one
// must be NULL.
void PostgresCursor::Reset()
{
    PQclear(result);
    result = nullptr;
    executed = false;
    rows = 0;
    row = -1;
    for (std::optional<std::string>& value : values) {
        value.reset();
    }
    std::fill(formats.begin(), formats.end(), 0);
    error.clear();
}

} // namespace backend
