// SPDX-License-Identifier: MIT
#include "BackendProcess.h"

#include <httplib.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

extern char** environ;

namespace backend::test {
namespace {

pid_t Spawn(const std::vector<std::string>& arguments, int stdoutFd, int stderrFd)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, stderrFd, STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = -1;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        child = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// Reads the child's stdout until the line that names its port, for at most ten seconds.
int ReadPort(int fd)
{
    std::string seen;
    const std::string marker = "listening on 127.0.0.1:";
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd wait{fd, POLLIN, 0};
        if (poll(&wait, 1, 100) <= 0) {
            continue;
        }
        char buffer[256];
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) {
            return 0;
        }
        seen.append(buffer, static_cast<std::size_t>(got));
        std::size_t at = seen.find(marker);
        std::size_t end = at == std::string::npos ? std::string::npos : seen.find('\n', at);
        if (end != std::string::npos) {
            return std::atoi(seen.substr(at + marker.size(), end - at - marker.size()).c_str());
        }
    }
    return 0;
}

Reply Read(const httplib::Result& result)
{
    Reply reply;
    if (!result) {
        return reply;
    }
    reply.httpStatus = result->status;
    nlohmann::json body = nlohmann::json::parse(result->body, nullptr, false);
    if (body.is_object() && body.size() == 3 && body["success"].is_boolean() && body["message"].is_string() &&
        body["data"].is_string()) {
        reply.isEnvelope = true;
        reply.success = body["success"].get<bool>();
        reply.message = body["message"].get<std::string>();
        reply.data = body["data"].get<std::string>();
    }
    return reply;
}

} // namespace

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
        if (!body.empty()) {
            body += '&';
        }
        for (const std::string* part : {&name, &value}) {
            for (unsigned char c : *part) {
                bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                             c == '_' || c == '.' || c == '~';
                if (plain) {
                    body += static_cast<char>(c);
                } else {
                    body += '%';
                    body += hex[c >> 4];
                    body += hex[c & 15];
                }
            }
            if (part == &name) {
                body += '=';
            }
        }
    }
    return body;
}

BackendProcess::BackendProcess(std::filesystem::path where, std::vector<std::string> extraArguments)
    : directory(std::move(where)), data(directory / "backend.sqlite")
{
    std::filesystem::create_directories(directory);
    std::vector<std::string> arguments{Executable().string(), "--port",     "0", "--data", data.string(),
                                       "--outbox",            outboxFile().string(), "--password-cost", "test"};
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());

    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        return;
    }
    int log = open(logFile().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    pid = Spawn(arguments, out[1], log);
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

void BackendProcess::Kill()
{
    if (pid > 0) {
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
    }
}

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

Reply BackendProcess::PostRaw(const std::string& path, const std::string& body, const std::string& contentType) const
{
    httplib::Client client("127.0.0.1", listeningPort);
    client.set_read_timeout(std::chrono::seconds(10));
    httplib::Headers headers{{"Accept", "application/json"}};
    return Read(client.Post(path.c_str(), headers, body, contentType.c_str()));
}

Reply BackendProcess::Get(const std::string& path) const
{
    httplib::Client client("127.0.0.1", listeningPort);
    client.set_read_timeout(std::chrono::seconds(10));
    return Read(client.Get(path.c_str()));
}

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
    for (const nlohmann::json& mail : Mails()) {
        if (mail.is_object() && mail.value("to", "") == email) {
            code = mail.value("code", "");
        }
    }
    return code;
}

int BackendProcess::SetStatus(const std::string& email, const std::string& status) const
{
    int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    int log = open(logFile().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    pid_t admin = Spawn({Executable().string(), "--set-status", email, status, "--data", data.string()}, quiet, log);
    close(quiet);
    close(log);
    int result = -1;
    if (admin > 0 && waitpid(admin, &result, 0) == admin && WIFEXITED(result)) {
        return WEXITSTATUS(result);
    }
    return -1;
}

} // namespace backend::test
