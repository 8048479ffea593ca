// SPDX-License-Identifier: MIT
// What one message costs between two peers on loopback: a client sends, the server echoes, straight
// over ENet and through pibo-relay (run in this process on a thread of its own). The difference is
// the relay's share of every replicated change and server call in a relayed session.
#include "relay/RelayServer.h"

#include "engine/Net/EnetTransport.h"
#include "engine/Net/RelayService.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::EnetTransport;
using Clock = std::chrono::steady_clock;

// A server and one client, connected; the server echoes everything it receives.
class EchoPair {
public:
    EnetTransport server;
    EnetTransport client;
    // Server-side id of the connected client, filled in by Pump. Zero means that no client has
    // connected yet, which is what Connect tests for.
    EnetTransport::LinkId link = 0;

    // Brings the server up first and starts the client only once the server has reported Ready, so
    // the client has something to reach. Throws when either side refuses to start or a wait runs
    // out.
    void Connect()
    {
        if (!server.StartServer(1).ok()) {
            throw std::runtime_error("the server did not start");
        }
        Pump([&] { return serverReady; });
        if (!client.StartClient().ok()) {
            throw std::runtime_error("the client did not start");
        }
        // Both ends must agree: the client has seen Ready and the server has seen Connected.
        // Either event may arrive first.
        Pump([&] { return clientReady && link != 0; });
    }

    // Sends one message and waits for its echo.
    void RoundTrip(const std::vector<std::uint8_t>& message)
    {
        client.Send(0, message);
        bool echoed = false;
        // Polls without a pause, unlike Pump: a sleep of 1 ms here would be counted in the
        // measured time. The loop ends with the echo, or with the exception Check throws.
        while (!echoed) {
            for (EnetTransport::Event& event : server.Poll()) {
                if (event.kind == EnetTransport::Event::Kind::Received) {
                    server.Send(event.link, event.bytes);
                }
            }
            for (EnetTransport::Event& event : client.Poll()) {
                // Size alone identifies the echo because only one message is under way at a time.
                // The leading `echoed ||` keeps a match from being undone by a later event of the
                // same batch.
                echoed = echoed || (event.kind == EnetTransport::Event::Kind::Received &&
                                    event.bytes.size() == message.size());
                Check(event);
            }
        }
    }

private:
    bool serverReady = false;
    bool clientReady = false;

    void Check(const EnetTransport::Event& event)
    {
        if (event.kind == EnetTransport::Event::Kind::Failed ||
            event.kind == EnetTransport::Event::Kind::Disconnected) {
            throw std::runtime_error("the session broke: " + event.reason);
        }
    }

    void Pump(const std::function<bool()>& done)
    {
        // The limit is set anew on each call, so Connect's two waits have five seconds each.
        Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (Clock::now() > deadline) {
                throw std::runtime_error("the peers did not connect");
            }
            for (EnetTransport::Event& event : server.Poll()) {
                Check(event);
                // Ready is an event, not a state that can be asked for again, so it is latched in
                // a member that outlives this call.
                serverReady = serverReady || event.kind == EnetTransport::Event::Kind::Ready;
                if (event.kind == EnetTransport::Event::Kind::Connected) {
                    link = event.link;
                }
            }
            for (EnetTransport::Event& event : client.Poll()) {
                Check(event);
                clientReady = clientReady || event.kind == EnetTransport::Event::Kind::Ready;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

// pibo-relay on a free loopback port, serving until the end of the benchmark.
class RelayThread {
public:
    RelayThread()
    {
        relay::RelayOptions options;
        options.port = 0;
        auto made = relay::RelayServer::Create(options);
        if (!made.ok()) {
            throw std::runtime_error(made.error());
        }
        server = std::move(made.value());
        // The thread captures `this`, so the object has to stay where it was built while Serve
        // runs.
        serving = std::thread([this] { server->Serve(); });
    }
    ~RelayThread()
    {
        // Stop has to come before join, which waits for Serve to return. Leaving the thread
        // unjoined would terminate the program when `serving` is destroyed.
        server->Stop();
        serving.join();
    }
    engine::NetEndpoint endpoint() const { return {"127.0.0.1", server->port()}; }

private:
    std::unique_ptr<relay::RelayServer> server;
    std::thread serving;
};

// Turns a callback request into a blocking call: polls the service until the callback has filled
// `answer`, then returns the value or throws the error. Callers name T themselves, since it cannot
// be deduced from a lambda.
template <typename T>
T Await(engine::RelayService& relayService,
        const std::function<void(std::function<void(engine::Result<T>)>)>& ask)
{
    std::optional<engine::Result<T>> answer;
    ask([&](engine::Result<T> result) { answer = std::move(result); });
    while (!answer) {
        relayService.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!answer->ok()) {
        throw std::runtime_error(answer->error());
    }
    return std::move(*answer).value();
}

// The server needs a port the client can be told in advance; the system picks one that is free now.
std::uint16_t FreeUdpPort()
{
    int probe = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The port in `address` is still zero, so bind lets the system choose; getsockname then writes
    // the chosen port back into `address`. The first failing step stops the chain.
    bool found = probe >= 0 && bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                 getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    if (probe >= 0) {
        close(probe);
    }
    if (!found) {
        throw std::runtime_error("no free UDP port");
    }
    return ntohs(address.sin_port);
}

void Measure(benchmark::State& state, EchoPair& pair)
{
    std::vector<std::uint8_t> message(static_cast<std::size_t>(state.range(0)), 0x5a);
    for (auto _ : state) {
        pair.RoundTrip(message);
    }
    // Each message crosses twice, out and back: at 64 bytes an iteration counts as 128.
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}

void DirectRoundTrip(benchmark::State& state)
{
    EchoPair pair;
    std::uint16_t port = FreeUdpPort();
    pair.server.SetConnectionData("127.0.0.1", port);
    pair.client.SetConnectionData("127.0.0.1", port);
    pair.Connect();
    Measure(state, pair);
}
BENCHMARK(DirectRoundTrip)->Arg(64)->Arg(1024)->Arg(16 * 1024)->Unit(benchmark::kMicrosecond);

void RelayedRoundTrip(benchmark::State& state)
{
    // Declared first and so destroyed last: the relay keeps serving until the pair and the service
    // are gone.
    RelayThread relayThread;
    engine::RelayService relayService;
    relayService.server(relayThread.endpoint());
    auto hostAllocation = Await<engine::RelayAllocation>(
        relayService, [&](auto done) { relayService.CreateAllocation(1, done); });
    auto code =
        Await<std::string>(relayService, [&](auto done) { relayService.GetJoinCode(hostAllocation, done); });
    auto clientAllocation = Await<engine::RelayAllocation>(
        relayService, [&](auto done) { relayService.JoinAllocation(code, done); });

    EchoPair pair;
    pair.server.SetHostRelayData(hostAllocation);
    pair.client.SetClientRelayData(clientAllocation);
    pair.Connect();
    Measure(state, pair);
}
BENCHMARK(RelayedRoundTrip)->Arg(64)->Arg(1024)->Arg(16 * 1024)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
