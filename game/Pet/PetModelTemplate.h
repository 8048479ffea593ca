// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// A pet model that can be dressed and animated, with no house behaviour: the model of
// "Models/pet.glb" with its animator on the pet's state machine, a CharacterAnimator with the pet's
// sounds and a CharacterBody over its body, cloth models and complement holders. The house pet and
// the minigame avatars are built on it. Registered as the template "PetModel".
class PetModelTemplate {
public:
    static constexpr const char* templateName = "PetModel";
    static constexpr const char* modelPath = "Models/pet.glb";

    static engine::GameObject* Build(engine::Transform* parent);
    static void Register();
};
