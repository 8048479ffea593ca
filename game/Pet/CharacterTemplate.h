// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// The house pet: a "PetModel" under an object that walks the navigation mesh (Character and its
// agent), answers ray casts (a box collider on the pet layer), keeps the death state (CharacterDeath),
// shows its effects (CharacterEffects) and carries the need bubble (CharacterStateScreen). Registered
// as the template "Character"; the house gives it its death screen, camera and television test (see
// game/Pet/README.md).
class CharacterTemplate {
public:
    static constexpr const char* templateName = "Character";
    // The need bubble's full scale: 100 canvas units over 0.32 world units, big enough to read over a
    // pet seen across a room.
    static constexpr float bubbleScale = 0.0032f;

    static engine::GameObject* Build(engine::Transform* parent);
    static void Register();
};
