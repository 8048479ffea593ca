// SPDX-License-Identifier: MIT
#include "engine/Animation/AnimatorStateMachine.h"

#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/AnimatorController.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A huge step over a very short looping clip would otherwise fire its events thousands of times.
constexpr int MaxLoopsPerUpdate = 64;

} // namespace

AnimatorStateMachine::AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller)
    : source(std::move(controller))
{
    if (source) {
        for (const AnimatorParameter& parameter : source->parameters()) {
            // Values run parallel to the controller's parameters by index and are sized only here,
            // so the controller must gain no parameters once a machine uses it. Triggers start
            // unset whatever their default says.
            values.push_back(parameter.type == AnimatorParameterType::Bool && parameter.defaultValue);
        }
        state = source->states().empty() ? -1 : 0;
    }
}

bool AnimatorStateMachine::Write(std::string_view name, AnimatorParameterType type, bool value)
{
    int index = source ? source->FindParameter(name) : -1;
    if (index < 0 || source->parameters()[static_cast<size_t>(index)].type != type) {
        return false;
    }
    values[static_cast<size_t>(index)] = value;
    return true;
}

bool AnimatorStateMachine::SetBool(std::string_view name, bool value)
{
    return Write(name, AnimatorParameterType::Bool, value);
}

bool AnimatorStateMachine::SetTrigger(std::string_view name)
{
    return Write(name, AnimatorParameterType::Trigger, true);
}

bool AnimatorStateMachine::ResetTrigger(std::string_view name)
{
    return Write(name, AnimatorParameterType::Trigger, false);
}

bool AnimatorStateMachine::GetBool(std::string_view name) const
{
    int index = source ? source->FindParameter(name) : -1;
    // The kind is not checked, so a trigger's name tells whether that trigger is still waiting to
    // be used.
    return index >= 0 && values[static_cast<size_t>(index)];
}

const AnimatorState* AnimatorStateMachine::currentState() const
{
    return state >= 0 ? &source->states()[static_cast<size_t>(state)] : nullptr;
}

float AnimatorStateMachine::normalizedTime() const
{
    const AnimatorState* current = currentState();
    if (current == nullptr || !current->clip) {
        return 0.0f;
    }
    float length = current->clip->length();
    if (length <= 0.0f) {
        // Avoids dividing by zero: a clip without length counts as finished as soon as any time
        // has been played, so an exit time of 1 can still be reached.
        return seconds > 0.0f ? 1.0f : 0.0f;
    }
    return seconds / length;
}

bool AnimatorStateMachine::Holds(const AnimatorTransition& transition) const
{
    // Loops add up, so an exit time of 2.5 is reached halfway through the third pass. A state
    // without a clip stays at 0 and never reaches a positive exit time.
    if (transition.hasExitTime && normalizedTime() < transition.exitTime) {
        return false;
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        // A condition on a parameter the controller lacks blocks its transition for good.
        int index = source->FindParameter(condition.parameter);
        if (index < 0) {
            return false;
        }
        bool value = values[static_cast<size_t>(index)];
        bool holds = condition.kind == AnimatorCondition::Kind::TriggerSet ? value : value == condition.value;
        if (!holds) {
            return false;
        }
    }
    return true;
}

void AnimatorStateMachine::Take(const AnimatorTransition& transition)
{
    // A trigger is used up by the transition that reads it; others stay set until read or reset.
    for (const AnimatorCondition& condition : transition.conditions) {
        // Done here rather than in Holds, so a trigger survives when another condition of the same
        // transition fails.
        if (condition.kind == AnimatorCondition::Kind::TriggerSet) {
            int index = source->FindParameter(condition.parameter);
            if (index >= 0) {
                values[static_cast<size_t>(index)] = false;
            }
        }
    }
    // The old state and its time must be saved before they are overwritten below. A transition
    // taken during a fade drops the state that was fading out and fades from the current one
    // instead.
    if (transition.duration > 0.0f && state >= 0) {
        previous = state;
        previousSeconds = seconds;
        fadeElapsed = 0.0f;
        fadeDuration = transition.duration;
    } else {
        previous = -1;
    }
    state = transition.destination;
    seconds = 0.0f;
}

