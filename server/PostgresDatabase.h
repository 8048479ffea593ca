// SPDX-License-Identifier: MIT
#pragma once

#include "server/Database.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct pg_conn;

namespace backend {

class PostgresConnection;
class PostgresTurn;

// The store on a PostgreSQL server, which any number of pibo-backends may share: each keeps a pool of
// connections, opened as requests need them, and a request waits for one when all are busy. Every
// request is one transaction of its own (read committed); the statements keep concurrent requests
// consistent by themselves (upserts, row locks where a limit is counted).
class PostgresDatabase : public Database {
public:
    static engine::Result<std::unique_ptr<Database>> Open(std::string url);
    ~PostgresDatabase() override;
    PostgresDatabase(const PostgresDatabase&) = delete;
    PostgresDatabase& operator=(const PostgresDatabase&) = delete;

    std::unique_ptr<DatabaseTurn> Turn() override;
    std::string Describe() const override { return described; }

    // Connections one server keeps at most: enough for a busy server, few enough that several servers
    // stay under PostgreSQL's default of 100 connections.
    static constexpr std::size_t poolSize = 24;

private:
    friend class PostgresTurn;
    PostgresDatabase(std::string url, std::string described);

    // An idle connection, a new one while the pool has room, or the next one given back.
    PostgresConnection* Take();
    void Give(PostgresConnection* connection);
    // Opens a connection; null (with the reason in error) when the server cannot be reached.
    pg_conn* Connect(std::string& error) const;
    engine::Status Migrate(PostgresConnection& connection);

    std::string url;
    std::string described;
    std::mutex lock;
    std::condition_variable given;
    std::vector<std::unique_ptr<PostgresConnection>> connections;
    std::vector<PostgresConnection*> idle;
};

} // namespace backend
