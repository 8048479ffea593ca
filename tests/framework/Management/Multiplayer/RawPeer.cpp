// SPDX-License-Identifier: MIT
#include "RawPeer.h"

#include "engine/Net/EnetLibrary.h"
#include "engine/Net/NetMessage.h"
#include "engine/Net/NetReader.h"

#include <enet/enet.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Orvalis::test {

// One peer, one channel and no bandwidth limits. Connecting only starts the handshake; it makes
// progress while the host is serviced, so WaitConnected has to come before any Send.
RawPeer::RawPeer(std::uint16_t port)
{
    engine::EnetLibrary::Ensure();
    host = enet_host_create(nullptr, 1, 1, 0, 0);
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = port;
    peer = enet_host_connect(host, &address, 1, 0);
}

// The peer belongs to the host, so it must be disconnected before the host is destroyed.
RawPeer::~RawPeer()
{
    Disconnect();
    enet_host_destroy(host);
}

void RawPeer::Service(int waitMs)
{
    ENetEvent event;
    // Waits up to waitMs for the first event; the rest are then drained without further waiting. A
    // zero or an error ends the loop.
    int serviced = enet_host_service(host, &event, static_cast<enet_uint32>(waitMs));
    while (serviced > 0) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            connected = true;
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            closed = true;
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            // The bytes are copied because a received packet belongs to the receiver, who has to
            // destroy it.
            received.emplace_back(event.packet->data, event.packet->data + event.packet->dataLength);
            enet_packet_destroy(event.packet);
        }
        serviced = enet_host_check_events(host, &event);
    }
}

bool RawPeer::WaitConnected(std::chrono::milliseconds limit)
{
    auto deadline = std::chrono::steady_clock::now() + limit;
    // A refused or timed-out attempt sets `closed`, which ends the wait early.
    while (!connected && !closed && std::chrono::steady_clock::now() < deadline) {
        Service(10);
    }
    return connected && !closed;
}

void RawPeer::Send(const Packet& bytes)
{
    // ENet copies the bytes here, so the caller's buffer needn't outlive the call. The flush sends
    // them now instead of at the next service.
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    enet_peer_send(peer, 0, packet);
    enet_host_flush(host);
}

std::optional<Packet> RawPeer::WaitFor(const std::function<bool(const Packet&)>& match,
                                       std::chrono::milliseconds limit)
{
    auto deadline = std::chrono::steady_clock::now() + limit;
    // Starts from the oldest packet kept, so one that arrived before the call can match. The index
    // then moves on, and each packet is tested once per call.
    std::size_t checked = 0;
    while (true) {
        for (; checked < received.size(); ++checked) {
            if (match(received[checked])) {
                return received[checked];
            }
        }
        // Checked after the packets, so those that arrived just before the limit or the closing
        // are still considered.
        if (std::chrono::steady_clock::now() >= deadline || closed) {
            return std::nullopt;
        }
        Service(10);
    }
}

// A predicate that never matches turns WaitFor into plain servicing. It stops early once the
// connection closes, and packets that arrive are still kept.
void RawPeer::Pump(std::chrono::milliseconds stretch)
{
    (void)WaitFor([](const Packet&) { return false; }, stretch);
}

void RawPeer::Disconnect()
{
    if (peer != nullptr && connected && !closed && peer->state != ENET_PEER_STATE_CONNECTED) {
        // The other side is already closing this connection.
        enet_peer_reset(peer);
    } else if (peer != nullptr && connected && !closed) {
        // Asks for an orderly close and services until the other side confirms it, for two seconds
        // at most.
        enet_peer_disconnect(peer, 0);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!closed && std::chrono::steady_clock::now() < deadline) {
            Service(10);
        }
    }
    // Set in every case, including a peer that never connected, so a second call or the destructor
    // does nothing more.
    closed = true;
}

std::optional<std::uint32_t> RawPeer::clientId() const
{
    for (const Packet& packet : received) {
        engine::NetReader reader(packet);
        std::uint8_t kind = 0;
        std::uint32_t id = 0;
        // Each read runs only if the previous one succeeded, so short or empty packets are passed
        // over.
        if (reader.U8(kind) && kind == static_cast<std::uint8_t>(engine::NetMessage::Welcome) &&
            reader.U32(id)) {
            return id;
        }
    }
    return std::nullopt;
}

// Returns the first matching spawn in order of arrival and never looks at whether that object
// still exists. The object id comes before the owner in the packet, so both have to be read even
// though only the owner is compared.
std::optional<std::uint32_t> RawPeer::ObjectOwnedBy(std::uint32_t owner) const
{
    for (const Packet& packet : received) {
        engine::NetReader reader(packet);
        std::uint8_t kind = 0;
        std::uint32_t id = 0;
        std::uint32_t spawnOwner = 0;
        if (reader.U8(kind) && kind == static_cast<std::uint8_t>(engine::NetMessage::Spawn) &&
            reader.U32(id) && reader.U32(spawnOwner) && spawnOwner == owner) {
            return id;
        }
    }
    return std::nullopt;
}

// An empty packet still goes out, as a datagram of length zero, which the tests rely on.
void SendDatagram(std::uint16_t port, const Packet& bytes)
{
    int socketFd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sendto(socketFd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&address), sizeof address);
    close(socketFd);
}

} // namespace Orvalis::test
