// SPDX-License-Identifier: MIT
#include "engine/Animation/Animator.h"

#include "base/Log.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/App/Application.h"
#include "engine/App/Time.h"
#include "engine/Scene/GameObject.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// The live animators in the order they went live, run by one hook after the components' Update.
struct LiveAnimators {
    std::vector<Handle<Animator>> animators;
    Subscription hook;
};

LiveAnimators& Live()
{
    // Built on the first call and never freed, so the list and its one hook outlast every
    // animator, even one disabled late in shutdown.
    static LiveAnimators* live = [] {
        auto* created = new LiveAnimators();
        created->hook = Application::AddPhaseHook(FramePhase::Update, [created] {
            // A handler may enable or disable animators; walk a copy and skip those no longer live.
            std::vector<Handle<Animator>> snapshot = created->animators;
            for (const Handle<Animator>& handle : snapshot) {
                Animator* animator = handle.get();
                if (animator != nullptr && animator->isActiveAndEnabled()) {
                    animator->Evaluate(Time::deltaTime());
                }
            }
        });
        return created;
    }();
    return *live;
}

} // namespace

// Without a controller the machine has no current state: Update does nothing and parameter writes
// are refused.
Animator::Animator() : machine(nullptr)
{
}

Animator::~Animator() = default;

void Animator::controller(std::shared_ptr<const AnimatorController> value)
{
    pose.RestoreAll();
    source = std::move(value);
    // Built from source because value has been moved from. Setting the same controller again also
    // starts afresh, at state 0 with default parameters.
    machine = AnimatorStateMachine(source);
    ignoredNames.clear();
}

void Animator::Ignored(std::string_view name)
{
    // The set's transparent comparison looks the name up without building a string; one is made
    // just for the first refused write.
    if (ignoredNames.find(name) == ignoredNames.end()) {
        ignoredNames.emplace(name);
        Log::Warning("Animator: \"{}\" has no parameter \"{}\" of that kind; the write is ignored",
                     gameObject()->name(), name);
    }
}

void Animator::SetBool(std::string_view name, bool value)
{
    if (!machine.SetBool(name, value)) {
        Ignored(name);
    }
}

bool Animator::GetBool(std::string_view name) const
{
    // Unlike the writes, a read of an unknown name is not logged and gives false.
    return machine.GetBool(name);
}

void Animator::SetTrigger(std::string_view name)
{
    if (!machine.SetTrigger(name)) {
        Ignored(name);
    }
}

void Animator::ResetTrigger(std::string_view name)
{
    if (!machine.ResetTrigger(name)) {
        Ignored(name);
    }
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const
{
    const AnimatorState* state = machine.currentState();
    // The empty result has no name, so IsInState is false for any state name.
    if (layer != 0 || state == nullptr) {
        return {};
    }
    return {state->name, machine.normalizedTime(), state->clip ? state->clip->length() : 0.0f};
}

bool Animator::IsInState(std::string_view stateName) const
{
    return GetCurrentStateInfo().IsName(stateName);
}

void Animator::Evaluate(float deltaTime)
{
    std::vector<std::string> fired;
    machine.Update(deltaTime, fired);
    const AnimatorState* state = machine.currentState();
    const AnimatedPose::Source current{state != nullptr ? state->clip.get() : nullptr,
                                       machine.stateSeconds()};
    // During a fade both clips are sampled at their own times. With 0.1 s of a 0.4 s fade gone,
    // the current state's weight is 0.25. A state without a clip passes null here.
    if (const AnimatorState* fading = machine.fadingState()) {
        pose.Blend(transform(), {fading->clip.get(), machine.fadingSeconds()}, current, machine.fadeWeight());
    } else {
        pose.Apply(transform(), current.clip, current.seconds);
    }
    // Raised after the pose is set, so handlers see this frame's pose. The names are copies and no
    // state pointer is used from here on, so a handler may replace the controller.
    for (const std::string& name : fired) {
        onAnimationEvent.Raise(name);
    }
}

void Animator::OnEnable()
{
    auto& animators = Live().animators;
    Handle<Animator> self(this);
    // A second entry would evaluate the animator twice a frame and play it at double speed.
    if (std::find(animators.begin(), animators.end(), self) == animators.end()) {
        animators.push_back(self);
    }
}

void Animator::OnDisable()
{
    // This changes the live list while the hook may be walking its copy, which is why the hook
    // checks each animator again.
    std::erase(Live().animators, Handle<Animator>(this));
}

} // namespace engine
