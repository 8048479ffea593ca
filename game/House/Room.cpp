// SPDX-License-Identifier: MIT
#include "game/House/Room.h"

#include "base/Log.h"
#include "engine/Data/EnumNames.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"
#include "game/Data/RoomData.h"
#include "game/Data/SlotData.h"
#include "game/House/CameraController.h"
#include "game/House/Furniture.h"
#include "game/House/Slot.h"
#include "game/House/Surface.h"
#include "game/Pet/Character.h"
#include "game/Tutorial/TutorialObject.h"

#include <algorithm>

namespace {

// Runs one room: its walls and floor, its slots, its scale transition, and the pet's visits to its
// slots. Setup clones the slots, turns on the chosen walls and leaves the room unseen by disabling
// its renderers, until Show grows it. SetSlot chains the pet's walk, the slot's activity and the
// camera's return. Stairs have no covering of their own: their materials follow the wall and
// floor, when a covering changes and when the stairs piece does.
Surface* Chosen(const std::vector<Room::RoomWall>& variants, RoomWallType type)
{
    for (const Room::RoomWall& wall : variants) {
        if (wall.type == type) {
            return wall.surface.get();
        }
    }
    return nullptr;
}

} // namespace

// Must come before Setup, which reads the spawn point, walls, floor and slot template from here.
void Room::parts(const Parts& value)
{
    spawn = value.spawnPoint;
    light = value.lamp;
    ground = value.floor;
    left = value.leftWalls;
    right = value.rightWalls;
    slotTemplate = value.slotReference;
    slotParent = value.slotParent;
}

engine::Transform* Room::spawnPoint() const
{
    return spawn.get();
}
engine::GameObject* Room::lamp() const
{
    return light.get();
}
Surface* Room::floor() const
{
    return ground.get();
}
// Null until Setup has set the record, and also when no variant of the record's type was built.
Surface* Room::leftWall() const
{
    return record != nullptr ? Chosen(left, record->leftWallType) : nullptr;
}
Surface* Room::rightWall() const
{
    return record != nullptr ? Chosen(right, record->rightWallType) : nullptr;
}

std::vector<Slot*> Room::slots() const
{
    std::vector<Slot*> found;
    for (const engine::Handle<Slot>& handle : built) {
        if (Slot* slot = handle.get()) {
            found.push_back(slot);
        }
    }
    return found;
}

void Room::Setup(const RoomData& roomRecord)
{
    // Kept as a pointer, so the record must outlive the room.
    record = &roomRecord;
    transform()->position(roomRecord.position);
    if (engine::Transform* point = spawn.get()) {
        point->localPosition(roomRecord.spawn);
        // The position is local to the room but this turn is in world space, so the pet faces the
        // same way in every room.
        point->eulerAngles({0.0f, 180.0f, 0.0f});
    }
    // Without a parent for slots, they go directly under the room.
    engine::Transform* parent = slotParent.get() != nullptr ? slotParent.get() : transform();
    for (const RoomSlotData& placement : roomRecord.slots) {
        if (!slotTemplate.valid()) {
            engine::Log::Error("Room: \"{}\" has no slot template", roomRecord.name);
            break;
        }
        engine::GameObject* object = engine::Object::Instantiate(slotTemplate, parent);
        object->SetActive(true);
        if (Slot* slot = object->GetComponent<Slot>()) {
            built.push_back(slot);
            slot->Setup(this, placement);
        }
    }
    // Walls after slots: a covering paints the stairs, which must exist by then.
    for (auto [variants, type, side] : {std::tuple{&left, roomRecord.leftWallType, "left"},
                                        std::tuple{&right, roomRecord.rightWallType, "right"}}) {
        Surface* wall = Chosen(*variants, type);
        if (wall == nullptr) {
            engine::Log::Error("Room: \"{}\" has no {} wall of type {}", roomRecord.name, side,
                               engine::EnumName(type));
            // One missing wall does not stop the rest: the other wall and the floor are still set
            // up.
            continue;
        }
        wall->gameObject()->SetActive(true);
        wall->Setup(this);
    }
    if (Surface* ground_ = floor()) {
        ground_->Setup(this);
    }
    // Last, so that it reaches the pieces and walls set up above. Only the renderers go off; the
    // room object stays active while hidden.
    SetRenderers(false);
}

void Room::SetRenderers(bool on)
{
    // The renderers are gathered afresh on each call, so furniture swapped in since the last one
    // is included.
    for (engine::MeshRenderer* renderer : gameObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
        renderer->enabled(on);
    }
}

