// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "game/Data/SurfaceType.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class BoxCollider;
class MeshRenderer;
class Texture;
} // namespace engine

class Room;
struct SurfaceData;

// One wall or the floor of a room: shows the covering the saved game names for its room, or the first
// owned covering of its type, which it then saves. The covering paints the model's "room_main"
// materials; on walls it also recolours "room_skirt", the skirting board.
class Surface : public engine::Component {
public:
    using Callback = std::function<void()>;

    // What a long press opens: the covering menu, once it is in the scene. Without one the press is
    // only logged and the callback runs at once.
    inline static std::function<void(Surface&, Callback)> openMenu;

    SurfaceType type() const { return kind; }
    void type(SurfaceType value) { kind = value; }

    // Shows the saved or the default covering. Called by Room::Setup after the slots exist.
    void Setup(Room* owner);
    // Shows a covering without saving it.
    void SetSurface(const SurfaceData* covering);
    // Writes the covering's name into the room's record and asks for a save.
    void Save();
    // The long press on the wall or floor: the covering menu; the callback runs when it closes.
    void Interact(Callback callback);

    const SurfaceData* data() const { return shown; }
    Room* room() const;
    engine::BoxCollider* boxCollider();
    engine::MeshRenderer* meshRenderer();

    // A covering's texture, loaded once a run and tiled.
    static std::shared_ptr<engine::Texture> Texture(const SurfaceData& covering);

    static constexpr std::string_view mainMaterial = "room_main";
    static constexpr std::string_view skirtMaterial = "room_skirt";

private:
    SurfaceType kind = SurfaceType::Wall;
    const SurfaceData* shown = nullptr;
    engine::Handle<Room> owner;
    engine::Handle<engine::BoxCollider> collider;
    engine::Handle<engine::MeshRenderer> renderer;
};
