// SPDX-License-Identifier: MIT
#include "framework/Base/StateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orvalis {
namespace {

// Checks the order in which a StateMachine leaves, enters and ticks its states and which
// transition it picks. The states write their calls into one log owned by the test, so the order
// across states can be compared as a single list. Transitions go by the class of the state they
// start from, which is why some states here are of a second class.
class RecordingState : public IState {
public:
    RecordingState(std::string stateName, std::vector<std::string>& calls)
        : name(std::move(stateName)), log(calls)
    {
    }
    void Enter() override { log.push_back(name + ".Enter"); }
    void Tick() override { log.push_back(name + ".Tick"); }
    void Exit() override { log.push_back(name + ".Exit"); }

private:
    std::string name;
    std::vector<std::string>& log;
};

class OtherState : public RecordingState {
    using RecordingState::RecordingState;
};

// The second SetState(a) must leave no trace: neither an Exit nor another Enter appears in the
// log.
TEST(StateMachine, SetStateExitsTheOldBeforeEnteringTheNewAndIgnoresTheCurrent)
{
    std::vector<std::string> calls;
    RecordingState a("a", calls);
    OtherState b("b", calls);
    StateMachine machine;

    machine.SetState(a);
    machine.SetState(a);
    machine.SetState(b);

    EXPECT_EQ(calls, (std::vector<std::string>{"a.Enter", "a.Exit", "b.Enter"}));
    EXPECT_EQ(machine.currentState(), &b);
}

TEST(StateMachine, AnyTransitionWinsOverTheCurrentStatesTransition)
{
    std::vector<std::string> calls;
    RecordingState start("start", calls);
    OtherState fromState("fromState", calls);
    OtherState fromAny("fromAny", calls);
    StateMachine machine;
    machine.AddTransition(start, fromState, [] { return true; });
    machine.AddAnyTransition(fromAny, [] { return true; });
    machine.SetState(start);
    // Drops start.Enter, so the log holds only what the tick does.
    calls.clear();

    machine.Tick();

    // The new state is ticked in the same call that enters it, and the old one gets no Tick before
    // it leaves.
    EXPECT_EQ(calls, (std::vector<std::string>{"start.Exit", "fromAny.Enter", "fromAny.Tick"}));
}

TEST(StateMachine, TransitionsBelongToTheFromStatesClassAndStopAtTheFirstTrueCondition)
{
    std::vector<std::string> calls;
    RecordingState first("first", calls);
    RecordingState sameClass("sameClass", calls);
    OtherState target("target", calls);
    StateMachine machine;
    int laterConditionCalls = 0;
    machine.AddTransition(first, target, [] { return true; });
    // Registered second for the same class, so its condition must not even be evaluated once the
    // first has returned true.
    machine.AddTransition(first, first, [&] {
        ++laterConditionCalls;
        return true;
    });

    // No transition was added for this object itself; it takes the one registered with "first"
    // because both are RecordingState.
    machine.SetState(sameClass);
    machine.Tick();

    EXPECT_EQ(machine.currentState(), &target);
    EXPECT_EQ(laterConditionCalls, 0);
}

TEST(StateMachine, TickBeforeAnyStateOnlyChecksAnyTransitions)
{
    std::vector<std::string> calls;
    RecordingState idle("idle", calls);
    bool ready = false;
    StateMachine machine;
    // The flag is captured by reference, so setting it later changes what the next tick sees.
    machine.AddAnyTransition(idle, [&] { return ready; });

    machine.Tick();
    EXPECT_EQ(machine.currentState(), nullptr);
    ready = true;
    machine.Tick();

    EXPECT_EQ(calls, (std::vector<std::string>{"idle.Enter", "idle.Tick"}));
}

} // namespace
} // namespace Orvalis
