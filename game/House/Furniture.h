// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class Slot;
struct FurnitureData;

// The piece standing in a slot: a clone of the piece's model under this object. Shows the piece the
// saved game names for its slot, or the first owned piece for the slot, which it then saves.
class Furniture : public engine::Component {
public:
    // Shows the saved or default piece and places `point`. Called by Slot::Setup.
    void Setup(Slot* owner);
    // Shows a piece without saving it; a piece whose model is missing shows an empty body.
    void SetFurniture(const FurnitureData* piece);
    // Writes the piece's name into its room's and slot's records and asks for a save.
    void Save();
    // Switches a piece that can be on (a running television) on or off: the "isOn" parameter of the
    // animator on the body's root, when it has one.
    void SetOn(bool value);

    const FurnitureData* data() const { return shown; }
    Slot* slot() const;
    engine::Transform* point() const;
    engine::GameObject* body() const;

    // The template that builds a piece's model ("Models/Furniture/<prefab>.glb"), registered on first use.
    static engine::GameObject* Build(const FurnitureData& piece, engine::Transform* parent);

private:
    engine::Transform* EnsurePoint();
    // A television's model gets the painter of its screen.
    void AttachScreen(engine::GameObject* made);

    const FurnitureData* shown = nullptr;
    engine::Handle<Slot> owner;
    engine::Handle<engine::Transform> marker;
    engine::Handle<engine::GameObject> model;
};
