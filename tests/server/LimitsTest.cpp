// SPDX-License-Identifier: MIT
#include "BackendTest.h"

#include "LimitLedger.h"

namespace backend::test {
namespace {

using namespace std::chrono_literals;

// Checks limits at two levels: RateLimit directly, with times passed in through LimitLedger so
// that nothing has to wait, and then the limits a running server puts on codes, new guests and
// stored records. The server tests use a limit up, check that the next request is refused with its
// own message, and show what stays allowed. PostFrom chooses the client address, so one client can
// be at its limit while another is not.
TEST(RateLimit, CountsEachKeyOverASlidingWindow)
{
    LimitLedger ledger;
    RateLimit limit("test", 3, 60s);
    RateLimit::Clock::time_point start = RateLimit::Clock::now();
    EXPECT_TRUE(ledger.Take(limit, "a", start));
    EXPECT_TRUE(ledger.Take(limit, "a", start + 10s));
    EXPECT_TRUE(ledger.Take(limit, "a", start + 20s));
    EXPECT_FALSE(ledger.Take(limit, "a", start + 30s));
    EXPECT_TRUE(ledger.Take(limit, "b", start + 30s)) << "keys are counted apart";
    // A use exactly 60 s old no longer counts, which leaves those at 10 s and 20 s. The refused
    // call at 30 s was not counted either, or this one would be refused too.
    EXPECT_TRUE(ledger.Take(limit, "a", start + 60s)) << "the first use has left the window";
    // The uses at 10 s, 20 s and 60 s all lie within the last 60 s and fill the three places.
    EXPECT_FALSE(ledger.Take(limit, "a", start + 65s));
    EXPECT_TRUE(ledger.Take(limit, "a", start + 200s));
}

using Limits = BackendTest;

TEST_F(Limits, CodesAreLimitedPerAccountAndPerClient)
{
    Register("max@example.com");
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(server->Post("/user/sendcode", {{"email", "max@example.com"}}).success) << i;
    }
    std::string last = server->LastCodeFor("max@example.com");
    EXPECT_EQ(server->Post("/user/sendcode", {{"email", "max@example.com"}}).message, "error_code_limit");
    EXPECT_EQ(server->LastCodeFor("max@example.com"), last) << "no code mailed past the limit";

    // Asking for codes of addresses that hold no account counts against the client all the same.
    for (int i = 0; i < 30; ++i) {
        std::string email = "nobody" + std::to_string(i) + "@example.com";
        ASSERT_EQ(server->PostFrom("127.0.0.20", "/user/sendcode", {{"email", email}}).message,
                  "error_user_not_found");
    }
    // No code was ever sent to ned, so a refusal here can only come from the 30 requests this
    // client has made.
    Register("ned@example.com");
    EXPECT_EQ(server->PostFrom("127.0.0.20", "/user/sendcode", {{"email", "ned@example.com"}}).message,
              "error_code_limit");
    EXPECT_TRUE(server->PostFrom("127.0.0.21", "/user/sendcode", {{"email", "ned@example.com"}}).success);
}

TEST_F(Limits, NewGuestsArePerClientButKnownOnesAlwaysSignIn)
{
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(
            server->PostFrom("127.0.0.30", "/user/guest", {{"identifier", "device-" + std::to_string(i)}})
                .success);
    }
    EXPECT_EQ(server->PostFrom("127.0.0.30", "/user/guest", {{"identifier", "device-new"}}).message,
              "error_user_guest_limit");
    // This identifier got its guest in the loop above, so the request signs in and creates
    // nothing.
    EXPECT_TRUE(server->PostFrom("127.0.0.30", "/user/guest", {{"identifier", "device-3"}}).success);
    // The identifier just refused is accepted from another address, so the refusal concerned the
    // client alone.
    EXPECT_TRUE(server->PostFrom("127.0.0.31", "/user/guest", {{"identifier", "device-new"}}).success);
}

TEST_F(Limits, AnAccountKeepsAFewHundredRecords)
{
    std::string token = ActiveAccount("oli@example.com");
    auto save = [&](const std::string& name, const std::string& data) {
        return server->Post("/storage/save",
                            {{"token", token}, {"name", name}, {"type", "GameData"}, {"data", data}});
    };
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(save("r" + std::to_string(i), "{}").success) << i;
    }
    EXPECT_EQ(save("one-more", "{}").message, "error_storage_full");
    // r7 is among the 300 records r0 to r299, so saving it again leaves the count as it was.
    EXPECT_TRUE(save("r7", "{\"v\":2}").success) << "rewriting a record needs no room";
    ASSERT_TRUE(
        server->Post("/storage/delete", {{"token", token}, {"name", "r0"}, {"type", "GameData"}}).success);
    // Deleting r0 left 299 records, so the name refused before now fits as the 300th.
    EXPECT_TRUE(save("one-more", "{}").success);
}

} // namespace
} // namespace backend::test
