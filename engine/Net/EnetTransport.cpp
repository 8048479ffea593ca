// SPDX-License-Identifier: MIT
#include "engine/Net/EnetTransport.h"

#include "base/Log.h"
#include "engine/Net/EnetLibrary.h"
#include "engine/Net/NetReader.h"
#include "engine/Net/NetWriter.h"
#include "engine/Net/RelayMessage.h"

#include <enet/enet.h>

#include <algorithm>

namespace engine {

namespace {

using Kind = EnetTransport::Event::Kind;

// Runs one ENet host at a time as a server or a client, each either direct or through a relay.
// StartServer and StartClient go through Open; Poll then turns ENet's events into Event values by
// way of OnConnect, OnReceive and OnDisconnect, and OnRelayPacket unwraps what a relay sends. The
// role picks the branch taken, and ready holds back Send until the direct server serves, the
// direct client is connected or the relay has confirmed the binding. Close moves the host to the
// closing list, which later Polls service until it can be destroyed.
constexpr std::size_t ChannelCount = 1;
// A peer that stops answering is dropped after a few seconds, so a crashed player leaves promptly.
constexpr enet_uint32 TimeoutLimit = 32;
// With a reliable packet unacknowledged, a peer is kept for at least 2000 ms and dropped by 5000
// ms, however few resends there were.
constexpr enet_uint32 TimeoutMinimumMs = 2000;
constexpr enet_uint32 TimeoutMaximumMs = 5000;
constexpr auto LingerTime = std::chrono::seconds(1);
// ENet allows 4095 peers per host.
constexpr std::size_t MaximumPeers = 4095;

// Parses a numeric address only, without a name lookup, so a host name fails here instead of
// blocking on DNS.
Result<ENetAddress> ToAddress(const NetEndpoint& endpoint)
{
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, endpoint.address.c_str()) != 0) {
        return Result<ENetAddress>::Fail("'" + endpoint.address + "' is not an IPv4 address");
    }
    address.port = endpoint.port;
    return Result<ENetAddress>::Ok(address);
}

// Reads back the link number that OnConnect stored in the data pointer. It is a plain number,
// never to be dereferenced, and is set only on a direct server's peers.
EnetTransport::LinkId LinkOf(const ENetPeer* peer)
{
    return static_cast<EnetTransport::LinkId>(reinterpret_cast<std::uintptr_t>(peer->data));
}

} // namespace

EnetTransport::EnetTransport() = default;

EnetTransport::~EnetTransport()
{
    if (host != nullptr) {
        // Gives queued packets one last send; nothing here waits for them to be acknowledged.
        enet_host_flush(host);
        enet_host_destroy(host);
    }
    for (Closing& entry : closing) {
        enet_host_destroy(entry.host);
    }
}

void EnetTransport::SetConnectionData(std::string address, std::uint16_t port)
{
    endpoint = NetEndpoint{std::move(address), port};
    relay.reset();
}

void EnetTransport::SetHostRelayData(RelayAllocation allocation)
{
    // Holding an allocation is what sends both start calls through the relay; relayAsHost lets
    // them refuse one meant for the other side.
    relay = std::move(allocation);
    relayAsHost = true;
}

void EnetTransport::SetClientRelayData(RelayAllocation allocation)
{
    relay = std::move(allocation);
    relayAsHost = false;
}

