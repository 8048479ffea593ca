// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct _ENetHost;
struct _ENetPeer;

namespace Orvalis::test {

using Packet = std::vector<std::uint8_t>;

// A hand-driven ENet connection to a host or the relay, for the tests that play a peer that does not
// follow the rules: it sends whatever bytes it is given and keeps every packet that comes back.
class RawPeer {
public:
    explicit RawPeer(std::uint16_t port);
    ~RawPeer();
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    bool WaitConnected(std::chrono::milliseconds limit = std::chrono::seconds(5));
    void Send(const Packet& bytes);
    // Services the connection until a received packet satisfies `match` or `limit` passes.
    std::optional<Packet> WaitFor(const std::function<bool(const Packet&)>& match,
                                  std::chrono::milliseconds limit = std::chrono::seconds(5));
    void Pump(std::chrono::milliseconds stretch);
    void Disconnect();
    bool disconnected() const { return closed; }

    // From the session layer's packets seen so far: this peer's id from the welcome, and the object a
    // spawn gave to an owner.
    std::optional<std::uint32_t> clientId() const;
    std::optional<std::uint32_t> ObjectOwnedBy(std::uint32_t owner) const;

private:
    void Service(int waitMs);

    _ENetHost* host = nullptr;
    _ENetPeer* peer = nullptr;
    bool connected = false;
    bool closed = false;
    std::vector<Packet> received;
};

// Sends one UDP datagram from a fresh socket, as something that is not ENet at all would.
void SendDatagram(std::uint16_t port, const Packet& bytes);

} // namespace Orvalis::test
