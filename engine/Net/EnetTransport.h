// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "engine/Net/NetEndpoint.h"
#include "engine/Net/RelayAllocation.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

struct _ENetHost;
struct _ENetPeer;

namespace engine {

// The UDP transport under NetworkLayer, over ENet: a server listening at its connection data's address
// and port or reached through pibo-relay, or a client connecting either way. Everything travels
// reliably and in order on one channel. No thread of its own: Poll() services the sockets and returns
// what happened since the last call; nothing is delivered from inside another call.
class EnetTransport {
public:
    // Which peer a packet came from or goes to; 0 is the server as its clients see it.
    using LinkId = std::uint32_t;

    struct Event {
        enum class Kind {
            Ready,        // the server serves, or the client reached its server
            Failed,       // the start failed, or a relayed server lost the relay; the transport stopped
            Connected,    // a client reached this server
            Disconnected, // a client left this server, or this client lost its server
            Received,
        };
        Kind kind = Kind::Ready;
        LinkId link = 0;
        std::vector<std::uint8_t> bytes;
        std::string reason;
    };

    static constexpr std::uint16_t defaultPort = 7777;
    // Bounds what one peer can make this side hold for a single packet.
    static constexpr std::size_t maximumPacketBytes = 64 * 1024;

    EnetTransport();
    ~EnetTransport();
    EnetTransport(const EnetTransport&) = delete;
    EnetTransport& operator=(const EnetTransport&) = delete;

    // Direct connections: where a server listens and a client connects. Forgets any relay data, so a
    // direct start never goes through an old relay allocation.
    void SetConnectionData(std::string address, std::uint16_t port);
    // Relayed connections, until the next SetConnectionData.
    void SetHostRelayData(RelayAllocation allocation);
    void SetClientRelayData(RelayAllocation allocation);
    const NetEndpoint& connectionData() const { return endpoint; }
    bool usesRelay() const { return relay.has_value(); }

    // Fails at once when the address cannot be bound (the port is taken) or the relay's address is not
    // usable; otherwise Ready or Failed follows from a later Poll.
    Status StartServer(std::size_t maxClients);
    Status StartClient();
    bool running() const { return host != nullptr; }
    bool isServer() const { return role == Role::DirectServer || role == Role::RelayServer; }

    // A server sends to one of its clients; a client sends to its server (link 0). Sending before Ready
    // or to a link that is gone does nothing.
    void Send(LinkId link, std::span<const std::uint8_t> bytes);
    std::vector<Event> Poll();
    // Stops: every connection is closed once what was queued on it has gone out. The closing
    // connections are serviced by later Polls for up to a second; no further events come from them.
    void Close();

private:
    enum class Role { None, DirectServer, DirectClient, RelayServer, RelayClient };

    struct Closing {
        _ENetHost* host = nullptr;
        std::chrono::steady_clock::time_point deadline;
    };

    Status Open(Role chosen, std::size_t peers);
    void OnConnect(_ENetPeer* peer, std::vector<Event>& events);
    void OnDisconnect(_ENetPeer* peer, std::vector<Event>& events);
    void OnReceive(_ENetPeer* peer, std::span<const std::uint8_t> bytes, std::vector<Event>& events);
    void OnRelayPacket(std::span<const std::uint8_t> bytes, std::vector<Event>& events);
    void SendToPeer(_ENetPeer* peer, std::span<const std::uint8_t> bytes);
    void Fail(std::string reason, std::vector<Event>& events);
    void ServiceClosing();

    Role role = Role::None;
    _ENetHost* host = nullptr;
    _ENetPeer* upstream = nullptr; // a client's server, or a relayed server's relay
    bool ready = false;
    NetEndpoint endpoint{"127.0.0.1", defaultPort};
    std::optional<RelayAllocation> relay;
    bool relayAsHost = false;
    std::unordered_map<LinkId, _ENetPeer*> directLinks;
    std::set<LinkId> relayedLinks;
    LinkId nextLink = 1;
    std::vector<Event> queued;
    std::vector<Closing> closing;
};

} // namespace engine
