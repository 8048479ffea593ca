// SPDX-License-Identifier: MIT
#include "engine/Animation/AnimatorController.h"

#include "base/Log.h"

#include <algorithm>

namespace engine {

// Builds the shared data of a state machine by name, appending parameters, states and transitions
// to lists that are searched in order. Transitions keep their destination as an index, which stays
// valid because entries are not removed or reordered. Both states must therefore be added before a
// transition that names them, while the parameter names in conditions are not checked here.
AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue)
{
    if (FindParameter(name) < 0) {
        parameterList.push_back({std::move(name), AnimatorParameterType::Bool, defaultValue});
    }
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string name)
{
    // Bools and triggers share one set of names and the first declaration wins. If the name is
    // already a bool it stays one, and SetTrigger on it is refused.
    if (FindParameter(name) < 0) {
        parameterList.push_back({std::move(name), AnimatorParameterType::Trigger, false});
    }
    return *this;
}

int AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed)
{
    if (FindState(name) >= 0) {
        Log::Warning("AnimatorController: state \"{}\" exists already", name);
        return -1;
    }
    stateList.push_back({std::move(name), std::move(clip), speed, {}});
    return static_cast<int>(stateList.size()) - 1;
}

bool AnimatorController::AddTransition(std::string_view from, std::string_view to,
                                       std::vector<AnimatorCondition> conditions, bool hasExitTime,
                                       float exitTime, float duration)
{
    // From and to may be the same state; taking such a transition restarts it from zero seconds.
    int source = FindState(from);
    int destination = FindState(to);
    if (source < 0 || destination < 0) {
        Log::Warning("AnimatorController: no state for transition \"{}\" -> \"{}\"", from, to);
        return false;
    }
    // Transitions are tested in the order they were added, so earlier ones win. A negative
    // duration becomes zero, an immediate cut.
    stateList[static_cast<size_t>(source)].transitions.push_back(
        {destination, std::move(conditions), hasExitTime, exitTime, std::max(0.0f, duration)});
    return true;
}

bool AnimatorController::AddAnyStateTransition(std::string_view to, std::vector<AnimatorCondition> conditions,
                                               float duration)
{
    int destination = FindState(to);
    if (destination < 0) {
        Log::Warning("AnimatorController: no state \"{}\" for a transition from any state", to);
        return false;
    }
    // There is no exit time, so the 1.0 goes unread. With no conditions either, the transition
    // holds whenever another state is playing.
    anyState.push_back({destination, std::move(conditions), false, 1.0f, std::max(0.0f, duration)});
    return true;
}

int AnimatorController::FindState(std::string_view name) const
{
    for (size_t i = 0; i < stateList.size(); ++i) {
        if (stateList[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const
{
    for (size_t i = 0; i < parameterList.size(); ++i) {
        if (parameterList[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace engine
