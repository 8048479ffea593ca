// SPDX-License-Identifier: MIT
#include "engine/Core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Event, CallsListenersInOrderUntilTheirSubscriptionEnds)
{
    Event<int> event;
    std::vector<std::string> calls;
    Subscription a = event.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    std::optional<Subscription> b = event.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Raise(1);
    b.reset(); // destroying the subscription removes the listener
    event.Raise(2);
    a.Reset();
    a.Reset(); // idempotent
    event.Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2"}));
}

// During one raise, each row changes the listener list from inside the first listener.
TEST(Event, ChangesDuringARaiseFollowTheSnapshotRules)
{
    struct Case {
        const char* name;
        int action; // 0 removes itself, 1 removes the next listener, 2 adds a listener, 3 removes all
        std::vector<std::string> firstRaise;
        std::vector<std::string> secondRaise;
    };
    const std::vector<Case> cases = {
        {"removes itself", 0, {"first", "second"}, {"second"}},
        // "second" was in the snapshot, but is removed before its turn: it must not be called.
        {"removes a later listener", 1, {"first"}, {"first"}},
        {"adds a listener", 2, {"first", "second"}, {"first", "second", "added"}},
        {"clears the event", 3, {"first"}, {}},
    };
    for (const Case& c : cases) {
        Event<> event;
        std::vector<std::string> calls;
        Subscription first;
        Subscription second;
        std::vector<Subscription> added;
        bool acted = false;
        first = event.Add([&] {
            calls.push_back("first");
            if (acted) {
                return;
            }
            acted = true;
            if (c.action == 0) {
                first.Reset();
            } else if (c.action == 1) {
                second.Reset();
            } else if (c.action == 2) {
                added.push_back(event.Add([&] { calls.push_back("added"); }));
            } else {
                event.Clear();
            }
        });
        second = event.Add([&] { calls.push_back("second"); });
        event.Raise();
        EXPECT_EQ(calls, c.firstRaise) << c.name;
        calls.clear();
        event.Raise();
        EXPECT_EQ(calls, c.secondRaise) << c.name;
    }
}

TEST(Event, ListenerMayDestroyTheEventAndSubscriptionsOutliveIt)
{
    auto event = std::make_unique<Event<>>();
    int later = 0;
    Subscription killer = event->Add([&] { event.reset(); });
    Subscription other = event->Add([&] { ++later; });
    event->Raise();
    EXPECT_EQ(later, 0);
    EXPECT_FALSE(other.active());
    other.Reset(); // the event is gone; nothing to do and nothing to crash on
    killer.Reset();
}

TEST(Event, MovedSubscriptionKeepsTheListener)
{
    Event<> event;
    int calls = 0;
    Subscription moved;
    {
        Subscription original = event.Add([&] { ++calls; });
        moved = std::move(original);
    }
    event.Raise();
    EXPECT_EQ(calls, 1);
    moved = Subscription();
    event.Raise();
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace engine
