// SPDX-License-Identifier: MIT
// Peers that do not follow the rules: a hand-driven connection that lies about its role, sends texts
// past their capacity, malformed packets and stray datagrams, to a host and to the relay.
#include "MultiplayerFixture.h"
#include "RawPeer.h"

#include "engine/Net/NetMessage.h"
#include "engine/Net/NetReader.h"
#include "engine/Net/NetWriter.h"
#include "engine/Net/RelayMessage.h"
#include "framework/Management/Multiplayer/Components/Player.h"

namespace Orvalis::test {
namespace {

using engine::NetMessage;
using engine::NetWriter;
using engine::RelayMessage;

// The Player is the first network behaviour on a player object.
constexpr std::uint8_t playerBehaviour = 0;

// Lays a call out as kind byte, object id, behaviour index, call id and then the payload as a
// block. Nothing is checked here, which is what lets the tests name object 999, behaviour 9 or
// call 12345 and still send a packet whose framing is sound.
Packet ServerCall(std::uint32_t object, std::uint8_t behaviour, std::uint32_t call, const Packet& payload)
{
    NetWriter message;
    message.U8(static_cast<std::uint8_t>(NetMessage::ServerCall))
        .U32(object)
        .U8(behaviour)
        .U32(call)
        .Block(payload);
    return message.Take();
}

// Each text is preceded by a flag and written only when it isn't empty. "tail" with an empty
// avatar becomes the type, true, the text, false, so an empty string travels as an absent one
// rather than as a text of length zero.
Packet SetupPayload(PlayerType type, const std::string& nickname, const std::string& avatar)
{
    NetWriter payload;
    payload.I32(static_cast<std::int32_t>(type)).Bool(!nickname.empty());
    if (!nickname.empty()) {
        payload.Text(nickname);
    }
    payload.Bool(!avatar.empty());
    if (!avatar.empty()) {
        payload.Text(avatar);
    }
    return payload.Take();
}

Packet SetupCall(std::uint32_t object, PlayerType type, const std::string& nickname,
                 const std::string& avatar)
{
    return ServerCall(object, playerBehaviour, Player::setupServerRpcId,
                      SetupPayload(type, nickname, avatar));
}

// Takes ints so that callers can mix literals with message kinds cast to int; a braced list of
// bytes would reject the non-constant ones as narrowing. Each value keeps only its low eight bits.
Packet Bytes(std::initializer_list<int> values)
{
    Packet bytes;
    for (int value : values) {
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

class HostileClientTest : public MultiplayerFixture {
protected:
    // A raw peer connected to a local host, with its own player object spawned. It is serviced only while
    // a test waits on it and the host drops a peer that stays silent for two seconds, so the tests sign
    // their other peers in first.
    struct Intruder {
        std::unique_ptr<RawPeer> peer;
        std::uint32_t id = 0;
        std::uint32_t object = 0;
    };

    // Connects and then waits until the host has both welcomed this peer and spawned an object for
    // it. Failures are recorded with EXPECT because ASSERT can't be used in a function that
    // returns a value; the intruder then comes back with id and object still 0, and 0 is also the
    // host's own id.
    Intruder Intrude()
    {
        Intruder intruder{std::make_unique<RawPeer>(localPort)};
        EXPECT_TRUE(intruder.peer->WaitConnected());
        RawPeer& peer = *intruder.peer;
        // The packet handed to the predicate is ignored. Each arrival merely prompts another look
        // through everything received so far, so the welcome and the spawn needn't be the same
        // packet.
        bool spawned = peer.WaitFor([&peer](const Packet&) {
                               return peer.clientId() && peer.ObjectOwnedBy(*peer.clientId());
                           })
                           .has_value();
        EXPECT_TRUE(spawned);
        if (spawned) {
            intruder.id = *peer.clientId();
            intruder.object = *peer.ObjectOwnedBy(intruder.id);
        }
        return intruder;
    }

    // Like SeesPlayers, while keeping the raw connection serviced so the host does not drop it.
    static bool SeesPlayersWhileAnswering(ChildProcess& peer, const std::string& players, RawPeer& raw)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The list is compared before the clock is read, so a list that is already right passes
        // without waiting.
        while (LastPlayers(peer) != players) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            // Pumping takes the place of a sleep: it paces the loop at about 10 ms a turn and lets
            // ENet answer the host in the meantime.
            raw.Pump(std::chrono::milliseconds(10));
        }
        return true;
    }
};

TEST_F(HostileClientTest, AFalseHostClaimIsRefusedAndItsDepartureEndsNoSession)
{
    auto alice = Peer("alice");
    Host(*alice, "local");
    auto bob = Peer("bob");
    Intruder mallory = Intrude();
    // Id 0 is the host's. The lookup reads only packets already received and doesn't wait, so the
    // spawn of alice's player must have arrived by the time Intrude returned.
    std::optional<std::uint32_t> hostsObject = mallory.peer->ObjectOwnedBy(0);
    ASSERT_TRUE(hostsObject.has_value());

    // Two separate lies: a Host role claimed on mallory's own object, then an honest role sent to
    // an object that belongs to alice. The host's log must show a different refusal for each.
    mallory.peer->Send(SetupCall(mallory.object, PlayerType::Host, "mallory", "Crown"));
    mallory.peer->Send(SetupCall(*hostsObject, PlayerType::Client, "mallory", "Crown"));
    EXPECT_TRUE(alice->WaitFor([](const std::string& line) {
        return line.find("claimed to be Host but is Client; the call was refused") != std::string::npos;
    }));
    EXPECT_TRUE(alice->WaitFor([](const std::string& line) {
        return line.find("SetupServerRpc on an object it does not own; ignored") != std::string::npos;
    }));

    // Bob joins after the refusals, so his list shows the state the host really kept. The
    // "Client//" entry is mallory with neither nickname nor avatar, which means nothing from the
    // refused calls was stored.
    Join(*bob, "local", "");
    EXPECT_TRUE(SeesPlayersWhileAnswering(*bob, "Host/alice/Cat|Client//|Client/bob/Dog", *mallory.peer))
        << LastPlayers(*bob);

    // Had the claim been taken, mallory leaving would have ended the session for everyone.
    mallory.peer->Disconnect();
    // Both lists must first lose mallory's entry. Only then do the checks for "disconnected" mean
    // anything, since by that point her departure has been handled.
    EXPECT_TRUE(SeesPlayers(*alice, "Host/alice/Cat|Client/bob/Dog")) << LastPlayers(*alice);
    EXPECT_TRUE(SeesPlayers(*bob, "Host/alice/Cat|Client/bob/Dog")) << LastPlayers(*bob);
    EXPECT_FALSE(alice->Printed("disconnected"));
    EXPECT_FALSE(bob->Printed("disconnected"));
}

TEST_F(HostileClientTest, TextsPastTheirCapacityAreCutWithoutSplittingACharacter)
{
    auto alice = Peer("alice");
    Host(*alice, "local");
    auto bob = Peer("bob");
    Intruder mallory = Intrude();
    Join(*bob, "local", "");

    // `sent` is used as nickname and avatar alike, and `seen` is what bob must be shown for both.
    struct Case {
        std::string sent;
        std::string seen;
    };
    // The expected capacity is 61 bytes, and a character that doesn't fit is dropped whole. With
    // 60 letters a two-byte character would need 62 bytes, so 60 remain; 59 letters and a
    // three-byte one also make 62, so 59 remain; 58 and a four-byte one leave 58. The lone lead
    // byte would fit as byte 61 but is still dropped, being no complete character.
    const std::string a60(60, 'a');
    const Case cases[] = {
        {std::string(70, 'x'), std::string(61, 'x')},
        {a60 + "\xC3\xA9", a60},                               // é would need bytes 61 and 62
        {a60.substr(1) + "\xE2\x82\xAC" + "z", a60.substr(1)}, // € would end at byte 62
        {a60.substr(2) + "\xF0\x9F\x98\x80", a60.substr(2)},   // an emoji of four bytes
        {a60 + "\xC3", a60},                                   // a lead byte with nothing after it
        {"\xC3\xB1"
         "and\xC3\xBA",
         "\xC3\xB1"
         "and\xC3\xBA"}, // short texts arrive whole
    };
    for (const Case& c : cases) {
        // Every case overwrites the texts of the same player. Neighbouring cases expect different
        // results, so the line left from the previous case can't satisfy the wait for this one.
        mallory.peer->Send(SetupCall(mallory.object, PlayerType::Client, c.sent, c.sent));
        EXPECT_TRUE(SeesPlayersWhileAnswering(
            *bob, "Host/alice/Cat|Client/" + c.seen + "/" + c.seen + "|Client/bob/Dog", *mallory.peer))
            << "sent " << c.sent << ", bob sees " << LastPlayers(*bob);
    }
}

TEST_F(HostileClientTest, MalformedPacketsAndStrayDatagramsAreDroppedAndTheSessionGoesOn)
{
    auto alice = Peer("alice");
    Host(*alice, "local");
    auto bob = Peer("bob");
    Intruder mallory = Intrude();
    const std::uint32_t own = mallory.object;
    const std::uint32_t setup = Player::setupServerRpcId;

    // A Spawn is what this peer normally receives from the host; here it travels the other way,
    // naming mallory as the owner of object 77.
    NetWriter spawn;
    spawn.U8(static_cast<std::uint8_t>(NetMessage::Spawn))
        .U32(77)
        .U32(mallory.id)
        .Bool(true)
        .Text("Player")
        .U8(0);
    // The length field promises 65535 bytes while a single one follows.
    NetWriter longerThanSent;
    longerThanSent.U8(static_cast<std::uint8_t>(NetMessage::ServerCall))
        .U32(own)
        .U8(0)
        .U32(setup)
        .U16(65535)
        .U8(1);
    // A complete, valid call with one byte too many. "tail" must not turn up in bob's list later,
    // so the surplus byte has to cost the whole call.
    Packet trailing = SetupCall(own, PlayerType::Client, "tail", "");
    trailing.push_back(0);
    // Here the lie sits one level deeper: ServerCall wraps this payload with its true length, so
    // the outer packet reads well and only the 60000-byte nickname inside runs past the end.
    NetWriter nicknameLongerThanPayload;
    nicknameLongerThanPayload.I32(2).Bool(true).U16(60000).U8('a');

    // The entries fail at successive depths: no kind at all, an unknown kind, the wrong direction,
    // a header cut short, a false block length, a surplus byte, then an unmatched object,
    // behaviour or call, and finally payloads that can't be read. Of those, {2, 0, 0} is one byte
    // short of the four-byte type, and the next has a flag byte of 7 with only one byte after it.
    const Packet packets[] = {
        {},
        Bytes({0xEE}),
        spawn.Take(),
        Bytes({static_cast<int>(NetMessage::ServerCall), 1, 0}),
        longerThanSent.Take(),
        trailing,
        SetupCall(999, PlayerType::Client, "ghost", ""),
        ServerCall(own, 9, setup, SetupPayload(PlayerType::Client, "ghost", "")),
        ServerCall(own, playerBehaviour, 12345, SetupPayload(PlayerType::Client, "ghost", "")),
        ServerCall(own, playerBehaviour, setup, Bytes({2, 0, 0})),
        ServerCall(own, playerBehaviour, setup, Bytes({2, 0, 0, 0, 7, 0})),
        ServerCall(own, playerBehaviour, setup, nicknameLongerThanPayload.Take()),
    };
    for (const Packet& packet : packets) {
        mallory.peer->Send(packet);
    }
    const Packet datagrams[] = {
        {}, Bytes({0}), Packet(1400, 0xAB), Bytes({0x80, 0x00, 0x12, 0x34, 0x01, 0x02, 0x03})};
    // These leave from a socket of their own and so reach the host's port outside mallory's
    // connection.
    for (const Packet& datagram : datagrams) {
        SendDatagram(localPort, datagram);
    }

    Join(*bob, "local", "");
    // An entry still reading "Client//" shows that neither "tail" nor "ghost" got through from any
    // of the packets above.
    EXPECT_TRUE(SeesPlayersWhileAnswering(*bob, "Host/alice/Cat|Client//|Client/bob/Dog", *mallory.peer))
        << LastPlayers(*bob);
    EXPECT_TRUE(alice->Printed("a malformed server call from client"));

    // The intruder's connection is still there and a well-formed call from it still counts.
    mallory.peer->Send(SetupCall(own, PlayerType::Client, "mallory", "Crown"));
    EXPECT_TRUE(
        SeesPlayersWhileAnswering(*bob, "Host/alice/Cat|Client/mallory/Crown|Client/bob/Dog", *mallory.peer))
        << LastPlayers(*bob);
    EXPECT_FALSE(mallory.peer->disconnected());
}

// The relay's answer to one packet from a fresh connection: its first byte, or 0 when it said nothing.
std::uint8_t RelayAnswer(std::uint16_t port, const Packet& packet, Packet* reply = nullptr)
{
    // A new connection for each packet keeps one case's refusal from affecting the next.
    RawPeer peer(port);
    if (!peer.WaitConnected()) {
        // Keeps a failed connection apart from 0, which stands for a relay that accepted the
        // connection and stayed silent.
        return 0xFF;
    }
    peer.Send(packet);
    // Any packet counts as the answer. A silent relay costs the full half second.
    std::optional<Packet> answer =
        peer.WaitFor([](const Packet&) { return true; }, std::chrono::milliseconds(500));
    if (answer && reply != nullptr) {
        *reply = *answer;
    }
    // After its answer the relay closes the connection; let it, rather than closing from this side.
    if (answer) {
        // This ends as soon as the relay closes, so the second is an upper limit rather than a
        // fixed delay.
        peer.Pump(std::chrono::seconds(1));
    }
    return answer && !answer->empty() ? (*answer)[0] : 0;
}

TEST_F(HostileClientTest, TheRelayRefusesWrongKeysDropsMalformedPacketsAndKeepsServing)
{
    const auto refused = static_cast<std::uint8_t>(RelayMessage::Refused);
    auto kind = [](RelayMessage message) { return static_cast<int>(message); };

    Packet allocation;
    ASSERT_EQ(RelayAnswer(relayPort, Bytes({kind(RelayMessage::AllocateRequest), 4, 0}), &allocation),
              static_cast<std::uint8_t>(RelayMessage::AllocateReply));
    // The reply is 65 bytes: the kind, then fields of 16, 32 and 16. The size must be asserted
    // before the slice below, which reads offsets 1 to 16 and would run out of range on a shorter
    // reply.
    ASSERT_EQ(allocation.size(), 1u + 16 + 32 + 16);
    Packet id(allocation.begin() + 1, allocation.begin() + 17);
    // As long as the reply's 32-byte field, so the packets built with it have the right shape and
    // fail on the key's content.
    Packet wrongKey(32, 0x5A);
    NetWriter bindWithWrongKey;
    bindWithWrongKey.U8(kind(RelayMessage::BindHost)).Raw(id).Raw(wrongKey);
    NetWriter codeWithWrongKey;
    codeWithWrongKey.U8(kind(RelayMessage::JoinCodeRequest)).Raw(id).Raw(wrongKey);
    NetWriter unknownJoin;
    unknownJoin.U8(kind(RelayMessage::BindClient)).Raw(Packet(16, 1)).Raw(Packet(32, 2)).Raw(Packet(16, 3));
    NetWriter longCode;
    longCode.U8(kind(RelayMessage::JoinRequest)).U16(60000).U8('A');

    struct Case {
        const char* what;
        Packet packet;
        // Separates the two ways a bad packet may end: an explicit Refused, or silence, which
        // RelayAnswer reports as 0.
        bool answersRefused;
    };
    const Case cases[] = {
        {"a bind with the wrong key", bindWithWrongKey.Take(), true},
        {"a join code asked with the wrong key", codeWithWrongKey.Take(), true},
        {"a bind with a join nobody was given", unknownJoin.Take(), true},
        {"a code longer than the packet", longCode.Take(), true},
        {"an allocation request cut short", Bytes({kind(RelayMessage::AllocateRequest), 4}), true},
        {"an allocation for no connections", Bytes({kind(RelayMessage::AllocateRequest), 0, 0}), true},
        {"a bind cut short", Bytes({kind(RelayMessage::BindHost), 1, 2, 3}), true},
        {"data before any bind", Bytes({kind(RelayMessage::ToClient), 1, 0, 0, 0, 9}), false},
        {"an unknown kind", Bytes({0xEE, 1}), false},
        {"an empty packet", {}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RelayAnswer(relayPort, c.packet), c.answersRefused ? refused : 0) << c.what;
    }
    for (const Packet& datagram : {Packet{}, Packet(1400, 0xAB), Bytes({0x80, 0x00, 0x12, 0x34})}) {
        SendDatagram(relayPort, datagram);
    }

    // A whole online session, from hosting through the code to both players seeing each other,
    // shows that the relay still serves after everything above.
    auto alice = Peer("alice");
    std::string code = Host(*alice, "online");
    auto bob = Peer("bob");
    Join(*bob, "online", code);
    EXPECT_TRUE(SeesPlayers(*bob, "Host/alice/Cat|Client/bob/Dog")) << LastPlayers(*bob);
}

} // namespace
} // namespace Orvalis::test
