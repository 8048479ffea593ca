// SPDX-License-Identifier: MIT
// Sessions between separate peer processes, straight on loopback and through pibo-relay.
#include "MultiplayerFixture.h"

#include <algorithm>

namespace Orvalis::test {
namespace {

class SessionTest : public MultiplayerFixture, public ::testing::WithParamInterface<std::string> {
protected:
    const std::string& mode() const { return GetParam(); }
};

std::string LowerCased(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

TEST_P(SessionTest, EveryPeerSeesEveryPlayerIncludingThoseWhoJoinedBeforeIt)
{
    auto alice = Peer("alice");
    std::string code = Host(*alice, mode());
    EXPECT_EQ(code.size(), mode() == "online" ? 6u : 0u) << code;
    auto bob = Peer("bob");
    Join(*bob, mode(), code);
    EXPECT_TRUE(SeesPlayers(*alice, "Host/alice/Cat|Client/bob/Dog")) << LastPlayers(*alice);

    // Carol comes last, typing the code in lower case: the relay still finds the session, and her
    // session records the code upper-cased. What alice and bob had set reaches her with their spawns.
    auto carol = Peer("carol");
    std::size_t from = carol->lineCount();
    carol->Send("join " + mode() + " " + LowerCased(code));
    std::optional<std::string> joined = carol->WaitForPrefix("join ", std::chrono::seconds(10), from);
    ASSERT_TRUE(joined.has_value());
    EXPECT_EQ(*joined, "join true " + code);

    const std::string everyone = "Host/alice/Cat|Client/bob/Dog|Client/carol/Fox";
    for (ChildProcess* peer : {alice.get(), bob.get(), carol.get()}) {
        EXPECT_TRUE(SeesPlayers(*peer, everyone)) << LastPlayers(*peer);
    }
}

TEST_P(SessionTest, AClientLeavingKeepsTheSessionAndTheHostLeavingEndsItForEveryone)
{
    auto alice = Peer("alice");
    std::string code = Host(*alice, mode());
    auto bob = Peer("bob");
    Join(*bob, mode(), code);
    auto carol = Peer("carol");
    Join(*carol, mode(), code);
    ASSERT_TRUE(SeesPlayers(*carol, "Host/alice/Cat|Client/bob/Dog|Client/carol/Fox")) << LastPlayers(*carol);

    bob->Send("disconnect");
    EXPECT_TRUE(bob->WaitForPrefix("disconnected").has_value());
    EXPECT_TRUE(SeesPlayers(*alice, "Host/alice/Cat|Client/carol/Fox")) << LastPlayers(*alice);
    EXPECT_TRUE(SeesPlayers(*carol, "Host/alice/Cat|Client/carol/Fox")) << LastPlayers(*carol);
    EXPECT_FALSE(carol->Printed("disconnected"));

    // The host's player leaving reaches carol as a change of players first, then as the session's end.
    std::size_t from = carol->lineCount();
    alice->Send("disconnect");
    ASSERT_TRUE(carol->WaitForPrefix("disconnected", std::chrono::seconds(10), from).has_value());
    std::vector<std::string> printed = carol->lines();
    auto ended =
        std::find(printed.begin() + static_cast<std::ptrdiff_t>(from), printed.end(), "disconnected");
    EXPECT_TRUE(std::find(printed.begin() + static_cast<std::ptrdiff_t>(from), ended,
                          "players Client/carol/Fox") != ended);
}

TEST_P(SessionTest, AClientThatCrashesIsDroppedOnceItStopsAnswering)
{
    auto alice = Peer("alice");
    std::string code = Host(*alice, mode());
    auto bob = Peer("bob");
    Join(*bob, mode(), code);
    ASSERT_TRUE(SeesPlayers(*alice, "Host/alice/Cat|Client/bob/Dog")) << LastPlayers(*alice);

    bob->Stop(/*crash*/ true);
    EXPECT_TRUE(SeesPlayers(*alice, "Host/alice/Cat", std::chrono::seconds(15))) << LastPlayers(*alice);
    EXPECT_FALSE(alice->Printed("disconnected"));
}

// The relay data an online session left in the transport must not send a later local join to the relay.
TEST_F(MultiplayerFixture, ALocalJoinAfterAnOnlineSessionGoesStraightToTheLocalHost)
{
    auto alice = Peer("alice");
    Host(*alice, "local");
    auto bob = Peer("bob");
    Host(*bob, "online");
    Join(*bob, "local", "");
    EXPECT_TRUE(bob->Printed("disconnected"));
    EXPECT_TRUE(SeesPlayers(*alice, "Host/alice/Cat|Client/bob/Dog")) << LastPlayers(*alice);
}

INSTANTIATE_TEST_SUITE_P(Modes, SessionTest, ::testing::Values("local", "online"),
                         [](const ::testing::TestParamInfo<std::string>& mode) {
                             return mode.param == "local" ? "Local" : "Online";
                         });

} // namespace
} // namespace Orvalis::test
