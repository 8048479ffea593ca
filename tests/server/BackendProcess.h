// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace backend::test {

using Fields = std::vector<std::pair<std::string, std::string>>;

// One reply as the game sees it, plus what the HTTP layer said.
struct Reply {
    int httpStatus = 0;
    bool success = false;
    std::string message;
    std::string data;
    bool isEnvelope = false;

    // The data text parsed (discarded when it is not JSON). Callers include <nlohmann/json.hpp>; this
    // header, included by every live-backend suite, stays out of the JSON library.
    nlohmann::json Data() const;
};

// The built pibo-backend executable, started on a free loopback port with its outbox in a directory of
// the test's own, and stopped (SIGTERM, then waited for) when destroyed. Its data is in a SQLite file in
// that directory, or, when the suite runs on PostgreSQL (PIBO_TEST_STORE=postgresql), in a database
// named after the directory on the suite's own PostgreSQL server; the key file is in the directory.
class BackendProcess {
public:
    // Where the server keeps its files: in the test's directory, or at its defaults (in $XDG_DATA_HOME).
    enum class Files { Own, Default };

    // Extra arguments that name a store (--data, --database) replace the directory's own.
    explicit BackendProcess(std::filesystem::path directory, std::vector<std::string> extraArguments = {},
                            Files files = Files::Own);
    ~BackendProcess();
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;

    bool running() const { return pid > 0; }
    int port() const { return listeningPort; }
    const std::filesystem::path& dataFile() const { return data; }
    // The --database address the server uses, and the options that point a server at its store.
    const std::string& database() const { return databaseUrl; }
    const std::filesystem::path& keyFile() const { return key; }
    std::vector<std::string> StoreArguments() const;
    // True when the suite runs on PostgreSQL.
    static bool OnPostgres();
    std::filesystem::path outboxFile() const { return directory / "outbox.txt"; }
    std::filesystem::path logFile() const { return directory / "backend.log"; }

    // Form-encodes the fields in the given order, as the game does.
    Reply Post(const std::string& path, const Fields& fields) const;
    Reply Get(const std::string& path) const;
    // Sends a body exactly as given, for malformed requests.
    Reply PostRaw(const std::string& path, const std::string& body, const std::string& contentType) const;
    // The same request as Post, from another loopback address (127.x.y.z), as another client would.
    Reply PostFrom(const std::string& source, const std::string& path, const Fields& fields) const;
    // A connection to the server from that loopback address (a socket the caller closes), or -1.
    int Connect(const std::string& source) const;

    // The newest code mailed to the address, or empty when none was.
    std::string LastCodeFor(const std::string& email) const;
    // The outbox lines, each parsed.
    std::vector<nlohmann::json> Mails() const;

    // One binary column of every row the query gives, read from the store itself (never through the
    // server), whichever store it is.
    std::vector<std::vector<unsigned char>> Blobs(const std::string& query) const;

    // Runs `pibo-backend --set-status EMAIL STATUS` on this server's store and returns its exit code.
    int SetStatus(const std::string& email, const std::string& status) const;

    void Stop();
    // Ends the server at once, with no chance to close its data file, as a crash or power cut would.
    void Kill();

    static std::filesystem::path Executable();
    // Runs pibo-backend with these arguments to its end (for at most ten seconds) and returns its exit
    // code with what it wrote to stdout and stderr.
    struct Outcome {
        int exitCode = -1;
        std::string output;
    };
    static Outcome Run(const std::vector<std::string>& arguments);
    static std::string Encode(const Fields& fields);

private:
    std::filesystem::path directory;
    std::filesystem::path data;
    std::filesystem::path key;
    std::string databaseUrl;
    pid_t pid = -1;
    int listeningPort = 0;
};

} // namespace backend::test
