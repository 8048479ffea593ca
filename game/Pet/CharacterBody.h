// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Render/SkinnedMeshRenderer.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "game/Data/CharacterBodyGameData.h"
#include "game/Data/ClothModel.h"
#include "game/Data/ClothSlot.h"
#include "game/Data/ComplementType.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Material;
class Texture;
class Transform;
} // namespace engine

struct ClothData;
struct ComplementData;
struct SkinData;

// Dresses one pet model from a saved look and keeps that look in step as the player changes it: the
// skin's texture on the body, one cloth model per slot over it with alpha masks that hide the skin
// underneath, and a complement object on each holder. A model stays invisible until it is dressed.
// Catalogue names are resolved through DataManager; a name it does not hold dresses nothing and stays
// saved. No change asks for a save: the wardrobe does that.
class CharacterBody : public engine::Component {
public:
    static constexpr const char* baseColorProperty = "_Base_Color";
    static constexpr const char* chestAlphaProperty = "_Chest_Alpha";
    static constexpr const char* legsAlphaProperty = "_Legs_Alpha";

    struct CosmeticSlot {
        struct CosmeticModel {
            ClothModel model = ClothModel::Shirt;
            engine::Handle<engine::SkinnedMeshRenderer> meshRenderer;
            std::shared_ptr<engine::Texture> mask; // put on the body while this model is shown
        };
        ClothSlot slot = ClothSlot::Up;
        std::vector<CosmeticModel> models;
    };

    // Dresses the model from `record` and keeps writing every later change into it (the live game
    // record, for the house pet and the minigame avatars alike). Applying the saved look leaves it as
    // it was.
    void Setup(CharacterBodyGameData& record);
    void SetSkin(const SkinData& skin);
    // Null is ignored. A cloth without a texture empties its slot.
    void SetCloth(const ClothData* cloth);
    // `save` is kept for callers that tell the wardrobe from the set-up apart; the choice is always
    // written into the record.
    void SetComplement(const ComplementData& complement, bool save);

    bool useShadows() const { return shadows; }
    void useShadows(bool value) { shadows = value; }

    // Scene data, given by the pet's template.
    void body(engine::SkinnedMeshRenderer* value);
    engine::SkinnedMeshRenderer* body() const { return bodyRenderer.get(); }
    void cosmeticSlots(std::vector<CosmeticSlot> value) { slots = std::move(value); }
    const std::vector<CosmeticSlot>& cosmeticSlots() const { return slots; }
    void holders(engine::Transform* hat, engine::Transform* face, engine::Transform* back);
    void aditionalElements(std::vector<engine::Handle<engine::GameObject>> value)
    {
        additional = std::move(value);
    }

    // The complement object now attached for a type, if any.
    engine::GameObject* current(ComplementType type) const;
    // The record the model writes to; null before Setup.
    const CharacterBodyGameData* record() const { return saved; }

protected:
    void Awake() override;

private:
    void ApplyShadows();
    void RecomputeMasks();
    void ShowModel(const CosmeticSlot::CosmeticModel& model, bool shown);
    const CosmeticSlot::CosmeticModel* FindModel(ClothSlot slot, ClothModel model) const;
    bool SavedListWears(ClothSlot slot, ClothModel model) const;
    std::shared_ptr<engine::Material> BodyMaterial() const;
    engine::Handle<engine::GameObject>& currentSlot(ComplementType type);

    bool shadows = true;
    engine::Handle<engine::SkinnedMeshRenderer> bodyRenderer;
    std::vector<CosmeticSlot> slots;
    engine::Handle<engine::Transform> hatHolder;
    engine::Handle<engine::Transform> faceHolder;
    engine::Handle<engine::Transform> backHolder;
    engine::Handle<engine::GameObject> currentHat;
    engine::Handle<engine::GameObject> currentFace;
    engine::Handle<engine::GameObject> currenBack;
    std::vector<engine::Handle<engine::GameObject>> additional;
    CharacterBodyGameData* saved = nullptr;
    // Until a record is bound, changes go here so they are never lost into nothing.
    CharacterBodyGameData unbound;
};
