// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Template.h"
#include "game/Data/RoomWallType.h"
#include "game/Data/SurfaceType.h"
#include "game/House/SlotInteractionType.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class Slot;
class Surface;
struct RoomData;
struct SurfaceData;

// One built room: its slots, its two walls (one variant of each side active, chosen by the room's
// record), its floor, its spawn point and its lamp. Hidden, a room has its renderers off (and scale 0
// once it was shown); shown, scale 1 with renderers and lamp on.
class Room : public engine::Component {
public:
    using Callback = std::function<void()>;

    struct RoomWall {
        RoomWallType type = RoomWallType::Solid;
        engine::Handle<Surface> surface;
    };

    // What the room template gives the room.
    struct Parts {
        engine::Transform* spawnPoint = nullptr;
        engine::GameObject* lamp = nullptr;
        Surface* floor = nullptr;
        std::vector<RoomWall> leftWalls;
        std::vector<RoomWall> rightWalls;
        engine::Template slotReference;
        engine::Transform* slotParent = nullptr;
    };
    void parts(const Parts& value);

    // Builds the room from its record: slots, the chosen walls, the floor; then hides it.
    void Setup(const RoomData& record);
    // The whole interaction with one of this room's slots: the camera goes to the slot while the pet
    // walks to it, the slot's activity (or furniture screen) runs, the camera comes back to the room.
    // Calls back once the camera is back; at once for a slot of another room.
    void SetSlot(Slot* slot, SlotInteractionType type, Callback callback);

    void Show(Callback callback = {});
    void Hide(Callback callback = {});

    const RoomData* data() const { return record; }
    engine::Transform* spawnPoint() const;
    engine::GameObject* lamp() const;
    Surface* floor() const;
    // The first variant of the record's wall type; null when the template has none of that type.
    Surface* leftWall() const;
    Surface* rightWall() const;
    std::vector<Slot*> slots() const;
    const std::vector<RoomWall>& leftWalls() const { return left; }
    const std::vector<RoomWall>& rightWalls() const { return right; }

    // Paints the room's first stairs piece with a covering: a wall's on its material 0, a floor's on its
    // material 1. RepaintStairs paints both with what the room shows, after the stairs piece changed.
    void PaintStairs(SurfaceType type, const SurfaceData& covering);
    void RepaintStairs();
    // Switches every renderer of the room's active objects.
    void SetRenderers(bool on);

private:
    void Transition(bool enabled, Callback callback);

    const RoomData* record = nullptr;
    engine::Handle<engine::Transform> spawn;
    engine::Handle<engine::GameObject> light;
    engine::Handle<Surface> ground;
    std::vector<RoomWall> left;
    std::vector<RoomWall> right;
    engine::Template slotTemplate;
    engine::Handle<engine::Transform> slotParent;
    std::vector<engine::Handle<Slot>> built;
};