const AnimatorState* AnimatorStateMachine::fadingState() const
{
    return previous >= 0 ? &source->states()[static_cast<size_t>(previous)] : nullptr;
}

float AnimatorStateMachine::fadeWeight() const
{
    return previous >= 0 && fadeDuration > 0.0f ? std::clamp(fadeElapsed / fadeDuration, 0.0f, 1.0f) : 1.0f;
}

void AnimatorStateMachine::Update(float deltaTime, std::vector<std::string>& firedEvents)
{
    const AnimatorState* current = currentState();
    if (current == nullptr) {
        return;
    }
    const AnimatorTransition* taken = nullptr;
    for (const AnimatorTransition& transition : source->anyStateTransitions()) {
        // Without the destination test, a bool that stays true would restart the state on every
        // update.
        if (transition.destination != state && Holds(transition)) {
            taken = &transition;
            break;
        }
    }
    if (taken == nullptr) {
        for (const AnimatorTransition& transition : current->transitions) {
            if (Holds(transition)) {
                taken = &transition;
                break;
            }
        }
    }
    if (taken != nullptr) {
        Take(*taken);
        // Fetched again because Take changed the state; the old pointer would advance the new
        // state at the old one's speed.
        current = currentState();
    }

    // A zero step still takes a transition, but no time passes and no events fire.
    if (deltaTime <= 0.0f) {
        return;
    }
    if (const AnimatorState* fading = fadingState()) {
        // The old state plays on while it fades, but its events do not fire, as FireEvents looks
        // at the current state alone.
        previousSeconds += deltaTime * std::max(0.0f, fading->speed);
        // The fade runs on plain time, whatever the speeds of the two states. Once it is complete,
        // this same update already reports full weight for the new state.
        fadeElapsed += deltaTime;
        if (fadeElapsed >= fadeDuration) {
            previous = -1;
        }
    }
    float before = normalizedTime();
    // A negative speed counts as zero and holds the clip still. A state entered in this update
    // also plays this step.
    seconds += deltaTime * std::max(0.0f, current->speed);
    FireEvents(before, normalizedTime(), firedEvents);
}

void AnimatorStateMachine::FireEvents(float from, float to, std::vector<std::string>& firedEvents) const
{
    const AnimatorState* current = currentState();
    if (!current->clip || current->clip->events().empty() || current->clip->length() <= 0.0f || to <= from) {
        return;
    }
    std::vector<AnimationEvent> events = current->clip->events();
    // Sorts a copy, since the clip is shared and const. Events at the same point fire in the order
    // they were added.
    std::stable_sort(events.begin(), events.end(), [](const AnimationEvent& a, const AnimationEvent& b) {
        return a.normalizedTime < b.normalizedTime;
    });
    // Event e of loop k sits at k + e; it fires when the step [from, to) covers that point. A clip
    // that does not loop has only loop 0.
    int firstLoop = current->clip->loop() ? static_cast<int>(std::floor(from)) - 1 : 0;
    // Starting one loop early catches an event at 1.0, which sits on the next loop's start. For a
    // step from 2.0 to 2.3, loop 1 puts it at 2.0 and it fires now. The end is left out, so an
    // event exactly there waits for the next step and does not fire twice.
    int lastLoop =
        current->clip->loop() ? std::min(static_cast<int>(std::floor(to)), firstLoop + MaxLoopsPerUpdate) : 0;
    for (int loop = std::max(0, firstLoop); loop <= lastLoop; ++loop) {
        for (const AnimationEvent& event : events) {
            float at = static_cast<float>(loop) + event.normalizedTime;
            if (from <= at && at < to) {
                firedEvents.push_back(event.name);
            }
        }
    }
}

} // namespace engine
