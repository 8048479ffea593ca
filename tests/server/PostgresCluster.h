// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace backend::test {

// A PostgreSQL server of the suite's own: a cluster made with initdb in a temporary folder and started
// with pg_ctl on a free loopback port (as the postgres user when the suite runs as root, since
// PostgreSQL refuses to run as root), stopped and removed when the suite ends. Started at the first use.
class PostgresCluster {
public:
    // The running cluster, or null when it cannot run here (the reason is in Unavailable).
    static PostgresCluster* Shared();
    static const std::string& Unavailable();
    ~PostgresCluster();

    // An address for the database, made empty on first use; the same name gives the same database.
    std::string Database(const std::string& name);

private:
    PostgresCluster() = default;
    // Runs a cluster program to its end, as the cluster's owner; true when it exited with 0.
    bool RunAsOwner(const std::string& command) const;
    std::string Start();

    std::filesystem::path folder;
    std::filesystem::path bin;
    std::string owner;
    std::string password;
    int port = 0;
    bool started = false;
};

} // namespace backend::test
