// SPDX-License-Identifier: MIT
#include "PostgresCluster.h"

#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sodium.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <mutex>

namespace backend::test {
namespace {

// Why the cluster cannot run. It is written once, inside the call_once in Shared, so it means
// something only after Shared has been called: it is empty before that and also after a successful
// start.
std::string unavailable;

// Binding to port 0 lets the system pick a free port, which getsockname then reads back. The
// socket is closed so that PostgreSQL can take the port. Returns 0 when either call fails.
int FreePort()
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    close(fd);
    return port;
}

// Debian keeps each major version's programs apart; the newest installed is taken.
std::filesystem::path ClusterPrograms()
{
    std::filesystem::path newest;
    std::error_code error;
    // With the error code overload a missing folder gives an empty walk instead of an exception,
    // so the result stays empty and Start reports that PostgreSQL is not installed.
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
        if (std::filesystem::exists(entry.path() / "bin" / "initdb") && entry.path() > newest) {
            newest = entry.path();
        }
    }
    return newest.empty() ? newest : newest / "bin";
}

// A name PostgreSQL takes without quoting: lower-case letters, digits and underscores.
std::string DatabaseName(const std::string& name)
{
    // The prefix makes the name start with a letter even when the given one starts with a digit.
    // "Load.Race1" becomes "t_load_race1".
    std::string plain = "t_";
    for (char c : name) {
        plain += (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ? c
                 : (c >= 'A' && c <= 'Z')                         ? c - 'A' + 'a'
                                                                  : '_';
    }
    // PostgreSQL cuts identifiers after 63 bytes; staying below that keeps the created name equal
    // to the one looked up in Database.
    return plain.substr(0, 60);
}

} // namespace

PostgresCluster* PostgresCluster::Shared()
{
    // A static owner, so the destructor stops the server and removes its folder when the program
    // exits normally.
    static std::unique_ptr<PostgresCluster> cluster;
    static std::once_flag once;
    std::call_once(once, [] {
        // The constructor is private, which rules out make_unique. A failed start is not tried
        // again: call_once has finished, and later calls return null.
        std::unique_ptr<PostgresCluster> made(new PostgresCluster());
        unavailable = made->Start();
        if (unavailable.empty()) {
            cluster = std::move(made);
        }
    });
    return cluster.get();
}

const std::string& PostgresCluster::Unavailable()
{
    return unavailable;
}

bool PostgresCluster::RunAsOwner(const std::string& command) const
{
    // The redirection added below is done by the outer shell, with the suite's own rights; only
    // the program itself runs as the owner.
    std::string line = owner.empty() ? command : "runuser -u " + owner + " -- " + command;
    return std::system((line + " >>" + (folder / "cluster.log").string() + " 2>&1").c_str()) == 0;
}

std::string PostgresCluster::Start()
{
    // Must come before randombytes_buf. A positive result means the library was already
    // initialised, so only a negative one is a failure.
    if (sodium_init() < 0) {
        return "libsodium cannot start";
    }
    bin = ClusterPrograms();
    if (bin.empty()) {
        return "PostgreSQL is not installed (tools/install-deps installs Debian's postgresql)";
    }
    // When not root, owner stays empty: commands then run directly and both chown steps are
    // skipped.
    if (geteuid() == 0) {
        owner = getpwnam("postgres") != nullptr ? "postgres" : "nobody";
    }
    // mkdtemp writes the final name into this array, so it cannot be a constant. The folder it
    // makes is open to its owner only, hence the chown below.
    char pattern[] = "/tmp/pibo-postgres-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        return "cannot make a folder for the PostgreSQL cluster";
    }
    folder = pattern;
    if (!owner.empty() && std::system(("chown " + owner + " " + folder.string()).c_str()) != 0) {
        return "cannot give the cluster's folder to " + owner;
    }
    unsigned char random[16];
    randombytes_buf(random, sizeof random);
    // Each byte gives two hex digits, high half first: 0xA7 adds "a7". The 32 characters need no
    // escaping in the connection address.
    for (unsigned char byte : random) {
        password += "0123456789abcdef"[byte >> 4];
        password += "0123456789abcdef"[byte & 15];
    }
    std::filesystem::path passwordFile = folder / "password";
    std::ofstream(passwordFile) << password << '\n';
    if (!owner.empty() && std::system(("chown " + owner + " " + passwordFile.string()).c_str()) != 0) {
        return "cannot give the password file to " + owner;
    }
    std::filesystem::path data = folder / "data";
    if (!RunAsOwner((bin / "initdb").string() + " -D " + data.string() +
                    " -U pibo -A scram-sha-256 --pwfile=" + passwordFile.string() +
                    " --encoding=UTF8 --locale=C")) {
        return "initdb failed; see " + (folder / "cluster.log").string();
    }
    port = FreePort();
    // The socket goes into the cluster's own folder, which its owner can write to, and TCP listens
    // on loopback only.
    std::string options = "-p " + std::to_string(port) + " -k " + folder.string() +
                          " -c listen_addresses=127.0.0.1 -c max_connections=200"
                          // A throwaway cluster: the tests end pibo-backend, never PostgreSQL, so its own
                          // syncs guard nothing here and only slow the suite down.
                          " -c fsync=off -c synchronous_commit=off -c full_page_writes=off";
    // With -w, pg_ctl returns once the server is ready, so Database can connect straight after.
    // The single quotes pass all options as one argument to -o.
    if (!RunAsOwner((bin / "pg_ctl").string() + " -D " + data.string() + " -l " +
                    (folder / "server.log").string() + " -w -o '" + options + "' start")) {
        return "the PostgreSQL server did not start; see " + (folder / "server.log").string();
    }
    started = true;
    return {};
}

PostgresCluster::~PostgresCluster()
{
    // The server must be down before its files are removed: -w waits for that, and fast mode
    // disconnects open clients instead of waiting for them.
    if (started) {
        RunAsOwner((bin / "pg_ctl").string() + " -D " + (folder / "data").string() + " -m fast -w stop");
    }
    if (!folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

std::string PostgresCluster::Database(const std::string& name)
{
    std::string database = DatabaseName(name);
    std::string base = "postgresql://pibo:" + password + "@127.0.0.1:" + std::to_string(port) + "/";
    // Connects to the "postgres" database, which initdb creates, because a new database has to be
    // created from an existing one.
    PGconn* connection = PQconnectdb((base + "postgres").c_str());
    if (PQstatus(connection) == CONNECTION_OK) {
        const char* values[] = {database.c_str()};
        // PostgreSQL has no CREATE DATABASE IF NOT EXISTS, so the name is looked up first.
        PGresult* found = PQexecParams(connection, "SELECT 1 FROM pg_database WHERE datname = $1", 1, nullptr,
                                       values, nullptr, nullptr, 0);
        bool exists = PQntuples(found) > 0;
        PQclear(found);
        if (!exists) {
            // An identifier cannot be a query parameter, so the name is joined into the text;
            // DatabaseName has left only characters that need no quoting.
            PQclear(PQexec(connection, ("CREATE DATABASE " + database + " STRATEGY = FILE_COPY").c_str()));
        }
    }
    PQfinish(connection);
    return base + database;
}

} // namespace backend::test
