// SPDX-License-Identifier: MIT
#include "server/PostgresConnection.h"

#include "base/Log.h"

#include <libpq-fe.h>

#include <optional>

namespace backend {
namespace {

// Our statements mark their parameters ?N (SQLite's spelling); PostgreSQL's is $N. No statement of
// ours has a question mark anywhere else.
std::string Translated(std::string_view sql, int& parameters)
{
    std::string text;
    parameters = 0;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        if (sql[i] != '?') {
            text += sql[i];
            continue;
        }
        // "a = ?1 OR b = ?2 OR c = ?1" becomes "a = $1 OR b = $2 OR c = $1" with parameters 2: the
        // highest number counts, not the number of marks.
        text += '$';
        int number = 0;
        while (i + 1 < sql.size() && sql[i + 1] >= '0' && sql[i + 1] <= '9') {
            number = number * 10 + (sql[++i] - '0');
            text += sql[i];
        }
        parameters = std::max(parameters, number);
    }
    return text;
}

} // namespace

// Takes ownership of the open connection; the destructor closes it.
PostgresConnection::PostgresConnection(pg_conn* open) : connection(open)
{
    // libpq prints the server's notices ("already exists, skipping") on stderr; none is worth a line.
    PQsetNoticeProcessor(
        connection, [](void*, const char*) {}, nullptr);
}

PostgresConnection::~PostgresConnection()
{
    // The cursors hold the raw connection pointer, so they go before it is closed.
    statements.clear();
    PQfinish(connection);
}

bool PostgresConnection::Execute(std::string_view sql)
{
    // The copy supplies the NUL that libpq needs and a string_view does not promise. A null result
    // reads as a fatal error, so it ends up as false.
    PGresult* result = PQexec(connection, std::string(sql).c_str());
    bool done = PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
    PQclear(result);
    return done;
}

std::optional<std::string> PostgresConnection::Command(std::string_view sql)
{
    PGresult* result = PQexec(connection, std::string(sql).c_str());
    std::optional<std::string> tag;
    if (PQresultStatus(result) == PGRES_COMMAND_OK) {
        tag = PQcmdStatus(result);
    }
    PQclear(result);
    return tag;
}

std::optional<std::string> PostgresConnection::Value(std::string_view sql)
{
    PGresult* result = PQexec(connection, std::string(sql).c_str());
    std::optional<std::string> value;
    // An SQL NULL in the first column comes back as an empty string, not as none.
    if (PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) > 0 && PQnfields(result) > 0) {
        value = PQgetvalue(result, 0, 0);
    }
    PQclear(result);
    return value;
}

// The map owns the cursor, and the pointer stays good until EnsureOpen reconnects or this object
// dies. The same text yields the same cursor, bindings and result included, so two uses of it
// cannot overlap.
PostgresCursor* PostgresConnection::Prepared(std::string_view sql)
{
    std::string key(sql);
    if (auto found = statements.find(key); found != statements.end()) {
        return found->second.get();
    }
    int parameters = 0;
    std::string text = Translated(sql, parameters);
    // The size is a sufficient source of unique names, since entries are only added or all cleared
    // together before a reconnect. A failed prepare adds no entry, and its name is used again.
    std::string name = "s" + std::to_string(statements.size() + 1);
    // No parameter types are given, so the server infers them from the statement.
    PGresult* prepared = PQprepare(connection, name.c_str(), text.c_str(), parameters, nullptr);
    bool ok = PQresultStatus(prepared) == PGRES_COMMAND_OK;
    PQclear(prepared);
    if (!ok) {
        engine::Log::Error("PostgresConnection: cannot prepare a statement: {}", LastError());
        return nullptr;
    }
    auto cursor = std::make_unique<PostgresCursor>(connection, std::move(name), parameters);
    PostgresCursor* kept = cursor.get();
    statements.emplace(std::move(key), std::move(cursor));
    return kept;
}

bool PostgresConnection::EnsureOpen()
{
    // This is libpq's last known state and sends nothing, so a connection that died unnoticed
    // still passes here and fails at its next command.
    if (PQstatus(connection) == CONNECTION_OK) {
        return true;
    }
    // Prepared statements belong to the server session. After the reset a kept cursor would name a
    // statement that the new session does not have.
    statements.clear();
    PQreset(connection);
    PQsetNoticeProcessor(
        connection, [](void*, const char*) {}, nullptr);
    if (PQstatus(connection) != CONNECTION_OK) {
        engine::Log::Error("PostgresConnection: the database cannot be reached: {}", LastError());
        return false;
    }
    return true;
}

std::string PostgresConnection::LastError() const
{
    std::string message = PQerrorMessage(connection);
    while (!message.empty() && message.back() == '\n') {
        message.pop_back();
    }
    return message;
}

} // namespace backend
