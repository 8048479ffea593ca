// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

namespace engine {
class AnimatorController;
class Model;
} // namespace engine

// The pet's state machine over the clips of its model, shared by every pet instance: the bool
// parameters hold the looping states, the triggers play a one-shot clip and go back to idling.
class PetAnimatorController {
public:
    static constexpr float crossFade = 0.15f;

    static std::shared_ptr<const engine::AnimatorController> Build(const engine::Model& model);
};
