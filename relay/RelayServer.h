// SPDX-License-Identifier: MIT
#pragma once

#include "relay/RelayOptions.h"

#include "base/Result.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct _ENetHost;
struct _ENetPeer;

namespace relay {

// The relay: one ENet host on one UDP port. A host asks for an allocation and its join code, then binds
// its transport to it with the allocation's private id and key; a client trades the join code for a
// ticket and binds with it. From then on the relay forwards each client's packets to the host (tagged
// with the client's connection id) and the host's packets to the client it names. Every packet is
// checked before use; anything malformed or out of turn is dropped. Codes and keys are never logged.
class RelayServer {
public:
    using Bytes = std::vector<std::uint8_t>;

    ~RelayServer();
    RelayServer(const RelayServer&) = delete;
    RelayServer& operator=(const RelayServer&) = delete;

    // Fails when the address cannot be bound (the port is taken).
    static engine::Result<std::unique_ptr<RelayServer>> Create(const RelayOptions& options);

    std::uint16_t port() const { return boundPort; }
    // Serves until Stop is called (from any thread, a signal handler's thread included).
    void Serve();
    void Stop() { stopping = true; }

private:
    struct Allocation {
        Bytes key;
        Bytes connectionData;
        std::string joinCode;
        std::size_t maxConnections = 0;
        _ENetPeer* host = nullptr;
        std::map<std::uint32_t, _ENetPeer*> clients;
        std::uint32_t nextClient = 1;
        std::chrono::steady_clock::time_point made;
    };
    struct Ticket {
        Bytes key;
        Bytes connectionData;
        std::string allocation; // the host allocation's id
        std::chrono::steady_clock::time_point made;
    };
    struct Binding {
        std::string allocation;
        std::uint32_t client = 0; // 0: the host
    };

    RelayServer(const RelayOptions& options, _ENetHost* host);

    void OnPacket(_ENetPeer* peer, std::span<const std::uint8_t> bytes);
    void OnDisconnect(_ENetPeer* peer);
    void Allocate(_ENetPeer* peer, std::span<const std::uint8_t> bytes);
    void GiveJoinCode(_ENetPeer* peer, std::span<const std::uint8_t> bytes);
    void Join(_ENetPeer* peer, std::span<const std::uint8_t> bytes);
    void BindHost(_ENetPeer* peer, std::span<const std::uint8_t> bytes);
    void BindClient(_ENetPeer* peer, std::span<const std::uint8_t> bytes);
    void Forward(_ENetPeer* peer, const Binding& binding, std::span<const std::uint8_t> bytes);
    Allocation* FindAllocation(const Bytes& id, const Bytes& key);
    void EndAllocation(const std::string& id);
    void DropStale();
    void Send(_ENetPeer* peer, std::span<const std::uint8_t> bytes);
    void Refuse(_ENetPeer* peer, const std::string& reason);

    RelayOptions options;
    _ENetHost* host = nullptr;
    std::uint16_t boundPort = 0;
    std::atomic<bool> stopping = false;
    // Keyed by the private id's bytes.
    std::map<std::string, Allocation> allocations;
    std::map<std::string, Ticket> tickets;
    std::map<std::string, std::string> allocationByCode;
    std::map<_ENetPeer*, Binding> bindings;
};

} // namespace relay
