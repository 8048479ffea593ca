// SPDX-License-Identifier: MIT
#include "BackendTest.h"

#include <nlohmann/json.hpp>

namespace backend::test {
namespace {

// Two servers on one database, as behind a load balancer: each request may reach either, so whatever
// one of them writes or counts, the other must see.
class TwoServers : public BackendTest {
protected:
    // The check comes before the base set-up, so a skipped test starts no server. The second
    // server gets a directory of its own but the first one's store arguments, which is what makes
    // them share a database.
    void SetUp() override
    {
        if (!BackendProcess::OnPostgres()) {
            GTEST_SKIP() << "servers share a database only on PostgreSQL";
        }
        BackendTest::SetUp();
        other = std::make_unique<BackendProcess>(directory / "other", server->StoreArguments());
        ASSERT_TRUE(other->running());
    }

    std::unique_ptr<BackendProcess> other;
};

// The password stays the same in each request, so the code is all that differs between a guess and
// a real reset.
Fields Reset(const std::string& code)
{
    return {{"code", code}, {"password", "Taken1234"}};
}

TEST_F(TwoServers, AnAccountAndItsCodesWorkOnBoth)
{
    Register("ada@example.com");
    // The account was registered through the first server, so this login works only if the second
    // reads it from the shared database.
    Reply login = other->Post("/user/login", {{"email", "ada@example.com"}, {"password", "Secret123"}});
    ASSERT_TRUE(login.success) << login.message;
    std::string token = login.Data().value("token", "");

    ASSERT_TRUE(other->Post("/user/sendcode", {{"email", "ada@example.com"}}).success);
    std::string code = other->LastCodeFor("ada@example.com");
    EXPECT_EQ(server->LastCodeFor("ada@example.com"), "")
        << "the mail is written by the server that took the request";
    // The code was requested from the other server, yet its one mail row is visible through this
    // one. The cast to bytea is PostgreSQL's and yields the address as raw bytes.
    EXPECT_EQ(server->Blobs("SELECT address::bytea FROM mails").size(), 1U);
    // Both the token and the code were issued by the other server, so neither may live only in
    // that server's memory.
    Reply activated = server->Post("/user/activate", {{"token", token}, {"code", code}});
    EXPECT_TRUE(activated.success) << activated.message;

    ASSERT_TRUE(server
                    ->Post("/storage/save",
                           {{"token", token}, {"name", "Game"}, {"type", "GameData"}, {"data", "{\"a\":1}"}})
                    .success);
    EXPECT_EQ(other->Post("/storage/load", {{"token", token}, {"name", "Game"}, {"type", "GameData"}}).data,
              "{\"a\":1}");
}

// A guesser that spreads its tries over both servers is held back as soon as it would be on one.
TEST_F(TwoServers, CodeGuessingIsCountedOverBoth)
{
    Register("vic@example.com");
    std::string code = SendCode("vic@example.com");
    // The wrong guess must never be the real code by chance, so it switches to another text if the
    // code is AAAAAA.
    std::string wrong = code == "AAAAAA" ? "BBBBBB" : "AAAAAA";
    // Even misses go to the first server and odd ones to the second, three each. All six are
    // answered as plain wrong codes.
    for (int miss = 0; miss < 6; ++miss) {
        BackendProcess& either = miss % 2 == 0 ? *server : *other;
        EXPECT_EQ(either.PostFrom("127.0.0.9", "/user/update/password", Reset(wrong)).message,
                  "error_code_invalid")
            << miss;
    }
    // The seventh try is held back although its code is right, and by both servers. A server
    // counting only its own requests would have seen just three misses.
    EXPECT_EQ(server->PostFrom("127.0.0.9", "/user/update/password", Reset(code)).message,
              "error_code_attempts");
    EXPECT_EQ(other->PostFrom("127.0.0.9", "/user/update/password", Reset(code)).message,
              "error_code_attempts");
    // The same code still works from another client address, so the misses held back the guesser
    // and did not use up the code.
    EXPECT_TRUE(other->PostFrom("127.0.0.10", "/user/update/password", Reset(code)).success);
}

// The limits per client address hold over both servers too.
TEST_F(TwoServers, CodeAndGuestLimitsAreCountedOverBoth)
{
    // Each server makes ten guests, twenty in all. The next new device is refused, although
    // neither server has reached twenty by itself.
    for (int i = 0; i < 20; ++i) {
        BackendProcess& either = i % 2 == 0 ? *server : *other;
        ASSERT_TRUE(
            either.PostFrom("127.0.0.30", "/user/guest", {{"identifier", "device-" + std::to_string(i)}})
                .success)
            << i;
    }
    EXPECT_EQ(other->PostFrom("127.0.0.30", "/user/guest", {{"identifier", "device-new"}}).message,
              "error_user_guest_limit");
    // These requests come from a different client address than the guests. Unknown emails count as
    // well: thirty are answered with not found, fifteen by each server, and the next one meets the
    // limit instead.
    for (int i = 0; i < 30; ++i) {
        BackendProcess& either = i % 2 == 0 ? *server : *other;
        std::string email = "nobody" + std::to_string(i) + "@example.com";
        ASSERT_EQ(either.PostFrom("127.0.0.20", "/user/sendcode", {{"email", email}}).message,
                  "error_user_not_found");
    }
    EXPECT_EQ(server->PostFrom("127.0.0.20", "/user/sendcode", {{"email", "x@example.com"}}).message,
              "error_code_limit");
}

} // namespace
} // namespace backend::test
