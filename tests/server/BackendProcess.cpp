// SPDX-License-Identifier: MIT
#include "BackendProcess.h"

#include "PostgresCluster.h"

#include <httplib.h>
#include <libpq-fe.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

// POSIX leaves it to the program to declare this variable. Spawn hands it on, so children inherit
// the environment of the tests.
extern char** environ;

namespace backend::test {
namespace {

// Starts a program with its stdout and stderr sent to the given descriptors and returns its pid,
// or -1 on failure. The first argument must be a path, because posix_spawn does not search PATH.
// The caller keeps its descriptors and has to wait for the child.
pid_t Spawn(const std::vector<std::string>& arguments, int stdoutFd, int stderrFd)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 do not inherit close-on-exec, so the child keeps its two streams
    // while descriptors opened with O_CLOEXEC vanish from it.
    posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, stderrFd, STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        // These pointers refer to the caller's strings, which outlive the call. The cast only
        // satisfies the C signature; posix_spawn does not write through them.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = -1;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        // After a failure the content of child is unspecified, so it is set back to the value
        // callers test for.
        child = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// Reads the child's stdout until the line that names its port, for at most ten seconds.
int ReadPort(int fd)
{
    // The line may arrive in pieces, so all output is collected and searched again after each
    // read.
    std::string seen;
    const std::string marker = "listening on 127.0.0.1:";
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd wait{fd, POLLIN, 0};
        // The short timeout lets the loop look at the deadline again even when the child prints
        // nothing.
        if (poll(&wait, 1, 100) <= 0) {
            continue;
        }
        char buffer[256];
        ssize_t got = read(fd, buffer, sizeof buffer);
        // End of output before the port was named means the child has closed its stdout, usually
        // by exiting, so waiting longer is pointless.
        if (got <= 0) {
            return 0;
        }
        seen.append(buffer, static_cast<std::size_t>(got));
        std::size_t at = seen.find(marker);
        // The number counts only once its line is complete. If a read ended after the 54 of 54321,
        // parsing at once would give port 54.
        std::size_t end = at == std::string::npos ? std::string::npos : seen.find('\n', at);
        if (end != std::string::npos) {
            return std::atoi(seen.substr(at + marker.size(), end - at - marker.size()).c_str());
        }
    }
    return 0;
}

// Keeps the HTTP status in any case, but fills the other fields only if the body is exactly the
// expected envelope. Text that is not JSON parses to a discarded value, which is not an object and
// so fails the first test.
Reply ReadBody(int httpStatus, const std::string& text)
{
    Reply reply;
    reply.httpStatus = httpStatus;
    nlohmann::json body = nlohmann::json::parse(text, nullptr, false);
    // The size must be tested before the lookups, because operator[] on a mutable object inserts a
    // missing key as null. Three members with other names pass the size test but then fail on the
    // type of the inserted null.
    if (body.is_object() && body.size() == 3 && body["success"].is_boolean() && body["message"].is_string() &&
        body["data"].is_string()) {
        reply.isEnvelope = true;
        reply.success = body["success"].get<bool>();
        reply.message = body["message"].get<std::string>();
        reply.data = body["data"].get<std::string>();
    }
    return reply;
}

// A result without a response, such as a refused connection or a timeout, becomes a default Reply
// instead of an exception.
Reply Read(const httplib::Result& result)
{
    return result ? ReadBody(result->status, result->body) : Reply{};
}

} // namespace

// Without the variable the path is relative, so it then depends on the directory the tests are
// started from.
std::filesystem::path BackendProcess::Executable()
{
    const char* binary = std::getenv("PIBO_BINARY_DIR");
    return std::filesystem::path(binary != nullptr ? binary : "build") / "server" / "pibo-backend";
}

std::string BackendProcess::Encode(const Fields& fields)
{
    static const char* hex = "0123456789ABCDEF";
    std::string body;
    for (const auto& [name, value] : fields) {
        // After the first pair the body holds at least its equals sign, so this test is false only
        // for the first pair, even if names and values are empty.
        if (!body.empty()) {
            body += '&';
        }
        for (const std::string* part : {&name, &value}) {
            // The bytes must be unsigned: a negative char from UTF-8 text would give a negative
            // index into hex. As an example, @ is 0x40, so its halves 4 and 0 give %40.
            for (unsigned char c : *part) {
                bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                             c == '-' || c == '_' || c == '.' || c == '~';
                if (plain) {
                    body += static_cast<char>(c);
                } else {
                    body += '%';
                    body += hex[c >> 4];
                    body += hex[c & 15];
                }
            }
            // Comparing addresses tells the name from the value even when both hold the same text.
            if (part == &name) {
                body += '=';
            }
        }
    }
    return body;
}

// The payload is JSON text inside a JSON string, so it needs a second parse. Text that is not JSON
// gives a discarded value and does not throw.
nlohmann::json Reply::Data() const
{
    return nlohmann::json::parse(data, nullptr, false);
}

