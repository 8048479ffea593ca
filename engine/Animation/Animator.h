// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Animation/AnimatedPose.h"
#include "engine/Animation/AnimatorStateInfo.h"
#include "engine/Animation/AnimatorStateMachine.h"
#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class AnimatorController;

// Plays an AnimatorController on its object's model: keeps the parameter values, runs the state
// machine every frame after the components' Update (so parameters written in Update count that frame)
// and poses the named parts under the object from the current state's clip. Clip events are raised
// through onAnimationEvent with the event's name, for the model's components to handle.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    const std::shared_ptr<const AnimatorController>& controller() const { return source; }
    // Starts the controller's entry state with its default parameter values; the parts the old one
    // posed go back to how they were before it.
    void controller(std::shared_ptr<const AnimatorController> value);

    // Writes to a parameter the controller lacks (or of another kind) are ignored; each such name is
    // logged once per animator.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // The state playing on the (only) layer; the layer argument exists for callers written against layered
    // machines and must be 0.
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    bool IsInState(std::string_view stateName) const;

    Event<const std::string&> onAnimationEvent;

    // One frame of the state machine and the pose; called by the frame hook, public for tests that
    // drive an animator alone.
    void Evaluate(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Ignored(std::string_view name);

    std::shared_ptr<const AnimatorController> source;
    AnimatorStateMachine machine;
    AnimatedPose pose;
    std::set<std::string, std::less<>> ignoredNames;
};

} // namespace engine