// Sends the camera and the pet to the slot, runs the activity, then brings the camera back to the
// room and calls back. A null slot, or one from another room, calls back at once and moves
// nothing.
void Room::SetSlot(Slot* slot, SlotInteractionType type, Callback callback)
{
    const auto mine = [this](const Slot* candidate) {
        return std::any_of(built.begin(), built.end(), [candidate](const engine::Handle<Slot>& handle) {
            return handle.get() == candidate;
        });
    };
    if (slot == nullptr || !mine(slot)) {
        if (callback) {
            callback();
        }
        return;
    }
    CameraController* camera = CameraController::instance();
    // No callback: the camera travels while the pet walks.
    camera->Move(slot->transform()->position(), camera->defaultZoom());
    if (auto* target = slot->gameObject()->GetComponent<TutorialObject>()) {
        // Told at the moment of choice, before the pet sets off.
        target->Interact(static_cast<int>(type));
    }
    // The walk and the activity take time, so the steps below hold handles and check them again
    // before use.
    engine::Handle<Room> room(this);
    engine::Handle<Slot> chosen(slot);
    // Good for one run only: the first run moves the callback on into finish.
    auto activity = [room, chosen, type, callback = std::move(callback)]() mutable {
        const auto finish = [room, callback = std::move(callback)] {
            Room* home = room.get();
            if (home == nullptr || home->data() == nullptr) {
                if (callback) {
                    callback();
                }
                return;
            }
            CameraController* rig = CameraController::instance();
            // The callback rides on the camera's return, so the caller hears when the rig is back,
            // or never if a newer move kills this one.
            rig->Move(home->data()->position, rig->defaultZoom(), callback);
        };
        if (Slot* standing = chosen.get()) {
            standing->Interact(type, finish);
        } else {
            // The slot went away during the walk: the activity is skipped, but the camera still
            // returns.
            finish();
        }
    };
    engine::Transform* point = slot->walkingPoint();
    Character* pet = engine::Object::FindFirstObjectOfType<Character>();
    if (pet == nullptr || point == nullptr) {
        // A house without its pet (or a slot without its point) goes straight to the activity.
        activity();
        return;
    }
    pet->Move(MovementMode::Walk, point->position(), point->eulerAngles().y, std::move(activity));
}

void Room::Show(Callback callback)
{
    Transition(true, std::move(callback));
}

void Room::Hide(Callback callback)
{
    Transition(false, std::move(callback));
}

// Show and Hide differ only in direction. Renderers go on before growing and off after shrinking,
// so the room is visible throughout both.
void Room::Transition(bool enabled, Callback callback)
{
    engine::Handle<engine::Transform> self(transform());
    // A killed transition never calls back.
    engine::Tweens::Kill(self);
    // Starts from a fixed scale even if a killed transition stopped midway: hiding a room caught
    // at 0.4 starts from 1.
    transform()->localScale(engine::Vector3(enabled ? 0.0f : 1.0f));
    if (enabled) {
        SetRenderers(true);
    }
    if (engine::GameObject* lampObject = light.get()) {
        // The lamp switches at the start in both directions, so a room being hidden loses its
        // light before it shrinks.
        lampObject->SetActive(enabled);
    }
    engine::Handle<Room> room(this);
    engine::Tweens::Scale(self, enabled ? 1.0f : 0.0f, 0.3f)
        .OnComplete([room, enabled, callback = std::move(callback)] {
            if (Room* done = room.get(); done != nullptr && !enabled) {
                done->SetRenderers(false);
            }
            if (callback) {
                callback();
            }
        });
}

// Paints the first stairs slot and does nothing if the room has none or its piece has no body yet.
void Room::PaintStairs(SurfaceType type, const SurfaceData& covering)
{
    Slot* stairs = nullptr;
    for (Slot* slot : slots()) {
        if (slot->data() != nullptr && slot->data()->type == SlotType::Stairs) {
            stairs = slot;
            break;
        }
    }
    if (stairs == nullptr || stairs->furniture() == nullptr || stairs->furniture()->body() == nullptr) {
        return;
    }
    auto* renderer = stairs->furniture()->body()->GetComponentInChildren<engine::MeshRenderer>(true);
    // Fixes the order of a stairs model's materials: the wall covering goes on the first and the
    // floor covering on the second. With a single material, a floor covering has index 1 and is
    // skipped.
    const std::size_t index = type == SurfaceType::Wall ? 0 : 1;
    if (renderer == nullptr || renderer->sharedMaterials().size() <= index) {
        return;
    }
    std::vector<std::shared_ptr<engine::Material>> materials = renderer->materials();
    materials[index]->mainTexture(Surface::Texture(covering));
    renderer->materials(std::move(materials));
}

void Room::RepaintStairs()
{
    // The left wall stands for both walls here, as the stairs have one wall material. A surface
    // with no covering yet is passed over.
    for (Surface* surface : {leftWall(), floor()}) {
        if (surface != nullptr && surface->data() != nullptr) {
            PaintStairs(surface->type(), *surface->data());
        }
    }
}