// Success for a direct server means it is listening. For the other roles it means only that a
// connection attempt has begun, and Poll reports how that ends.
Status EnetTransport::Open(Role chosen, std::size_t peers)
{
    if (host != nullptr) {
        return Status::Fail("the transport is already running");
    }
    if (!EnetLibrary::Ensure()) {
        return Status::Fail("ENet is not available");
    }
    upstream = nullptr;
    bool listens = chosen == Role::DirectServer;
    ENetAddress bound{};
    if (listens) {
        // A connection still closing may hold the very port this server wants: it has had its chance.
        for (Closing& entry : closing) {
            enet_host_flush(entry.host);
            enet_host_destroy(entry.host);
        }
        closing.clear();
        Result<ENetAddress> address = ToAddress(endpoint);
        if (!address) {
            return Status::Fail(address.error());
        }
        bound = *address;
    }
    // Without an address the system picks the local port. The clamp turns 0 peers into 1 and 5000
    // into 4095, and the final zeros leave bandwidth unlimited.
    host = enet_host_create(listens ? &bound : nullptr, std::clamp<std::size_t>(peers, 1, MaximumPeers),
                            ChannelCount, 0, 0);
    if (host == nullptr) {
        return Status::Fail(listens
                                ? "could not listen at " + endpoint.ToString() + " (the port may be in use)"
                                : "could not open a UDP socket");
    }
    // Makes ENet itself refuse larger incoming packets, the same bound SendToPeer puts on outgoing
    // ones.
    host->maximumPacketSize = maximumPacketBytes;
    role = chosen;
    ready = false;
    // Numbering restarts with each run and skips 0, which stands for the server, so a link kept
    // from an earlier run may name a different client now.
    nextLink = 1;
    if (chosen == Role::DirectServer) {
        return Status::Ok();
    }
    const NetEndpoint& target = relay ? relay->relayServer : endpoint;
    Result<ENetAddress> address = ToAddress(target);
    if (address) {
        upstream = enet_host_connect(host, &*address, ChannelCount, 0);
    }
    // Covers both an unusable address and a refused connect. The host has to go, or running()
    // would stay true and the next start would be rejected.
    if (upstream == nullptr) {
        enet_host_destroy(host);
        host = nullptr;
        role = Role::None;
        return Status::Fail(address ? "could not reach " + target.ToString() : address.error());
    }
    enet_peer_timeout(upstream, TimeoutLimit, TimeoutMinimumMs, TimeoutMaximumMs);
    return Status::Ok();
}

Status EnetTransport::StartServer(std::size_t maxClients)
{
    if (relay && !relayAsHost) {
        return Status::Fail("the relay data is a client's, not a host's");
    }
    Status opened = relay ? Open(Role::RelayServer, 1) : Open(Role::DirectServer, maxClients);
    // A direct server has no one to wait for, so it is ready at once, yet its event is queued so
    // that it still arrives through Poll. A relayed server becomes ready only on Bound.
    if (opened && role == Role::DirectServer) {
        ready = true;
        queued.push_back(Event{Kind::Ready, 0, {}, {}});
    }
    return opened;
}

Status EnetTransport::StartClient()
{
    if (relay && relayAsHost) {
        return Status::Fail("the relay data is a host's, not a client's");
    }
    return relay ? Open(Role::RelayClient, 1) : Open(Role::DirectClient, 1);
}

void EnetTransport::SendToPeer(ENetPeer* peer, std::span<const std::uint8_t> bytes)
{
    // Oversized data is dropped silently. The relay header counts too: after its 5 bytes a relayed
    // server has 65536 - 5 = 65531 bytes left for the payload.
    if (peer == nullptr || bytes.size() > maximumPacketBytes) {
        return;
    }
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet owns the packet once it is accepted; a refused one still belongs to this side and would
    // leak if not destroyed.
    if (packet != nullptr && enet_peer_send(peer, 0, packet) != 0) {
        enet_packet_destroy(packet);
    }
}

void EnetTransport::Send(LinkId link, std::span<const std::uint8_t> bytes)
{
    if (host == nullptr || !ready) {
        return;
    }
    switch (role) {
    case Role::DirectServer:
        if (auto found = directLinks.find(link); found != directLinks.end()) {
            SendToPeer(found->second, bytes);
        }
        break;
    case Role::DirectClient:
        SendToPeer(upstream, bytes);
        break;
    case Role::RelayServer:
        if (relayedLinks.contains(link)) {
            NetWriter packet;
            // The link travels in the header because every client of a relayed server shares the
            // one upstream connection.
            packet.U8(static_cast<std::uint8_t>(RelayMessage::ToClient)).U32(link).Raw(bytes);
            SendToPeer(upstream, packet.bytes());
        }
        break;
    case Role::RelayClient: {
        NetWriter packet;
        packet.U8(static_cast<std::uint8_t>(RelayMessage::ToHost)).Raw(bytes);
        SendToPeer(upstream, packet.bytes());
        break;
    }
    case Role::None:
        break;
    }
}

