// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Animation/AnimatorController.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The playing side of a controller for one model: parameter values, the current state and how far it
// has played. Knows nothing about transforms; the Animator samples the pose from it.
class AnimatorStateMachine {
public:
    explicit AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller);

    // Each returns false, changing nothing, for a name the controller lacks or of another kind.
    bool SetBool(std::string_view name, bool value);
    bool SetTrigger(std::string_view name);
    bool ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;

    // Takes at most one transition (the first whose conditions hold, any-state ones first), then plays
    // the current state on by deltaTime. The names of clip events passed on the way are appended to
    // `firedEvents` in the order they were passed; an event fires once per loop of its clip.
    void Update(float deltaTime, std::vector<std::string>& firedEvents);

    const AnimatorController* controller() const { return source.get(); }
    const AnimatorState* currentState() const;
    float stateSeconds() const { return seconds; }
    // During a cross-fade: the state fading out (null otherwise), how far it has played, and the
    // current state's share of the pose (1 when no fade is under way).
    const AnimatorState* fadingState() const;
    float fadingSeconds() const { return previousSeconds; }
    float fadeWeight() const;
    // Share of the clip played since the state was entered; past 1 once it has looped or ended.
    float normalizedTime() const;

private:
    bool Write(std::string_view name, AnimatorParameterType type, bool value);
    bool Holds(const AnimatorTransition& transition) const;
    void Take(const AnimatorTransition& transition);
    void FireEvents(float from, float to, std::vector<std::string>& firedEvents) const;

    std::shared_ptr<const AnimatorController> source;
    std::vector<bool> values;
    int state = -1;
    float seconds = 0.0f;
    int previous = -1;
    float previousSeconds = 0.0f;
    float fadeElapsed = 0.0f;
    float fadeDuration = 0.0f;
};

} // namespace engine
