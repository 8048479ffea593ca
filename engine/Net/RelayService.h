// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "engine/Net/NetEndpoint.h"
#include "engine/Net/RelayAllocation.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The requests a peer makes of pibo-relay before its transport binds: an allocation for a host, the
// allocation's join code, and a joining allocation for a client that typed the code. Each request is
// one short connection with one reply; its callback runs once, from a later Poll() on the main thread,
// with the reply or the reason there is none (refused, unreachable, no answer within five seconds).
class RelayService {
public:
    static constexpr std::uint16_t defaultPort = 7780;

    // The relay at $PIBO_RELAY ("127.0.0.1:7780" form), else on loopback at the default port.
    RelayService();
    ~RelayService();
    RelayService(const RelayService&) = delete;
    RelayService& operator=(const RelayService&) = delete;

    // The application's relay client; its Poll() belongs in the frame loop.
    static RelayService& Default();

    const NetEndpoint& server() const { return relayServer; }
    void server(NetEndpoint value) { relayServer = std::move(value); }

    void CreateAllocation(int maxConnections, std::function<void(Result<RelayAllocation>)> done);
    void GetJoinCode(const RelayAllocation& allocation, std::function<void(Result<std::string>)> done);
    void JoinAllocation(std::string code, std::function<void(Result<RelayAllocation>)> done);

    void Poll();
    std::size_t inFlight() const { return exchanges.size(); }

private:
    struct Exchange;
    using ReplyHandler = std::function<void(Result<std::vector<std::uint8_t>>)>;

    void Send(std::vector<std::uint8_t> request, ReplyHandler handler);

    NetEndpoint relayServer;
    std::vector<std::unique_ptr<Exchange>> exchanges;
};

} // namespace engine
