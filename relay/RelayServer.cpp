// SPDX-License-Identifier: MIT
#include "relay/RelayServer.h"

#include "relay/JoinCode.h"

#include "base/Log.h"
#include "engine/Net/EnetLibrary.h"
#include "engine/Net/EnetTransport.h"
#include "engine/Net/NetReader.h"
#include "engine/Net/NetWriter.h"
#include "engine/Net/RelayAllocation.h"
#include "engine/Net/RelayMessage.h"

#include <enet/enet.h>
#include <sodium.h>

#include <algorithm>

namespace relay {

namespace {

using engine::NetReader;
using engine::NetWriter;
using engine::RelayAllocation;
using engine::RelayMessage;

// Room for the relay's own header on top of the largest packet a transport sends.
constexpr std::size_t MaximumPacketBytes = engine::EnetTransport::maximumPacketBytes + 16;
// The limit Join passes when it reads a typed code; the codes JoinCode makes have six characters.
constexpr std::size_t MaximumCodeBytes = 32;
// With these limits ENet gives up on a peer after 2 to 5 seconds without an acknowledgement,
// depending on its round-trip time, instead of its default 5 to 30.
constexpr enet_uint32 TimeoutLimit = 32;
constexpr enet_uint32 TimeoutMinimumMs = 2000;
constexpr enet_uint32 TimeoutMaximumMs = 5000;

RelayServer::Bytes RandomBytes(std::size_t count)
{
    RelayServer::Bytes bytes(count);
    randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

// The bytes are copied as they are, zeros included, to serve as a map key; the result is not
// printable text.
std::string KeyOf(const RelayServer::Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// The sizes are compared first because sodium_memcmp reads the same number of bytes from both. Its
// running time does not depend on where the bytes differ, so it does not tell how much of a
// guessed key was right.
bool SameSecret(const RelayServer::Bytes& a, const RelayServer::Bytes& b)
{
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::uint8_t Byte(RelayMessage kind)
{
    return static_cast<std::uint8_t>(kind);
}

} // namespace

// Takes over the ENet host, which the destructor destroys. The port is read back from the socket
// because an option of 0 lets the system pick one.
RelayServer::RelayServer(const RelayOptions& chosen, ENetHost* served) : options(chosen), host(served)
{
    ENetAddress bound{};
    enet_socket_get_address(host->socket, &bound);
    boundPort = bound.port;
}

RelayServer::~RelayServer()
{
    if (host != nullptr) {
        enet_host_destroy(host);
    }
}

// Each step that can fail comes before the server object is made, and the ENet host is the last of
// them, so a failure leaves no host to destroy.
engine::Result<std::unique_ptr<RelayServer>> RelayServer::Create(const RelayOptions& options)
{
    using Made = engine::Result<std::unique_ptr<RelayServer>>;
    if (sodium_init() < 0 || !engine::EnetLibrary::Ensure()) {
        return Made::Fail("the network or random-number libraries could not start");
    }
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, options.address.c_str()) != 0) {
        return Made::Fail("'" + options.address + "' is not an IPv4 address");
    }
    address.port = options.port;
    // Each allocation may hold a host and its clients; ENet caps a host at 4095 peers.
    ENetHost* served = enet_host_create(&address, 4095, 1, 0, 0);
    if (served == nullptr) {
        return Made::Fail("could not listen on " + options.address + ":" + std::to_string(options.port) +
                          " (the port may be in use)");
    }
    // ENet would otherwise accept packets up to its own default of 32 MB.
    served->maximumPacketSize = MaximumPacketBytes;
    return Made::Ok(std::unique_ptr<RelayServer>(new RelayServer(options, served)));
}

// Runs the relay on the calling thread until stopping is set. Each pass waits up to 50 ms for
// traffic, handles what has arrived and, about once a second, sweeps out stale entries. The
// handlers run one after another inside this loop and take no locks.
void RelayServer::Serve()
{
    auto lastSweep = std::chrono::steady_clock::now();
    while (!stopping) {
        ENetEvent event;
        // A short wait keeps Stop prompt without spinning.
        int serviced = enet_host_service(host, &event, 50);
        // Zero means no event and a negative value an error; both end the inner loop.
        while (serviced > 0) {
            switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                enet_peer_timeout(event.peer, TimeoutLimit, TimeoutMinimumMs, TimeoutMaximumMs);
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                // The handlers get a view into the packet, which is destroyed right after, so they
                // must copy whatever they keep.
                OnPacket(event.peer,
                         std::span<const std::uint8_t>(event.packet->data, event.packet->dataLength));
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                OnDisconnect(event.peer);
                break;
            case ENET_EVENT_TYPE_NONE:
                break;
            }
            // This takes events already queued without waiting on the network again, so one pass
            // empties the queue.
            serviced = enet_host_check_events(host, &event);
        }
        auto now = std::chrono::steady_clock::now();
        if (now - lastSweep >= std::chrono::seconds(1)) {
            DropStale();
            lastSweep = now;
        }
    }
    // Tell every bound peer the relay is going, so sessions end at once rather than by time-out.
    for (auto& [peer, binding] : bindings) {
        enet_peer_disconnect(peer, 0);
    }
    // The disconnect notices are only queued until this flush sends them; the loop has ended, so
    // no answer is awaited.
    enet_host_flush(host);
}

void RelayServer::Send(ENetPeer* peer, std::span<const std::uint8_t> bytes)
{
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    // enet_peer_send takes ownership of the packet only when it succeeds, so after a failure it
    // has to be destroyed here.
    if (packet != nullptr && enet_peer_send(peer, 0, packet) != 0) {
        enet_packet_destroy(packet);
    }
}

void RelayServer::Refuse(ENetPeer* peer, const std::string& reason)
{
    NetWriter refusal;
    refusal.U8(Byte(RelayMessage::Refused)).Text(reason);
    Send(peer, refusal.bytes());
    // A plain disconnect would discard the queued refusal; this one waits until it has gone out.
    enet_peer_disconnect_later(peer, 0);
}

// The first byte names the request. Peers come in two sorts: short-lived ones that allocate, ask
// for a code or join and are disconnected after the reply, and lasting ones that bind with the id
// and key such a reply gave them. Once a peer is bound, all it sends goes to Forward, so it cannot
// bind a second time. Empty packets and unknown kinds are dropped without an answer.
void RelayServer::OnPacket(ENetPeer* peer, std::span<const std::uint8_t> bytes)
{
    if (bytes.empty()) {
        return;
    }
    auto body = bytes.subspan(1);
    if (auto bound = bindings.find(peer); bound != bindings.end()) {
        Forward(peer, bound->second, bytes);
        return;
    }
    switch (static_cast<RelayMessage>(bytes[0])) {
    case RelayMessage::AllocateRequest:
        Allocate(peer, body);
        break;
    case RelayMessage::JoinCodeRequest:
        GiveJoinCode(peer, body);
        break;
    case RelayMessage::JoinRequest:
        Join(peer, body);
        break;
    case RelayMessage::BindHost:
        BindHost(peer, body);
        break;
    case RelayMessage::BindClient:
        BindClient(peer, body);
        break;
    default:
        break;
    }
}

void RelayServer::Allocate(ENetPeer* peer, std::span<const std::uint8_t> body)
{
    NetReader reader(body);
    std::uint16_t maxConnections = 0;
    // Trailing bytes count as malformed too, and so does a session for 0 connections.
    if (!reader.U16(maxConnections) || !reader.finished() || maxConnections == 0) {
        Refuse(peer, "malformed allocation request");
        return;
    }
    if (allocations.size() >= options.maxAllocations) {
        engine::Log::Warning("RelayServer: an allocation was refused; all {} are in use",
                             options.maxAllocations);
        Refuse(peer, "the relay is full");
        return;
    }
    Bytes id = RandomBytes(RelayAllocation::idBytes);
    Allocation allocation;
    allocation.key = RandomBytes(RelayAllocation::keyBytes);
    allocation.connectionData = RandomBytes(RelayAllocation::connectionDataBytes);
    // Random codes can repeat. Drawing again until the code is unused keeps a new allocation from
    // taking over another's entry in allocationByCode.
    do {
        allocation.joinCode = JoinCode::Make();
    } while (allocationByCode.contains(allocation.joinCode));
    allocation.maxConnections = maxConnections;
    allocation.made = std::chrono::steady_clock::now();
    NetWriter reply;
    // The reply and the code index are filled before the allocation is moved into the map, as the
    // move would leave its key, connection data and code emptied.
    reply.U8(Byte(RelayMessage::AllocateReply)).Raw(id).Raw(allocation.key).Raw(allocation.connectionData);
    allocationByCode[allocation.joinCode] = KeyOf(id);
    allocations.emplace(KeyOf(id), std::move(allocation));
    engine::Log::Info("RelayServer: an allocation for {} connections was made ({} in use)", maxConnections,
                      allocations.size());
    Send(peer, reply.bytes());
    enet_peer_disconnect_later(peer, 0);
}

// An unknown id and a wrong key both give null, so the refusal does not tell the peer which of
// them was wrong.
RelayServer::Allocation* RelayServer::FindAllocation(const Bytes& id, const Bytes& key)
{
    auto found = allocations.find(KeyOf(id));
    if (found == allocations.end() || !SameSecret(found->second.key, key)) {
        return nullptr;
    }
    return &found->second;
}

void RelayServer::GiveJoinCode(ENetPeer* peer, std::span<const std::uint8_t> body)
{
    NetReader reader(body);
    Bytes id;
    Bytes key;
    reader.Raw(RelayAllocation::idBytes, id);
    reader.Raw(RelayAllocation::keyBytes, key);
    Allocation* allocation = reader.finished() ? FindAllocation(id, key) : nullptr;
    if (allocation == nullptr) {
        Refuse(peer, "unknown allocation");
        return;
    }
    NetWriter reply;
    reply.U8(Byte(RelayMessage::JoinCodeReply)).Text(allocation->joinCode);
    Send(peer, reply.bytes());
    enet_peer_disconnect_later(peer, 0);
}

// Hands out a ticket, not a place: a fresh id, key and connection data, plus the host's connection
// data that BindClient will ask for. Whether the host is bound and the session has room is checked
// only at that later step, so a join can succeed and its bind still be refused.
void RelayServer::Join(ENetPeer* peer, std::span<const std::uint8_t> body)
{
    NetReader reader(body);
    std::string typed;
    if (!reader.Text(typed, MaximumCodeBytes) || !reader.finished()) {
        Refuse(peer, "malformed join request");
        return;
    }
    auto code = allocationByCode.find(JoinCode::Normalize(typed));
    if (code == allocationByCode.end()) {
        Refuse(peer, "no session has that join code");
        return;
    }
    // at would throw on a missing id. It finds one because Allocate and EndAllocation add and
    // remove a code together with its allocation.
    const Allocation& allocation = allocations.at(code->second);
    Bytes id = RandomBytes(RelayAllocation::idBytes);
    Ticket ticket{RandomBytes(RelayAllocation::keyBytes), RandomBytes(RelayAllocation::connectionDataBytes),
                  code->second, std::chrono::steady_clock::now()};
    NetWriter reply;
    reply.U8(Byte(RelayMessage::JoinReply)).Raw(id).Raw(ticket.key).Raw(ticket.connectionData);
    reply.Raw(allocation.connectionData);
    tickets.emplace(KeyOf(id), std::move(ticket));
    Send(peer, reply.bytes());
    enet_peer_disconnect_later(peer, 0);
}

// Makes the peer the session's host and, unlike the request handlers, leaves the connection open.
// Client number 0 stands for the host in a Binding and in the Bound reply. An allocation takes one
// host at a time, and a second one gets the same refusal as a wrong key.
void RelayServer::BindHost(ENetPeer* peer, std::span<const std::uint8_t> body)
{
    NetReader reader(body);
    Bytes id;
    Bytes key;
    reader.Raw(RelayAllocation::idBytes, id);
    reader.Raw(RelayAllocation::keyBytes, key);
    Allocation* allocation = reader.finished() ? FindAllocation(id, key) : nullptr;
    if (allocation == nullptr || allocation->host != nullptr) {
        Refuse(peer, "unknown allocation");
        return;
    }
    allocation->host = peer;
    bindings[peer] = Binding{KeyOf(id), 0};
    NetWriter bound;
    bound.U8(Byte(RelayMessage::Bound)).U32(0);
    Send(peer, bound.bytes());
}

// Trades a ticket for a place in the session. A wrong key leaves the ticket usable, but once the
// key matches, the ticket is spent whatever follows: if the host is absent, its data differs or
// the session is full, the client has to join again.
void RelayServer::BindClient(ENetPeer* peer, std::span<const std::uint8_t> body)
{
    NetReader reader(body);
    Bytes id;
    Bytes key;
    Bytes hostData;
    reader.Raw(RelayAllocation::idBytes, id);
    reader.Raw(RelayAllocation::keyBytes, key);
    reader.Raw(RelayAllocation::connectionDataBytes, hostData);
    auto ticket = reader.finished() ? tickets.find(KeyOf(id)) : tickets.end();
    if (ticket == tickets.end() || !SameSecret(ticket->second.key, key)) {
        Refuse(peer, "unknown join");
        return;
    }
    auto allocation = allocations.find(ticket->second.allocation);
    if (allocation == allocations.end() || allocation->second.connectionData != hostData ||
        allocation->second.host == nullptr) {
        tickets.erase(ticket);
        Refuse(peer, "the session is not there");
        return;
    }
    Allocation& session = allocation->second;
    if (session.clients.size() >= session.maxConnections) {
        tickets.erase(ticket);
        Refuse(peer, "the session is full");
        return;
    }
    // Numbers are not handed back when a client leaves: if 3 was the latest and client 2 goes, the
    // next is 4. A late message from the host to client 2 therefore cannot reach a newcomer.
    std::uint32_t client = session.nextClient++;
    session.clients[client] = peer;
    bindings[peer] = Binding{allocation->first, client};
    tickets.erase(ticket);
    NetWriter bound;
    bound.U8(Byte(RelayMessage::Bound)).U32(client);
    Send(peer, bound.bytes());
    NetWriter joined;
    joined.U8(Byte(RelayMessage::ClientJoined)).U32(client);
    Send(session.host, joined.bytes());
}

// Relabels a bound peer's packet and passes it on. The number put on a client's packet comes from
// its binding, not from the packet, so a client cannot pass for another. With 10 bytes of data,
// client 3's 11-byte ToHost becomes a FromClient of 1 + 4 + 10 = 15 bytes. Other kinds, and
// packets for clients that are gone, are dropped silently.
void RelayServer::Forward(ENetPeer* peer, const Binding& binding, std::span<const std::uint8_t> bytes)
{
    auto found = allocations.find(binding.allocation);
    if (found == allocations.end()) {
        return;
    }
    Allocation& session = found->second;
    NetReader reader(bytes);
    std::uint8_t kind = 0;
    reader.U8(kind);
    if (binding.client != 0 && kind == Byte(RelayMessage::ToHost)) {
        NetWriter packet;
        packet.U8(Byte(RelayMessage::FromClient)).U32(binding.client).Raw(bytes.subspan(1));
        Send(session.host, packet.bytes());
        return;
    }
    std::uint32_t client = 0;
    if (binding.client == 0 && peer == session.host && kind == Byte(RelayMessage::ToClient) &&
        reader.U32(client)) {
        if (auto target = session.clients.find(client); target != session.clients.end()) {
            NetWriter packet;
            // Skips the kind (1 byte) and the client number (4 bytes). U32 has succeeded by now,
            // so the packet has at least five bytes; the rest may be empty.
            packet.U8(Byte(RelayMessage::FromHost)).Raw(bytes.subspan(5));
            Send(target->second, packet.bytes());
        }
    }
}

// A peer that never bound has nothing to undo. A host's leaving ends the whole session, while a
// client's leaving frees its place and is reported to the host.
void RelayServer::OnDisconnect(ENetPeer* peer)
{
    auto bound = bindings.find(peer);
    if (bound == bindings.end()) {
        return;
    }
    // Copied because the erase below destroys the stored binding, whose fields are still needed
    // after it.
    Binding binding = bound->second;
    bindings.erase(bound);
    auto found = allocations.find(binding.allocation);
    if (found == allocations.end()) {
        return;
    }
    if (binding.client == 0) {
        EndAllocation(binding.allocation);
        return;
    }
    found->second.clients.erase(binding.client);
    NetWriter left;
    left.U8(Byte(RelayMessage::ClientLeft)).U32(binding.client);
    Send(found->second.host, left.bytes());
}

void RelayServer::EndAllocation(const std::string& id)
{
    auto found = allocations.find(id);
    if (found == allocations.end()) {
        return;
    }
    // The host is gone: so is its session, for every client in it.
    for (auto& [client, peer] : found->second.clients) {
        // With the binding gone, the client's own disconnect event later finds nothing in
        // OnDisconnect, and no ClientLeft is sent for a session that has ended.
        bindings.erase(peer);
        enet_peer_disconnect_later(peer, 0);
    }
    if (found->second.host != nullptr) {
        bindings.erase(found->second.host);
    }
    allocationByCode.erase(found->second.joinCode);
    // Tickets still waiting for this session go with it, so binding with one is refused as an
    // unknown join.
    std::erase_if(tickets, [&id](const auto& entry) { return entry.second.allocation == id; });
    allocations.erase(found);
    engine::Log::Info("RelayServer: an allocation ended ({} in use)", allocations.size());
}

// Drops tickets and hostless allocations older than bindSeconds; an allocation with a host stays
// however old it is. With the default of 30, an entry goes at the first sweep after its 30 seconds
// are over, so up to about a second late.
void RelayServer::DropStale()
{
    auto limit = std::chrono::seconds(options.bindSeconds);
    auto now = std::chrono::steady_clock::now();
    std::erase_if(tickets, [&](const auto& entry) { return now - entry.second.made > limit; });
    // EndAllocation erases from allocations, which would break the loop walking that map, so the
    // ids are copied out first and ended afterwards.
    std::vector<std::string> unbound;
    for (const auto& [id, allocation] : allocations) {
        if (allocation.host == nullptr && now - allocation.made > limit) {
            unbound.push_back(id);
        }
    }
    for (const std::string& id : unbound) {
        EndAllocation(id);
    }
}

} // namespace relay
