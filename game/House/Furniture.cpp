// SPDX-License-Identifier: MIT
#include "game/House/Furniture.h"

#include "base/Log.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Model/Model.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/Transform.h"
#include "game/Data/FurnitureData.h"
#include "game/Data/RoomData.h"
#include "game/Data/SlotData.h"
#include "game/House/Room.h"
#include "game/House/Slot.h"
#include "game/Management/DataManager.h"
#include "game/Management/GameManager.h"
#include "game/Menu/TvUpdater.h"

#include <map>

namespace {

// Keeps the model standing in a slot in step with the saved game and the furniture catalogue.
// Setup reads the slot's record, falls back to an owned piece, and passes the result to
// SetFurniture, which swaps the body and then sees to television screens and stairs. Records are
// found by room name and then slot name, and are added only when Save asks for it. Models come
// from templates registered once for each prefab, and a model with both switch clips gets the
// animator that SetOn drives.
SlotGameData* SlotRecordOf(const Slot& slot, bool create)
{
    GameManager* game = GameManager::instance();
    const Room* room = slot.room();
    if (!game->hasGameData() || room == nullptr || room->data() == nullptr || slot.data() == nullptr) {
        return nullptr;
    }
    // The result points into these vectors, so use it before anything adds another room or slot
    // record: growth may move the entries.
    std::vector<RoomGameData>& rooms = game->gameData().rooms;
    auto record = std::find_if(rooms.begin(), rooms.end(), [room](const RoomGameData& entry) {
        return entry.name == room->data()->name;
    });
    if (record == rooms.end()) {
        if (!create) {
            return nullptr;
        }
        // The new room record has no slots yet, so the search below finds nothing and the slot
        // record is added at the end.
        record = rooms.insert(rooms.end(), RoomGameData(room->data()->name));
    }
    for (SlotGameData& entry : record->slots) {
        if (entry.name == slot.data()->name) {
            return &entry;
        }
    }
    // A new slot record starts with an empty furniture name, which Save fills in straight away.
    return create ? &record->slots.emplace_back(slot.data()->name, "") : nullptr;
}

// A piece that can be switched on carries the clips "on" and "off" (a television lighting up, a fridge
// door opening): it gets a state machine on its root, off until "isOn" is set.
std::shared_ptr<const engine::AnimatorController> SwitchController(const engine::Model& model)
{
    std::shared_ptr<const engine::AnimationClip> on = model.clip("on");
    std::shared_ptr<const engine::AnimationClip> off = model.clip("off");
    // Both clips are needed, as the transitions run both ways. With one missing, the model gets no
    // animator and SetOn has no effect on it.
    if (on == nullptr || off == nullptr) {
        return nullptr;
    }
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddBool("isOn");
    // Rest has no clip, so a new piece does not play its "off" movement on appearing. Nothing
    // leads back to Rest: after the first switch the piece goes between On and Off.
    controller->AddState("Rest", nullptr);
    controller->AddState("On", on);
    controller->AddState("Off", off);
    controller->AddTransition("Rest", "On", {engine::AnimatorCondition::If("isOn", true)});
    controller->AddTransition("Off", "On", {engine::AnimatorCondition::If("isOn", true)});
    controller->AddTransition("On", "Off", {engine::AnimatorCondition::If("isOn", false)});
    return controller;
}

engine::Template::Factory BuildModel(std::string path)
{
    // The path is captured by value because the factory outlives this call; the model is loaded
    // when the factory runs.
    return [path = std::move(path)](engine::Transform* under) {
        std::shared_ptr<const engine::Model> model = engine::Model::Load(path);
        engine::GameObject* root = model->Instantiate(under);
        if (auto controller = SwitchController(*model)) {
            root->AddComponent<engine::Animator>()->controller(std::move(controller));
        }
        return root;
    };
}

} // namespace

Slot* Furniture::slot() const
{
    return owner.get();
}

engine::Transform* Furniture::point() const
{
    return marker.get();
}

engine::GameObject* Furniture::body() const
{
    return model.get();
}

engine::Transform* Furniture::EnsurePoint()
{
    if (marker.get() == nullptr) {
        // A child named "Point" is used if there is one, so the name must match the one given
        // where the slot is built.
        engine::Transform* found = transform()->Find("Point");
        marker = found != nullptr ? found : engine::GameObject::Create("Point", transform())->transform();
    }
    return marker.get();
}