bool BackendProcess::OnPostgres()
{
    const char* store = std::getenv("PIBO_TEST_STORE");
    return store != nullptr && std::string_view(store) == "postgresql";
}

std::vector<std::string> BackendProcess::StoreArguments() const
{
    return {"--database", databaseUrl, "--key", key.string()};
}

// Settles where the store is, starts the server and waits until it names its port; a child that
// names none is stopped again. Members are initialised in the order the class declares them, so
// directory must be declared before data and key, and data before databaseUrl.
BackendProcess::BackendProcess(std::filesystem::path where, std::vector<std::string> extraArguments,
                               Files files)
    : directory(std::move(where)), data(directory / "backend.sqlite"), key(directory / "backend.sqlite.key"),
      databaseUrl("sqlite:" + data.string())
{
    std::filesystem::create_directories(directory);
    if (OnPostgres()) {
        PostgresCluster* cluster = PostgresCluster::Shared();
        if (cluster == nullptr) {
            return;
        }
        // The empty path is what later makes Blobs query PostgreSQL instead of opening an SQLite
        // file.
        data.clear();
        key = directory / "backend.key";
        databaseUrl = cluster->Database(directory.filename().string());
    }
    // Options passed by the caller are copied into the members, so that SetStatus later works on
    // the same database as the server. The bound i + 1 leaves out an option that stands last
    // without a value.
    for (std::size_t i = 0; i + 1 < extraArguments.size(); ++i) {
        if (extraArguments[i] == "--database") {
            databaseUrl = extraArguments[i + 1];
        } else if (extraArguments[i] == "--key") {
            key = extraArguments[i + 1];
        }
    }
    // If the caller names a store, the default one must not be passed as well.
    bool ownStore =
        std::none_of(extraArguments.begin(), extraArguments.end(), [](const std::string& argument) {
            return argument == "--data" || argument == "--database";
        });
    // The server reports the port it really uses on stdout, where ReadPort picks it up, so tests
    // need no fixed number.
    std::vector<std::string> arguments{Executable().string(), "--port", "0", "--password-cost", "test"};
    if (files == Files::Own) {
        if (ownStore) {
            std::vector<std::string> store = StoreArguments();
            arguments.insert(arguments.end(), store.begin(), store.end());
        }
        arguments.insert(arguments.end(), {"--outbox", outboxFile().string()});
    }
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());

    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        return;
    }
    // Appending keeps the earlier log when another server is started in the same directory.
    int log = open(logFile().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    pid = Spawn(arguments, out[1], log);
    // The parent's copy of the write end must be closed before ReadPort. While it is open, the
    // pipe never reports its end, and a child that died at once would cost the full ten seconds.
    close(out[1]);
    close(log);
    if (pid > 0) {
        listeningPort = ReadPort(out[0]);
    }
    close(out[0]);
    if (listeningPort == 0) {
        Stop();
    }
}

BackendProcess::~BackendProcess()
{
    Stop();
}

// Ends the server with no chance to clean up, so the store stays as it was at that moment.
// Resetting pid keeps a later Stop, such as the destructor's, from signalling a process that is
// already gone.
void BackendProcess::Kill()
{
    if (pid > 0) {
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
    }
}

// Asks the server to end and waits without a time limit, so after the return it no longer uses its
// files. A second call does nothing.
void BackendProcess::Stop()
{
    if (pid > 0) {
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
    }
}

Reply BackendProcess::Post(const std::string& path, const Fields& fields) const
{
    return PostRaw(path, Encode(fields), "application/x-www-form-urlencoded");
}

// Sends the body untouched, so a test can post text or a content type that Encode would never
// produce.
Reply BackendProcess::PostRaw(const std::string& path, const std::string& body,
                              const std::string& contentType) const
{
    httplib::Client client("127.0.0.1", listeningPort);
    client.set_read_timeout(std::chrono::seconds(10));
    httplib::Headers headers{{"Accept", "application/json"}};
    return Read(client.Post(path.c_str(), headers, body, contentType.c_str()));
}

// Writes the HTTP request by hand over a socket bound to the given address, so the server sees a
// client other than the usual one. Any failure on the way gives a default Reply.
Reply BackendProcess::PostFrom(const std::string& source, const std::string& path, const Fields& fields) const
{
    std::string body = Encode(fields);
    // Connection: close makes the server end the connection after its answer, and that is what
    // ends the read loop below. Otherwise the loop would last until the receive timeout.
    std::string request = "POST " + path +
                          " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                          "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                          std::to_string(body.size()) + "\r\n\r\n" + body;
    std::string answer;
    int fd = Connect(source);
    if (fd >= 0 &&
        send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char buffer[4096];
        for (ssize_t got; (got = recv(fd, buffer, sizeof buffer, 0)) > 0;) {
            answer.append(buffer, static_cast<std::size_t>(got));
        }
    }
    close(fd);
    Reply reply;
    std::size_t bodyStart = answer.find("\r\n\r\n");
    // The prefix is nine characters long, so the status starts at offset 9. The four added to
    // bodyStart skip the blank line that ends the headers.
    if (answer.starts_with("HTTP/1.1 ") && bodyStart != std::string::npos) {
        reply = ReadBody(std::atoi(answer.c_str() + 9), answer.substr(bodyStart + 4));
    }
    return reply;
}