std::vector<EnetTransport::Event> EnetTransport::Poll()
{
    ServiceClosing();
    std::vector<Event> events = std::move(queued);
    queued.clear();
    ENetEvent event;
    // The host is tested again on each turn because a handler may call Close, which sets it to
    // null.
    while (host != nullptr && enet_host_service(host, &event, 0) > 0) {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
            OnConnect(event.peer, events);
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            OnDisconnect(event.peer, events);
            break;
        case ENET_EVENT_TYPE_RECEIVE:
            OnReceive(event.peer, std::span<const std::uint8_t>(event.packet->data, event.packet->dataLength),
                      events);
            // A received packet is ours to free. The handlers copy the bytes they keep, so no
            // event points into it.
            enet_packet_destroy(event.packet);
            break;
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    }
    // Sends what the handlers queued, such as a bind packet, now rather than at the next Poll.
    if (host != nullptr) {
        enet_host_flush(host);
    }
    return events;
}

void EnetTransport::OnConnect(ENetPeer* peer, std::vector<Event>& events)
{
    enet_peer_timeout(peer, TimeoutLimit, TimeoutMinimumMs, TimeoutMaximumMs);
    switch (role) {
    case Role::DirectServer: {
        LinkId link = nextLink++;
        // Stored so that later events from this peer can be traced to its link through LinkOf.
        peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(link));
        directLinks.emplace(link, peer);
        events.push_back(Event{Kind::Connected, link, {}, {}});
        break;
    }
    case Role::DirectClient:
        ready = true;
        events.push_back(Event{Kind::Ready, 0, {}, {}});
        break;
    case Role::RelayServer:
    case Role::RelayClient: {
        // Reaching the relay is not yet being ready: this packet asks to be bound to the
        // allocation, and ready waits for the Bound answer. A client adds the host's connection
        // data to say whom it wants to reach.
        NetWriter bind;
        bind.U8(static_cast<std::uint8_t>(role == Role::RelayServer ? RelayMessage::BindHost
                                                                    : RelayMessage::BindClient));
        bind.Raw(relay->allocationId).Raw(relay->key);
        if (role == Role::RelayClient) {
            bind.Raw(relay->hostConnectionData);
        }
        SendToPeer(peer, bind.bytes());
        break;
    }
    case Role::None:
        break;
    }
}

void EnetTransport::OnDisconnect(ENetPeer* peer, std::vector<Event>& events)
{
    if (role == Role::DirectServer) {
        LinkId link = LinkOf(peer);
        // Only a link still listed is reported, so a client yields at most one Disconnected.
        if (directLinks.erase(link) > 0) {
            events.push_back(Event{Kind::Disconnected, link, {}, {}});
        }
        return;
    }
    if (peer != upstream) {
        return;
    }
    upstream = nullptr;
    // Losing the upstream before ready is a failed start. After that, a relayed server fails,
    // while a client sees Disconnected from link 0; each way ends in Close.
    if (!ready) {
        Fail(role == Role::DirectClient ? "no server answered at " + endpoint.ToString()
                                        : "the relay did not answer",
             events);
    } else if (role == Role::RelayServer) {
        Fail("the connection to the relay was lost", events);
    } else {
        events.push_back(Event{Kind::Disconnected, 0, {}, {}});
        Close();
    }
}

void EnetTransport::OnReceive(ENetPeer* peer, std::span<const std::uint8_t> bytes, std::vector<Event>& events)
{
    switch (role) {
    case Role::DirectServer:
        if (directLinks.contains(LinkOf(peer))) {
            events.push_back(Event{Kind::Received, LinkOf(peer), {bytes.begin(), bytes.end()}, {}});
        }
        break;
    case Role::DirectClient:
        if (peer == upstream && ready) {
            events.push_back(Event{Kind::Received, 0, {bytes.begin(), bytes.end()}, {}});
        }
        break;
    case Role::RelayServer:
    case Role::RelayClient:
        if (peer == upstream) {
            OnRelayPacket(bytes, events);
        }
        break;
    case Role::None:
        break;
    }
}

