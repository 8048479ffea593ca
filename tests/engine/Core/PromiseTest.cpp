// SPDX-License-Identifier: MIT
#include "engine/Core/Promise.h"
#include "base/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Promise, ContinuationRunsOnCompletionOrAtOnceWhenAlreadyComplete)
{
    Promise<std::string> promise;
    std::vector<std::string> seen;
    promise.Then([&](const std::string& v) { seen.push_back("early " + v); });
    // Registering alone must not run the callback, because there is no value to hand it yet.
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(promise.Complete("done"));
    EXPECT_EQ(seen, (std::vector<std::string>{"early done"}));
    // The promise is already complete here, so the callback runs inside Then and its entry is
    // present on the very next line.
    promise.Then([&](const std::string& v) { seen.push_back("late " + v); });
    EXPECT_EQ(seen, (std::vector<std::string>{"early done", "late done"}));
}

TEST(Promise, SecondCompletionIsLoggedAndIgnored)
{
    LogCapture log;
    Promise<int> promise;
    Promise<int> copy = promise; // copies share the completion
    int calls = 0;
    int value = 0;
    copy.Then([&](const int& v) {
        ++calls;
        value = v;
    });
    EXPECT_TRUE(promise.Complete(1));
    // The copy sees the completion made through the original, so 2 is refused: the callback count
    // stays at 1 and the stored value stays 1.
    EXPECT_FALSE(copy.Complete(2));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(promise.value(), 1);
    EXPECT_TRUE(log.Contains("Promise: "));

    // The void form carries no value, so its callback takes no argument, but the single-completion
    // rule is the same.
    Promise<void> done;
    int voidCalls = 0;
    done.Then([&] { ++voidCalls; });
    EXPECT_TRUE(done.Complete());
    EXPECT_FALSE(done.Complete());
    EXPECT_EQ(voidCalls, 1);
}

} // namespace
} // namespace engine