int BackendProcess::Connect(const std::string& source) const
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in from{};
    // The port stays zero, which lets the system choose a free one when binding.
    from.sin_family = AF_INET;
    inet_pton(AF_INET, source.c_str(), &from.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(listeningPort));
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    timeval wait{10, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        if (fd >= 0) {
            close(fd);
        }
        return -1;
    }
    return fd;
}

// Runs the backend to its end and collects stdout and stderr together in the order written. One
// deadline of ten seconds covers both reading the output and waiting for the exit.
BackendProcess::Outcome BackendProcess::Run(const std::vector<std::string>& arguments)
{
    std::vector<std::string> command{Executable().string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        return {};
    }
    pid_t child = Spawn(command, out[1], out[1]);
    close(out[1]);
    Outcome outcome;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (child > 0 && std::chrono::steady_clock::now() < deadline) {
        pollfd wait{out[0], POLLIN, 0};
        if (poll(&wait, 1, 100) <= 0) {
            continue;
        }
        char buffer[1024];
        ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        outcome.output.append(buffer, static_cast<std::size_t>(got));
    }
    close(out[0]);
    if (child <= 0) {
        return outcome;
    }
    // Its output has ended; it may still be on its way out.
    int status = 0;
    pid_t ended = 0;
    // WNOHANG returns 0 while the child still runs, so the loop can give up at the deadline
    // instead of blocking.
    while ((ended = waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (ended == 0) {
        // A child that overstays is killed and then reaped. Its exitCode keeps the default, as it
        // does for a child ended by a signal.
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    } else if (WIFEXITED(status)) {
        outcome.exitCode = WEXITSTATUS(status);
    }
    return outcome;
}

Reply BackendProcess::Get(const std::string& path) const
{
    httplib::Client client("127.0.0.1", listeningPort);
    client.set_read_timeout(std::chrono::seconds(10));
    return Read(client.Get(path.c_str()));
}

// The outbox holds one JSON value per line. A line that does not parse stays in the list as a
// discarded value, which is why LastCodeFor checks for an object first.
std::vector<nlohmann::json> BackendProcess::Mails() const
{
    std::vector<nlohmann::json> mails;
    std::ifstream in(outboxFile());
    for (std::string line; std::getline(in, line);) {
        mails.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    return mails;
}

std::string BackendProcess::LastCodeFor(const std::string& email) const
{
    std::string code;
    // The loop does not stop at the first match, so the newest mail to the address wins. With no
    // match the result is empty.
    for (const nlohmann::json& mail : Mails()) {
        if (mail.is_object() && mail.value("to", "") == email) {
            code = mail.value("code", "");
        }
    }
    return code;
}

std::vector<std::vector<unsigned char>> BackendProcess::Blobs(const std::string& query) const
{
    std::vector<std::vector<unsigned char>> blobs;
    if (!data.empty()) {
        sqlite3* db = nullptr;
        sqlite3_stmt* statement = nullptr;
        // Opened read-only, so a look into the store can neither change it nor create a missing
        // file.
        if (sqlite3_open_v2(data.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, query.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                // SQLite's pointer is valid only until the next step, so the bytes are copied at
                // once.
                auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, 0));
                blobs.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, 0));
            }
        }
        // The statement must be finalized first, as sqlite3_close refuses a connection that still
        // has one. Both calls accept null, so they also serve when opening or preparing failed.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return blobs;
    }
    PGconn* connection = PQconnectdb(databaseUrl.c_str());
    // Asked for in binary, a BYTEA column comes as its bytes.
    PGresult* result = PQexecParams(connection, query.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 1);
    // A failed connection or query gives an empty list, just as a query without rows does.
    if (PQresultStatus(result) == PGRES_TUPLES_OK) {
        for (int row = 0; row < PQntuples(result); ++row) {
            auto* bytes = reinterpret_cast<const unsigned char*>(PQgetvalue(result, row, 0));
            blobs.emplace_back(bytes, bytes + PQgetlength(result, row, 0));
        }
    }
    PQclear(result);
    PQfinish(connection);
    return blobs;
}

// Runs the backend once as an administration command on the same database and returns its exit
// code. Exit codes are never negative, so -1 clearly means that the command did not start or did
// not exit normally.
int BackendProcess::SetStatus(const std::string& email, const std::string& status) const
{
    int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    int log = open(logFile().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    pid_t admin =
        Spawn({Executable().string(), "--set-status", email, status, "--database", databaseUrl}, quiet, log);
    close(quiet);
    close(log);
    int result = -1;
    if (admin > 0 && waitpid(admin, &result, 0) == admin && WIFEXITED(result)) {
        return WEXITSTATUS(result);
    }
    return -1;
}

} // namespace backend::test
