// SPDX-License-Identifier: MIT
#include "engine/Net/RelayService.h"

#include "base/Log.h"
#include "engine/Net/EnetLibrary.h"
#include "engine/Net/NetReader.h"
#include "engine/Net/NetWriter.h"
#include "engine/Net/RelayMessage.h"

#include <enet/enet.h>

#include <cstdlib>

namespace engine {

namespace {

// Turns each relay request into its own one-peer ENet host, kept in a list until Poll() settles
// it. The public calls encode a request and wrap the caller's callback in a parser, and Send()
// opens the connection. Poll() then sends the bytes once connected, takes the first packet as the
// reply and runs the handler. Failures travel the same path as replies, as a failed Result in the
// outcome, so nothing completes unless Poll() is called.
constexpr auto AnswerTime = std::chrono::seconds(5);
constexpr std::size_t MaximumCodeBytes = 32;
constexpr std::size_t MaximumReasonBytes = 200;

NetEndpoint DefaultServer()
{
    // An empty variable counts as unset and gives loopback without the warning.
    if (const char* configured = std::getenv("PIBO_RELAY"); configured != nullptr && *configured != '\0') {
        if (Result<NetEndpoint> parsed = NetEndpoint::Parse(configured)) {
            return *parsed;
        }
        Log::Warning("RelayService: PIBO_RELAY is not host:port; using the relay on loopback");
    }
    return NetEndpoint{"127.0.0.1", RelayService::defaultPort};
}

// The reply's kind byte, or the relay's stated reason for refusing.
Status ExpectReply(NetReader& reader, RelayMessage expected)
{
    // Reading the kind leaves the reader at the body, where the callers carry on.
    std::uint8_t kind = 0;
    if (!reader.U8(kind)) {
        return Status::Fail("the relay sent an empty reply");
    }
    // Tested before the expected kind, or a refusal would be reported as an unexpected reply and
    // its reason lost.
    if (kind == static_cast<std::uint8_t>(RelayMessage::Refused)) {
        std::string reason;
        return Status::Fail("the relay refused: " +
                            (reader.Text(reason, MaximumReasonBytes) ? reason : "no reason given"));
    }
    if (kind != static_cast<std::uint8_t>(expected)) {
        return Status::Fail("the relay sent an unexpected reply");
    }
    return Status::Ok();
}

// Shared by both allocation replies; a failed exchange passes its error through unchanged.
Result<RelayAllocation> ReadAllocation(const Result<std::vector<std::uint8_t>>& reply, RelayMessage expected,
                                       const NetEndpoint& server)
{
    if (!reply) {
        return Result<RelayAllocation>::Fail(reply.error());
    }
    NetReader reader(*reply);
    if (Status kind = ExpectReply(reader, expected); !kind) {
        return Result<RelayAllocation>::Fail(kind.error());
    }
    RelayAllocation allocation;
    allocation.relayServer = server;
    // After the kind byte an AllocateReply holds 16 + 32 + 16 = 64 bytes and a JoinReply 16 more,
    // 80 in all. The reads are judged together by finished() below.
    reader.Raw(RelayAllocation::idBytes, allocation.allocationId);
    reader.Raw(RelayAllocation::keyBytes, allocation.key);
    reader.Raw(RelayAllocation::connectionDataBytes, allocation.connectionData);
    if (expected == RelayMessage::JoinReply) {
        reader.Raw(RelayAllocation::connectionDataBytes, allocation.hostConnectionData);
    }
    if (!reader.finished()) {
        return Result<RelayAllocation>::Fail("the relay's reply is malformed");
    }
    return Result<RelayAllocation>::Ok(std::move(allocation));
}

} // namespace

// One request from Send() to its handler. It owns the ENet host, and the peer belongs to that
// host, so destroying the host frees both.
struct RelayService::Exchange {
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    std::vector<std::uint8_t> request;
    ReplyHandler handler;
    std::chrono::steady_clock::time_point deadline;
    // Empty while the request is pending. Once set, Poll() stops servicing the host and hands the
    // value to the handler.
    std::optional<Result<std::vector<std::uint8_t>>> outcome;

