// SPDX-License-Identifier: MIT
// pibo-backend: the game's backend service on loopback, or, with --set-status, a one-off change to an
// account in its data file.
#include "server/AdminCommand.h"
#include "server/BackendServer.h"
#include "server/ServerOptions.h"

#include "base/Log.h"

#include <sodium.h>

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <mutex>
#include <thread>

namespace {

// Requests are served on many threads; lines must not interleave. The server logs to stderr only, never
// to the game's own log file.
void UseStderrLog()
{
    static std::mutex lock;
    engine::Log::SetSink([](engine::LogLevel level, std::string_view line) {
        std::lock_guard<std::mutex> guard(lock);
        std::string_view name = engine::ToString(level);
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                     static_cast<int>(line.size()), line.data());
        std::fflush(stderr);
    });
}

int RunAdmin(const backend::ServerOptions& options)
{
    const backend::ServerOptions::StatusChange& change = *options.setStatus;
    engine::Status result = backend::AdminCommand::SetStatus(options.database, change.email, change.status);
    if (!result) {
        std::fprintf(stderr, "pibo-backend: %s\n", result.error().c_str());
        return 1;
    }
    std::printf("pibo-backend: %s is now %s\n", change.email.c_str(),
                std::string(backend::NameOf(change.status)).c_str());
    return 0;
}

int RunServer(const backend::ServerOptions& options)
{
    // SIGINT and SIGTERM go to one waiting thread, which stops the server cleanly; the worker threads
    // started later inherit the blocked mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A client that hangs up mid-reply must never end the server.
    signal(SIGPIPE, SIG_IGN);

    auto created = backend::BackendServer::Create(options);
    if (!created) {
        std::fprintf(stderr, "pibo-backend: %s\n", created.error().c_str());
        return 1;
    }
    backend::BackendServer& server = *created.value();
    engine::Result<int> port = server.Bind(options.port);
    if (!port) {
        std::fprintf(stderr, "pibo-backend: %s\n", port.error().c_str());
        return 1;
    }
    std::printf("pibo-backend: listening on 127.0.0.1:%d\n", *port);
    std::fflush(stdout);

    std::thread waiter([&server, stopSignals] {
        int received = 0;
        sigwait(&stopSignals, &received);
        server.Stop();
    });
    bool served = server.Serve();
    // Serve also ends when listening fails; wake the waiter so it can be joined.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    return served ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    UseStderrLog();
    engine::Result<backend::ServerOptions> options = backend::ServerOptions::Parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "pibo-backend: %s\nRun pibo-backend --help for the options.\n",
                     options.error().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(backend::ServerOptions::Usage().c_str(), stdout);
        return 0;
    }
    if (sodium_init() < 0) {
        std::fprintf(stderr, "pibo-backend: libsodium cannot start\n");
        return 1;
    }
    return options->setStatus ? RunAdmin(*options) : RunServer(*options);
}
