// SPDX-License-Identifier: MIT
#include "game/House/Slot.h"

#include "engine/Navigation/NavMeshSource.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/Data/RoomSlotData.h"
#include "game/Data/SlotData.h"
#include "game/House/Furniture.h"
#include "game/House/Room.h"
#include "game/House/SlotActivity.h"

// Places one slot from its room's record and hands a touch on it to SlotActivity. Setup must come
// first: it stores the room and the slot record, shapes the collider, moves the two points and
// only then sets up the furniture. The points and the furniture are looked up at each call, while
// the collider is kept in a handle.
Room* Slot::room() const
{
    return owner.get();
}

engine::Transform* Slot::walkingPoint() const
{
    return transform()->Find("WalkingPoint");
}

engine::Transform* Slot::jumpingPoint() const
{
    return transform()->Find("JumpingPoint");
}

Furniture* Slot::furniture() const
{
    return gameObject()->GetComponentInChildren<Furniture>(true);
}

engine::BoxCollider* Slot::boxCollider()
{
    // Looked up whenever the handle gives null, so the first call needs no preparation.
    if (collider.get() == nullptr) {
        collider = gameObject()->GetComponent<engine::BoxCollider>();
    }
    return collider.get();
}

void Slot::Setup(Room* room, const RoomSlotData& placement)
{
    owner = room;
    record = placement.slot;
    transform()->localPosition(placement.position);
    transform()->localEulerAngles({0.0f, placement.rotation, 0.0f});
    // Without a record the slot is still placed, but its collider, points and furniture stay as
    // the template made them.
    if (record == nullptr) {
        return;
    }
    if (engine::BoxCollider* box = boxCollider()) {
        box->size(record->size);
        // Raised by half its height, so the box stands on the slot's origin: a height of 2 gives a
        // centre at y = 1 and a box from 0 to 2.
        box->center({0.0f, record->size.y / 2.0f, 0.0f});
        box->isTrigger(record->isTrigger);
        // A solid piece is an obstacle the pet walks round; a trigger slot (a plant) is not.
        if (!record->isTrigger && gameObject()->GetComponent<engine::NavMeshSource>() == nullptr) {
            gameObject()->AddComponent<engine::NavMeshSource>();
        }
    }
    for (auto [point, pose] :
         {std::pair{walkingPoint(), record->walkingPoint}, std::pair{jumpingPoint(), record->jumpingPoint}}) {
        if (point != nullptr) {
            point->localPosition(pose.position);
            point->localEulerAngles({0.0f, pose.rotation, 0.0f});
        }
    }
    if (Furniture* piece = furniture()) {
        piece->Setup(this);
    }
}

void Slot::Interact(SlotInteractionType type, std::function<void()> callback)
{
    if (type == SlotInteractionType::Edit) {
        SlotActivity::Edit(*this, std::move(callback));
    } else {
        SlotActivity::Run(*this, std::move(callback));
    }
}
