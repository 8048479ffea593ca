// SPDX-License-Identifier: MIT
// pibo-relay: hands out join codes for network sessions and forwards their traffic, on loopback unless
// told otherwise. Stops cleanly on SIGINT or SIGTERM.
#include "relay/RelayOptions.h"
#include "relay/RelayServer.h"

#include "base/Log.h"

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <thread>

int main(int argc, char** argv)
{
    engine::Log::SetSink([](engine::LogLevel level, std::string_view line) {
        std::string_view name = engine::ToString(level);
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                     static_cast<int>(line.size()), line.data());
        std::fflush(stderr);
    });
    engine::Result<relay::RelayOptions> options = relay::RelayOptions::Parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "pibo-relay: %s\n", options.error().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", options->helpText.c_str());
        return 0;
    }

    // The stop signals go to one waiting thread; the serving thread only ever sees its flag.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    auto created = relay::RelayServer::Create(*options);
    if (!created) {
        std::fprintf(stderr, "pibo-relay: %s\n", created.error().c_str());
        return 1;
    }
    relay::RelayServer& server = *created.value();
    std::printf("pibo-relay: listening on %s:%u\n", options->address.c_str(),
                static_cast<unsigned>(server.port()));
    std::fflush(stdout);

    std::thread waiter([&server, stopSignals] {
        int received = 0;
        sigwait(&stopSignals, &received);
        server.Stop();
    });
    server.Serve();
    waiter.join();
    return 0;
}
