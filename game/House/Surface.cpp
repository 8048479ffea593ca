// SPDX-License-Identifier: MIT
#include "game/House/Surface.h"

#include "base/Log.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/Texture.h"
#include "engine/Scene/GameObject.h"
#include "game/Data/RoomData.h"
#include "game/Data/SurfaceData.h"
#include "game/House/Room.h"
#include "game/Management/DataManager.h"
#include "game/Management/GameManager.h"

#include <map>

namespace {

// Chooses, paints and saves the covering of one wall or floor. Setup looks for the name in the
// room's saved record and falls back to the first owned covering of its kind; SetSurface puts it
// on the materials and Save writes its name back. The kind decides which field of the record is
// used and which coverings qualify, so it must be set before Setup. Loaded textures are shared by
// all surfaces.
RoomGameData* RecordOf(const Room& room)
{
    GameManager* game = GameManager::instance();
    if (!game->hasGameData() || room.data() == nullptr) {
        return nullptr;
    }
    for (RoomGameData& record : game->gameData().rooms) {
        if (record.name == room.data()->name) {
            return &record;
        }
    }
    return nullptr;
}

} // namespace

Room* Surface::room() const
{
    return owner.get();
}

engine::BoxCollider* Surface::boxCollider()
{
    if (collider.get() == nullptr) {
        collider = gameObject()->GetComponent<engine::BoxCollider>();
    }
    return collider.get();
}

engine::MeshRenderer* Surface::meshRenderer()
{
    if (renderer.get() == nullptr) {
        renderer = gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
    }
    return renderer.get();
}

std::shared_ptr<engine::Texture> Surface::Texture(const SurfaceData& covering)
{
    // Keyed by texture path, so coverings that name the same path share one texture.
    static std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> loaded;
    if (auto found = loaded.find(covering.texture); found != loaded.end()) {
        return found->second;
    }
    engine::Result<std::shared_ptr<engine::Texture>> texture = engine::Texture::Load(covering.texture);
    if (!texture) {
        engine::Log::Error("Surface: the covering \"{}\" has no texture: {}", covering.name, texture.error());
        // The failure is stored as null too, so later calls return null without loading or logging
        // again.
        return loaded[covering.texture] = nullptr;
    }
    std::shared_ptr<engine::Texture> tiled = std::move(texture).value();
    tiled->wrap(engine::TextureWrap::Repeat);
    return loaded[covering.texture] = tiled;
}

void Surface::Setup(Room* room)
{
    // Stored before a covering is set: SetSurface reaches the stairs through it, and Save finds
    // the room's record through it.
    owner = room;
    const DataManager* data = DataManager::instance();
    if (room == nullptr || !data->surfaces) {
        return;
    }
    if (const RoomGameData* record = RecordOf(*room)) {
        const std::string& saved = kind == SurfaceType::Floor ? record->floor : record->wall;
        // A saved name the catalogue no longer holds counts as no choice.
        if (const SurfaceData* covering = saved.empty() ? nullptr : data->surfaces->Get(saved)) {
            SetSurface(covering);
            return;
        }
    }
    // Catalogue order decides between several owned coverings. The choice is saved, so the next
    // Setup can find it by name even if more are owned by then.
    for (const SurfaceData& covering : data->surfaces->values()) {
        if (covering.type == kind && covering.IsPurchased()) {
            SetSurface(&covering);
            Save();
            return;
        }
    }
    engine::Log::Error("Surface: the player owns no {} covering for \"{}\"",
                       kind == SurfaceType::Floor ? "floor" : "wall", room->data() ? room->data()->name : "");
}

void Surface::SetSurface(const SurfaceData* covering)
{
    engine::MeshRenderer* view = meshRenderer();
    if (covering == nullptr) {
        return;
    }
    // Set before the renderer check, so data and Save know the covering even when there is nothing
    // to paint.
    shown = covering;
    if (view == nullptr) {
        return;
    }
    std::vector<std::shared_ptr<engine::Material>> materials = view->materials();
    for (std::shared_ptr<engine::Material>& material : materials) {
        // Matches part of the name, so a material called "room_main 2" is painted as well.
        if (material->name().find(mainMaterial) != std::string::npos) {
            material->mainTexture(Texture(*covering));
            if (Room* home = owner.get()) {
                home->PaintStairs(kind, *covering);
            }
        } else if (kind == SurfaceType::Wall && material->name().find(skirtMaterial) != std::string::npos) {
            // A fresh material with only the covering's colour; it keeps the name it is found by, so the
            // next covering recolours it too.
            auto skirt = std::make_shared<engine::Material>(material->name(), material->shader());
            skirt->color(covering->skirt);
            material = std::move(skirt);
        }
    }
    // The loop worked on a local list, so a replaced skirt material reaches the renderer only
    // through this call.
    view->materials(std::move(materials));
}

void Surface::Save()
{
    Room* home = owner.get();
    GameManager* game = GameManager::instance();
    // Without a room record, a chosen covering and loaded game data there is nothing to write or
    // nowhere to put it.
    if (home == nullptr || home->data() == nullptr || shown == nullptr || !game->hasGameData()) {
        return;
    }
    RoomGameData* record = RecordOf(*home);
    if (record == nullptr) {
        // The first save for a room adds its record. Appending can move the other records in
        // memory, so no pointer to one should be kept across this line.
        record = &game->gameData().rooms.emplace_back(home->data()->name);
    }
    (kind == SurfaceType::Floor ? record->floor : record->wall) = shown->name;
    game->Save();
}

void Surface::Interact(Callback callback)
{
    engine::Log::Debug("Surface interacted");
    if (openMenu) {
        openMenu(*this, std::move(callback));
    } else if (callback) {
        callback();
    }
}
