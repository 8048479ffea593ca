// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Base/IState.h"

#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Orvalis {

// A general state machine. Transitions belong to the run-time class of their from-state, so two states
// of one class share them. The machine does not own its states: whoever builds it keeps them alive for
// as long as the machine may reach them.
class StateMachine {
public:
    struct Transition {
        IState* to;
        std::function<bool()> condition;
    };

    void AddTransition(IState& from, IState& to, std::function<bool()> predicate);
    void AddAnyTransition(IState& state, std::function<bool()> predicate);
    void SetState(IState& state);
    // Follows the first transition whose condition holds, then ticks the current state.
    void Tick();

    IState* currentState() const { return current; }

private:
    // Any-transitions win over the current state's, each list in insertion order.
    const Transition* GetTransition() const;

    IState* current = nullptr;
    std::unordered_map<std::type_index, std::vector<Transition>> transitions;
    // Points into `transitions`, whose lists keep their address; none when the class has none yet.
    const std::vector<Transition>* currentTransitions = nullptr;
    std::vector<Transition> anyTransitions;
};

} // namespace Orvalis
