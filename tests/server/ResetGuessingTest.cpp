// SPDX-License-Identifier: MIT
#include "BackendTest.h"

#include "LimitLedger.h"

namespace backend::test {
namespace {

using namespace std::chrono_literals;
using Clock = GuessBackoff::Clock;

GuessBackoff::Rules SmallRules()
{
    GuessBackoff::Rules rules;
    rules.freeMisses = 2;
    rules.firstWait = 10s;
    rules.longestWait = 40s;
    rules.forgetAfter = 1h;
    rules.globalTries = 1000;
    rules.globalRefill = 1s;
    return rules;
}

// After the free misses every further one doubles the wait before the next try, up to the longest.
TEST(GuessBackoff, WaitsDoubleAfterTheFreeMissesUpToTheLongest)
{
    LimitLedger ledger;
    GuessBackoff backoff(SmallRules());
    Clock::time_point now = Clock::now();
    EXPECT_TRUE(ledger.Admit(backoff, "a", now));
    EXPECT_TRUE(ledger.Admit(backoff, "a", now));
    for (Clock::duration wait : {10s, 20s, 40s, 40s}) {
        EXPECT_TRUE(ledger.Admit(backoff, "a", now));
        EXPECT_FALSE(ledger.Admit(backoff, "a", now + wait - 1ms)) << wait.count();
        EXPECT_TRUE(ledger.Admit(backoff, "b", now)) << "another address is not held up";
        ledger.Refund(backoff, "b", now);
        now += wait;
    }
    // An hour without misses and the address starts afresh.
    now += 1h;
    EXPECT_TRUE(ledger.Admit(backoff, "a", now));
    EXPECT_TRUE(ledger.Admit(backoff, "a", now));
    EXPECT_TRUE(ledger.Admit(backoff, "a", now));
    EXPECT_FALSE(ledger.Admit(backoff, "a", now));
}

TEST(GuessBackoff, AHitGivesItsTryBack)
{
    LimitLedger ledger;
    GuessBackoff backoff(SmallRules());
    Clock::time_point now = Clock::now();
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(ledger.Admit(backoff, "a", now)) << i;
        ledger.Refund(backoff, "a", now);
    }
    EXPECT_TRUE(ledger.Admit(backoff, "a", now));
    EXPECT_TRUE(ledger.Admit(backoff, "a", now));
    EXPECT_TRUE(ledger.Admit(backoff, "a", now));
    EXPECT_FALSE(ledger.Admit(backoff, "a", now));
}

// Many addresses together share one slowly refilled allowance.
TEST(GuessBackoff, AllAddressesTogetherAreLimited)
{
    GuessBackoff::Rules rules = SmallRules();
    rules.globalTries = 10;
    rules.globalRefill = 30s;
    LimitLedger ledger;
    GuessBackoff backoff(rules);
    Clock::time_point now = Clock::now();
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(ledger.Admit(backoff, "10.0.0." + std::to_string(i), now)) << i;
    }
    EXPECT_FALSE(ledger.Admit(backoff, "10.0.1.1", now));
    EXPECT_FALSE(ledger.Admit(backoff, "10.0.1.2", now + 29s));
    EXPECT_TRUE(ledger.Admit(backoff, "10.0.1.3", now + 31s));
    EXPECT_FALSE(ledger.Admit(backoff, "10.0.1.4", now + 31s));
}

using ResetGuessing = BackendTest;

Fields Reset(const std::string& code)
{
    return {{"code", code}, {"password", "Taken1234"}};
}

// The reset carries a code alone, so guessing tries every live code at once: a client that misses
// a few times is made to wait, even when its next guess is right, while other clients are not.
TEST_F(ResetGuessing, MissesFromOneClientHoldItBackAndOnlyIt)
{
    Register("vic@example.com");
    std::string code = SendCode("vic@example.com");
    std::string wrong = code == "AAAAAA" ? "BBBBBB" : "AAAAAA";
    for (int miss = 0; miss < 6; ++miss) {
        EXPECT_EQ(server->PostFrom("127.0.0.9", "/user/update/password", Reset(wrong)).message,
                  "error_code_invalid")
            << miss;
    }
    EXPECT_EQ(server->PostFrom("127.0.0.9", "/user/update/password", Reset(code)).message,
              "error_code_attempts");
    EXPECT_EQ(Login("vic@example.com", "Taken1234"), "");

    EXPECT_TRUE(server->PostFrom("127.0.0.10", "/user/update/password", Reset(code)).success);
    EXPECT_NE(Login("vic@example.com", "Taken1234"), "");
}

} // namespace
} // namespace backend::test
