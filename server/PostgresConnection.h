// SPDX-License-Identifier: MIT
#pragma once

#include "server/PostgresCursor.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct pg_conn;

namespace backend {

// One open connection to the PostgreSQL server with the statements prepared on it, keyed by their text.
// Used by one PostgresTurn at a time; owned by PostgresDatabase's pool.
class PostgresConnection {
public:
    explicit PostgresConnection(pg_conn* connection);
    ~PostgresConnection();
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    // Runs statements without parameters; false (with LastError) when one fails.
    bool Execute(std::string_view sql);
    // The command's tag ("COMMIT", "ROLLBACK" …), or none when it fails.
    std::optional<std::string> Command(std::string_view sql);
    // The single value the query answers, or none when it fails or answers no row.
    std::optional<std::string> Value(std::string_view sql);
    // The text's statement, prepared at its first use with ?1, ?2 … written as $1, $2 …
    PostgresCursor* Prepared(std::string_view sql);
    // A connection that broke (the server restarted, the network failed) is opened again, losing its
    // prepared statements; false when that fails.
    bool EnsureOpen();
    std::string LastError() const;

private:
    pg_conn* connection;
    std::unordered_map<std::string, std::unique_ptr<PostgresCursor>> statements;
};

} // namespace backend