// Malformed or unexpected packets are ignored. Messages of fixed size must also end where
// expected, which finished() checks; forwarded data has no such check, since the rest is payload.
void EnetTransport::OnRelayPacket(std::span<const std::uint8_t> bytes, std::vector<Event>& events)
{
    NetReader reader(bytes);
    std::uint8_t kind = 0;
    if (!reader.U8(kind)) {
        return;
    }
    std::uint32_t link = 0;
    std::string reason;
    switch (static_cast<RelayMessage>(kind)) {
    case RelayMessage::Bound:
        // The number must be present but is not used, and a repeated Bound does not give a second
        // Ready.
        if (!ready && reader.U32(link) && reader.finished()) {
            ready = true;
            events.push_back(Event{Kind::Ready, 0, {}, {}});
        }
        break;
    case RelayMessage::Refused:
        if (!reader.Text(reason, 200)) {
            reason = "no reason given";
        }
        Fail("the relay refused: " + reason, events);
        break;
    case RelayMessage::ClientJoined:
        // Link 0 is rejected because it means the server, and a repeated join fails the insert, so
        // Connected is reported once.
        if (role == Role::RelayServer && ready && reader.U32(link) && reader.finished() && link != 0 &&
            relayedLinks.insert(link).second) {
            events.push_back(Event{Kind::Connected, link, {}, {}});
        }
        break;
    case RelayMessage::ClientLeft:
        if (role == Role::RelayServer && reader.U32(link) && reader.finished() &&
            relayedLinks.erase(link) > 0) {
            events.push_back(Event{Kind::Disconnected, link, {}, {}});
        }
        break;
    case RelayMessage::FromClient:
        if (role == Role::RelayServer && reader.U32(link) && relayedLinks.contains(link)) {
            // Skips one kind byte and four link bytes: a 12-byte packet delivers 7 bytes of
            // payload.
            events.push_back(Event{Kind::Received, link, {bytes.begin() + 5, bytes.end()}, {}});
        }
        break;
    case RelayMessage::FromHost:
        if (role == Role::RelayClient && ready) {
            events.push_back(Event{Kind::Received, 0, {bytes.begin() + 1, bytes.end()}, {}});
        }
        break;
    default:
        break;
    }
}

void EnetTransport::Fail(std::string reason, std::vector<Event>& events)
{
    events.push_back(Event{Kind::Failed, 0, {}, std::move(reason)});
    Close();
}

// Adds no event itself, so callers that need one push it first. The state is reset at once, which
// allows a new start while the old host is still winding down.
void EnetTransport::Close()
{
    if (host == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < host->peerCount; ++i) {
        ENetPeer& peer = host->peers[i];
        if (peer.state != ENET_PEER_STATE_DISCONNECTED) {
            // Unlike an immediate disconnect, this lets packets already queued on the peer go out
            // first.
            enet_peer_disconnect_later(&peer, 0);
        }
    }
    enet_host_flush(host);
    closing.push_back(Closing{host, std::chrono::steady_clock::now() + LingerTime});
    host = nullptr;
    upstream = nullptr;
    role = Role::None;
    ready = false;
    directLinks.clear();
    relayedLinks.clear();
}

void EnetTransport::ServiceClosing()
{
    auto now = std::chrono::steady_clock::now();
    std::erase_if(closing, [now](Closing& entry) {
        ENetEvent event;
        // Servicing is what moves the disconnects forward; packets that still arrive are freed
        // unread.
        while (enet_host_service(entry.host, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                enet_packet_destroy(event.packet);
            }
        }
        bool open =
            std::any_of(entry.host->peers, entry.host->peers + entry.host->peerCount,
                        [](const ENetPeer& peer) { return peer.state != ENET_PEER_STATE_DISCONNECTED; });
        // A host goes as soon as all its peers are disconnected, or at the deadline if one never
        // answers.
        if (open && now < entry.deadline) {
            return false;
        }
        enet_host_destroy(entry.host);
        return true;
    });
}

} // namespace engine
