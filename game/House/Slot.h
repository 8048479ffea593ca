// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "game/House/SlotInteractionType.h"

#include <functional>

namespace engine {
class BoxCollider;
class Transform;
} // namespace engine

class Furniture;
class Room;
struct RoomSlotData;
struct SlotData;

// The place of one piece of furniture in a room: its placement, its collider for taps and long
// presses, the point where the pet stands in front of the piece and the point where it lands on it.
// Built from the slot template (children "WalkingPoint", "JumpingPoint" and "Furniture").
class Slot : public engine::Component {
public:
    // Places and sizes the slot and sets up its furniture. Called by Room::Setup.
    void Setup(Room* owner, const RoomSlotData& placement);
    // The slot's activity for a tap, its furniture screen for a long press; calls back when it is over
    // (at once for a slot type without an activity). Room::SetSlot calls it with the pet in place.
    void Interact(SlotInteractionType type, std::function<void()> callback);

    const SlotData* data() const { return record; }
    Room* room() const;
    engine::Transform* walkingPoint() const;
    engine::Transform* jumpingPoint() const;
    Furniture* furniture() const;
    engine::BoxCollider* boxCollider();

private:
    const SlotData* record = nullptr;
    engine::Handle<Room> owner;
    engine::Handle<engine::BoxCollider> collider;
};
