// SPDX-License-Identifier: MIT
#include "framework/Base/StateMachine.h"

namespace Orvalis {

void StateMachine::AddTransition(IState& from, IState& to, std::function<bool()> predicate)
{
    transitions[std::type_index(typeid(from))].push_back(Transition{&to, std::move(predicate)});
}

void StateMachine::AddAnyTransition(IState& state, std::function<bool()> predicate)
{
    anyTransitions.push_back(Transition{&state, std::move(predicate)});
}

void StateMachine::SetState(IState& state)
{
    if (&state == current) {
        return;
    }
    if (current != nullptr) {
        current->Exit();
    }
    current = &state;
    const auto found = transitions.find(std::type_index(typeid(state)));
    currentTransitions = found != transitions.end() ? &found->second : nullptr;
    current->Enter();
}

void StateMachine::Tick()
{
    if (const Transition* transition = GetTransition()) {
        SetState(*transition->to);
    }
    if (current != nullptr) {
        current->Tick();
    }
}

const StateMachine::Transition* StateMachine::GetTransition() const
{
    for (const Transition& transition : anyTransitions) {
        if (transition.condition()) {
            return &transition;
        }
    }
    if (currentTransitions == nullptr) {
        return nullptr;
    }
    for (const Transition& transition : *currentTransitions) {
        if (transition.condition()) {
            return &transition;
        }
    }
    return nullptr;
}

} // namespace Orvalis
