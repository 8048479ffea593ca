// SPDX-License-Identifier: MIT
#include "game/Pet/PetAnimatorController.h"

#include "engine/Animation/AnimatorController.h"
#include "engine/Model/Model.h"

using engine::AnimatorCondition;

// Describes the pet's animation as a graph of named states, built in one pass. Parameters are
// declared first, then each state is bound to a clip of the given model, and last the transitions
// link the states by name and test the parameters. The held states, the one-shots and walking or
// running all lead back to "Idle", which serves as the hub.
std::shared_ptr<const engine::AnimatorController> PetAnimatorController::Build(const engine::Model& model)
{
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* name :
         {"IsWalking", "IsRunning", "IsSleeping", "IsSitting", "IsFalling", "IsDead", "IsSad"}) {
        controller->AddBool(name);
    }
    for (const char* name : {"Die", "Jump", "Eat", "Hop", "Interact"}) {
        controller->AddTrigger(name);
    }
    // State name, clip name. The first is the entry state. After dying the pet lies still in "Stun"
    // until it is brought back.
    const std::pair<const char*, const char*> states[] = {
        {"Idle", "idle"},      {"Idle_Sad", "idle_sad"}, {"Walking", "walk"},      {"Running", "run"},
        {"Sleeping", "sleep"}, {"Sitting", "sit"},       {"Falling", "fall"},      {"Jump", "jump"},
        {"Eat", "eat"},        {"Hop", "hop"},           {"Interact", "interact"}, {"Die", "die"},
        {"Stun", "dead"},
    };
    // The state names are also used outside this function: CharacterEffects asks for "Idle_Sad",
    // "Stun" and "Sleeping" by name, so renaming one here would stop its effect.
    for (const auto& [state, clip] : states) {
        controller->AddState(state, model.clip(clip));
    }
    const float fade = crossFade;
    const auto is = [](const char* name) { return AnimatorCondition::If(name, true); };
    const auto isNot = [](const char* name) { return AnimatorCondition::If(name, false); };

    // Dying wins over everything; the other held states over the one-shots.
    controller->AddAnyStateTransition("Die", {AnimatorCondition::Trigger("Die")}, fade);
    // With no condition, this waits for the end of the dying clip and then cuts to "Stun" without
    // a fade.
    controller->AddTransition("Die", "Stun", {}, true, 1.0f, 0.0f);
    // The trigger starts the death but the bool ends it. IsDead must be true by the time "Stun" is
    // reached, or the pet goes straight back to "Idle".
    controller->AddTransition("Stun", "Idle", {isNot("IsDead")}, false, 1.0f, fade);
    // Held states can cut into a one-shot, as when IsSleeping is set while the pet eats. They have
    // no links to one another, so going from sleeping to sitting passes through "Idle".
    for (const auto& [held, parameter] :
         {std::pair{"Sleeping", "IsSleeping"}, std::pair{"Sitting", "IsSitting"},
          std::pair{"Falling", "IsFalling"}}) {
        for (const char* from :
             {"Idle", "Idle_Sad", "Walking", "Running", "Jump", "Eat", "Hop", "Interact"}) {
            controller->AddTransition(from, held, {is(parameter)}, false, 1.0f, fade);
        }
        controller->AddTransition(held, "Idle", {isNot(parameter)}, false, 1.0f, fade);
    }
    for (const char* trigger : {"Jump", "Eat", "Hop", "Interact"}) {
        // "Sleeping" and the one-shots themselves are left out, so a trigger neither wakes the pet
        // nor cuts another one-shot short. A jump from "Sitting" ends in "Idle" and returns to
        // "Sitting" if IsSitting is still true.
        for (const char* from : {"Idle", "Idle_Sad", "Walking", "Running", "Sitting", "Falling"}) {
            controller->AddTransition(from, trigger, {AnimatorCondition::Trigger(trigger)}, false, 1.0f,
                                      fade);
        }
        controller->AddTransition(trigger, "Idle", {}, true, 1.0f, fade);
    }
    // Running wins when both bools are set: "Walking" moves on to "Running", while "Running" gives
    // way to "Walking" only once IsRunning is false.
    for (const char* rest : {"Idle", "Idle_Sad"}) {
        controller->AddTransition(rest, "Running", {is("IsRunning")}, false, 1.0f, fade);
        controller->AddTransition(rest, "Walking", {is("IsWalking")}, false, 1.0f, fade);
    }
    // The change of mood blends over twice the usual time, 0.3 instead of 0.15.
    controller->AddTransition("Idle", "Idle_Sad", {is("IsSad")}, false, 1.0f, fade * 2.0f);
    controller->AddTransition("Idle_Sad", "Idle", {isNot("IsSad")}, false, 1.0f, fade * 2.0f);
    controller->AddTransition("Walking", "Running", {is("IsRunning")}, false, 1.0f, fade);
    controller->AddTransition("Running", "Idle", {isNot("IsRunning"), isNot("IsWalking")}, false, 1.0f, fade);
    controller->AddTransition("Running", "Walking", {isNot("IsRunning"), is("IsWalking")}, false, 1.0f, fade);
    controller->AddTransition("Walking", "Idle", {isNot("IsWalking")}, false, 1.0f, fade);
    return controller;
}