engine::GameObject* Furniture::Build(const FurnitureData& piece, engine::Transform* parent)
{
    // Keyed by prefab, not by piece: two catalogue pieces with the same prefab share one template.
    // A prefab "sofa" is loaded from "Models/Furniture/sofa.glb".
    static std::map<std::string, engine::Template, std::less<>> templates;
    auto found = templates.find(piece.prefab);
    if (found == templates.end()) {
        const std::string path = "Models/Furniture/" + piece.prefab + ".glb";
        found =
            templates.emplace(piece.prefab, engine::Template::Register(piece.prefab, BuildModel(path))).first;
    }
    return engine::Object::Instantiate(found->second, parent);
}

void Furniture::Setup(Slot* slotOwner)
{
    owner = slotOwner;
    const DataManager* data = DataManager::instance();
    if (slotOwner == nullptr || slotOwner->data() == nullptr || !data->furnitures) {
        return;
    }
    const FurnitureData* piece = nullptr;
    if (const SlotGameData* record = SlotRecordOf(*slotOwner, false)) {
        // A saved name the catalogue no longer holds counts as no choice.
        piece = data->furnitures->Get(record->furniture);
    }
    // True when the save gave no usable piece. Only then is the choice written back below; a piece
    // restored from the save is not saved again.
    bool chosenNow = piece == nullptr;
    if (chosenNow) {
        for (const FurnitureData& candidate : data->furnitures->values()) {
            // The first match in catalogue order wins, so that order decides the default among
            // several owned pieces.
            if (candidate.slot == slotOwner->data() && candidate.IsPurchased()) {
                piece = &candidate;
                break;
            }
        }
    }
    if (piece == nullptr) {
        engine::Log::Error("Furniture: the player owns no piece for \"{}\"", slotOwner->data()->name);
        return;
    }
    SetFurniture(piece);
    // Must follow SetFurniture, as Save writes the name of the piece now shown.
    if (chosenNow) {
        Save();
    }
    engine::Transform* at = EnsurePoint();
    at->localPosition(piece->pointPosition);
    at->localEulerAngles({0.0f, piece->pointRotation, 0.0f});
}

void Furniture::SetFurniture(const FurnitureData* piece)
{
    // Null leaves the present piece standing; it does not clear the slot.
    if (piece == nullptr) {
        return;
    }
    // Only the pointer is kept, so the catalogue record must stay in place while the piece is
    // shown. It is set before AttachScreen, whose warning names the piece.
    shown = piece;
    if (engine::GameObject* old = model.get()) {
        // Gone from the hierarchy at once, so nothing finds the old piece for the rest of the frame.
        old->SetActive(false);
        old->transform()->SetParent(nullptr);
        engine::Object::Destroy(old);
    }
    engine::GameObject* made = Build(*piece, transform());
    made->transform()->localPosition({0.0f, 0.0f, 0.0f});
    made->transform()->localEulerAngles({0.0f, 0.0f, 0.0f});
    // Set before the stairs are repainted: Room::PaintStairs comes back for the piece through
    // body() and must get the new one.
    model = made;
    AttachScreen(made);
    Slot* place = owner.get();
    if (place != nullptr && place->data() != nullptr && place->data()->type == SlotType::Stairs) {
        // A new stairs piece takes the room's coverings as the old one had them.
        if (Room* room = place->room()) {
            room->RepaintStairs();
        }
    }
}

void Furniture::AttachScreen(engine::GameObject* made)
{
    Slot* place = owner.get();
    if (place == nullptr || place->data() == nullptr || place->data()->type != SlotType::Tv) {
        return;
    }
    // Stops at the first renderer with the screen material, so a television gets one painter at
    // most. The painter sits on the body and is replaced along with it.
    for (engine::MeshRenderer* renderer : made->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        for (const std::shared_ptr<engine::Material>& material : renderer->sharedMaterials()) {
            if (material != nullptr && material->name() == TvUpdater::screenMaterial) {
                auto* updater = made->AddComponent<TvUpdater>();
                updater->meshRenderer(renderer);
                updater->textures(TvUpdater::ShippedTextures());
                return;
            }
        }
    }
    engine::Log::Warning("Furniture: the television \"{}\" has no screen to paint", shown->name);
}

void Furniture::Save()
{
    Slot* place = owner.get();
    if (place == nullptr || shown == nullptr) {
        return;
    }
    // Null here means there is no game data, or the room or slot has no record to name it by; then
    // nothing is written and no save is asked for.
    if (SlotGameData* record = SlotRecordOf(*place, true)) {
        record->furniture = shown->name;
        GameManager::instance()->Save();
    }
}

void Furniture::SetOn(bool value)
{
    engine::GameObject* root = model.get();
    if (root == nullptr) {
        return;
    }
    if (auto* animator = root->GetComponent<engine::Animator>()) {
        // The state lives in the body's animator alone, so a piece put in later starts from Rest
        // whatever was set on the old one.
        animator->SetBool("isOn", value);
    }
}
