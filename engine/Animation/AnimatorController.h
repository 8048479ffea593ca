// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultValue = false;
};

// One test a transition makes: a bool parameter equal to a value, or a trigger that is set.
struct AnimatorCondition {
    enum class Kind { BoolEquals, TriggerSet };
    Kind kind = Kind::BoolEquals;
    std::string parameter;
    bool value = true;

    static AnimatorCondition If(std::string name, bool equals)
    {
        return {Kind::BoolEquals, std::move(name), equals};
    }
    static AnimatorCondition Trigger(std::string name) { return {Kind::TriggerSet, std::move(name), true}; }
};

// Taken when every condition holds and, with an exit time, once the state has played that share of
// its clip. A transition with an exit time and no conditions leaves when the clip reaches it. With a
// duration, the old state's pose fades into the new one's over that many seconds.
struct AnimatorTransition {
    int destination = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip; // may be empty: the state then holds the rest pose
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;
};

// The authored state machine of a model: its parameters, its states and their transitions. Built once
// in code and shared by every Animator that plays it. The first state added is the entry state.
class AnimatorController {
public:
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddTrigger(std::string name);
    // Returns the state's index. A second state of the same name is refused (-1).
    int AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
    // Both return false, adding nothing, when a state name is unknown.
    bool AddTransition(std::string_view from, std::string_view to, std::vector<AnimatorCondition> conditions,
                       bool hasExitTime = false, float exitTime = 1.0f, float duration = 0.0f);
    // Checked before the current state's own transitions, from whichever state is playing; never
    // re-enters the state that is already playing.
    bool AddAnyStateTransition(std::string_view to, std::vector<AnimatorCondition> conditions,
                               float duration = 0.0f);

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    const std::vector<AnimatorParameter>& parameters() const { return parameterList; }
    const std::vector<AnimatorState>& states() const { return stateList; }
    const std::vector<AnimatorTransition>& anyStateTransitions() const { return anyState; }

private:
    std::vector<AnimatorParameter> parameterList;
    std::vector<AnimatorState> stateList;
    std::vector<AnimatorTransition> anyState;
};

} // namespace engine