    ~Exchange()
    {
        if (host != nullptr) {
            enet_host_destroy(host);
        }
    }
};

// The environment is read here, once; a later change to it has no effect on this service.
RelayService::RelayService() : relayServer(DefaultServer())
{
}

// Defined where Exchange is complete, which the unique_ptrs need to delete it. Requests still
// pending are dropped without their handlers running.
RelayService::~RelayService() = default;

RelayService& RelayService::Default()
{
    static RelayService service;
    return service;
}

void RelayService::CreateAllocation(int maxConnections, std::function<void(Result<RelayAllocation>)> done)
{
    NetWriter request;
    // The clamp comes before the narrowing to 16 bits: 0 is sent as 1 and 70000 as 1024, where a
    // bare cast would turn 70000 into 4464.
    request.U8(static_cast<std::uint8_t>(RelayMessage::AllocateRequest))
        .U16(static_cast<std::uint16_t>(std::clamp(maxConnections, 1, 1024)));
    Send(request.Take(),
         [done = std::move(done), server = relayServer](Result<std::vector<std::uint8_t>> reply) {
             done(ReadAllocation(reply, RelayMessage::AllocateReply, server));
         });
}

void RelayService::GetJoinCode(const RelayAllocation& allocation,
                               std::function<void(Result<std::string>)> done)
{
    NetWriter request;
    request.U8(static_cast<std::uint8_t>(RelayMessage::JoinCodeRequest))
        .Raw(allocation.allocationId)
        .Raw(allocation.key);
    Send(request.Take(), [done = std::move(done)](Result<std::vector<std::uint8_t>> reply) {
        if (!reply) {
            done(Result<std::string>::Fail(reply.error()));
            return;
        }
        NetReader reader(*reply);
        if (Status kind = ExpectReply(reader, RelayMessage::JoinCodeReply); !kind) {
            done(Result<std::string>::Fail(kind.error()));
            return;
        }
        std::string code;
        // The code must be all that follows the kind byte; trailing bytes make the reply
        // malformed.
        if (!reader.Text(code, MaximumCodeBytes) || !reader.finished()) {
            done(Result<std::string>::Fail("the relay's reply is malformed"));
            return;
        }
        done(Result<std::string>::Ok(std::move(code)));
    });
}

void RelayService::JoinAllocation(std::string code, std::function<void(Result<RelayAllocation>)> done)
{
    NetWriter request;
    request.U8(static_cast<std::uint8_t>(RelayMessage::JoinRequest)).Text(code);
    Send(request.Take(),
         [done = std::move(done), server = relayServer](Result<std::vector<std::uint8_t>> reply) {
             done(ReadAllocation(reply, RelayMessage::JoinReply, server));
         });
}

void RelayService::Send(std::vector<std::uint8_t> request, ReplyHandler handler)
{
    auto exchange = std::make_unique<Exchange>();
    exchange->request = std::move(request);
    exchange->handler = std::move(handler);
    // The time covers connecting as well as waiting for the reply.
    exchange->deadline = std::chrono::steady_clock::now() + AnswerTime;
    ENetAddress address{};
    // ENet must be initialised before it is used, hence the order. The address has to be a numeric
    // IP, since this call does no name lookup.
    if (!EnetLibrary::Ensure() || enet_address_set_host_ip(&address, relayServer.address.c_str()) != 0) {
        // Stored rather than passed to the handler now, so that the callback never runs inside the
        // call that made the request.
        exchange->outcome = Result<std::vector<std::uint8_t>>::Fail("the relay's address is not usable");
    } else {
        address.port = relayServer.port;
        // A null address makes a host that only connects out, here with one peer, one channel and
        // no bandwidth limits.
        exchange->host = enet_host_create(nullptr, 1, 1, 0, 0);
        if (exchange->host != nullptr) {
            exchange->host->maximumPacketSize = 4096;
            exchange->peer = enet_host_connect(exchange->host, &address, 1, 0);
        }
        if (exchange->peer == nullptr) {
            exchange->outcome =
                Result<std::vector<std::uint8_t>>::Fail("could not open a connection to the relay");
        }
    }
    exchanges.push_back(std::move(exchange));
}

void RelayService::Poll()
{
    auto now = std::chrono::steady_clock::now();
    for (auto& exchange : exchanges) {
        ENetEvent event;
        // The outcome is tested first, so events stop being taken once the exchange is settled.
        while (!exchange->outcome && exchange->host != nullptr &&
               enet_host_service(exchange->host, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                ENetPacket* packet = enet_packet_create(exchange->request.data(), exchange->request.size(),
                                                        ENET_PACKET_FLAG_RELIABLE);
                // ENet takes over the packet only when the send succeeds; after a failure it is
                // still ours to destroy.
                if (enet_peer_send(event.peer, 0, packet) != 0) {
                    enet_packet_destroy(packet);
                }
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                // The bytes are copied out because the packet is destroyed next.
                exchange->outcome = Result<std::vector<std::uint8_t>>::Ok(std::vector<std::uint8_t>(
                    event.packet->data, event.packet->data + event.packet->dataLength));
                enet_packet_destroy(event.packet);
                enet_peer_disconnect_now(exchange->peer, 0);
            } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                exchange->outcome =
                    Result<std::vector<std::uint8_t>>::Fail("the relay closed the connection");
            }
        }
        // Checked after the events, so a reply already waiting when the deadline passes still
        // wins.
        if (!exchange->outcome && now >= exchange->deadline) {
            exchange->outcome = Result<std::vector<std::uint8_t>>::Fail("the relay did not answer");
        }
        if (exchange->host != nullptr) {
            enet_host_flush(exchange->host);
        }
    }
    // Handlers run after the walk, since one may start another request.
    std::vector<std::unique_ptr<Exchange>> finished;
    // Settled exchanges leave the list before any handler runs, so inFlight() no longer counts
    // them, and a handler's new request can grow the list without disturbing this walk.
    for (auto it = exchanges.begin(); it != exchanges.end();) {
        if ((*it)->outcome) {
            finished.push_back(std::move(*it));
            it = exchanges.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& exchange : finished) {
        exchange->handler(std::move(*exchange->outcome));
    }
}

} // namespace engine
