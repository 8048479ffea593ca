// SPDX-License-Identifier: MIT
#include "game/Pet/CharacterBody.h"

#include "base/Log.h"
#include "engine/Data/EnumNames.h"
#include "engine/Model/Model.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/SkinnedMeshRenderer.h"
#include "engine/Render/Texture.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/Transform.h"
#include "game/Data/ClothData.h"
#include "game/Data/ComplementData.h"
#include "game/Data/SkinData.h"
#include "game/Management/DataManager.h"

#include <algorithm>

namespace {

// Puts a saved look on a pet model and writes later choices back. Setup binds the record and
// replays its skin, clothes and complements through SetSkin, SetCloth and SetComplement, the same
// calls that make later changes. SetCloth first settles which models are visible, then
// RecomputeMasks derives the body's masks from that. Before a record is bound, the setters write
// into a private one.
std::shared_ptr<engine::Texture> LoadTexture(const std::string& path)
{
    // An empty path is a valid way to say no texture, so it gives null without the warning a
    // failed load logs.
    if (path.empty()) {
        return nullptr;
    }
    auto texture = engine::Texture::Load(path);
    if (!texture) {
        engine::Log::Warning("CharacterBody: no texture \"{}\": {}", path, texture.error());
        return nullptr;
    }
    return texture.value();
}

const ClothData* FindCloth(const std::string& name)
{
    const auto& clothes = DataManager::instance()->clothes;
    // A catalogue that is not loaded counts the same as an unknown name.
    return clothes ? clothes->Get(name) : nullptr;
}

} // namespace

void CharacterBody::Awake()
{
    // Invisible until dressed: the first dressing shows what the record says.
    if (auto* renderer = bodyRenderer.get()) {
        renderer->gameObject()->SetActive(false);
    }
    // RecomputeMasks reads the models' active flags, so one left active by the scene would count
    // as worn.
    for (const CosmeticSlot& slot : slots) {
        for (const CosmeticSlot::CosmeticModel& model : slot.models) {
            ShowModel(model, false);
        }
    }
    for (const auto& element : additional) {
        if (element) {
            element->SetActive(false);
        }
    }
}

void CharacterBody::body(engine::SkinnedMeshRenderer* value)
{
    bodyRenderer = value;
}

void CharacterBody::holders(engine::Transform* hat, engine::Transform* face, engine::Transform* back)
{
    hatHolder = hat;
    faceHolder = face;
    backHolder = back;
}

engine::GameObject* CharacterBody::current(ComplementType type) const
{
    switch (type) {
    case ComplementType::Hat:
        return currentHat.get();
    case ComplementType::Face:
        return currentFace.get();
    case ComplementType::Back:
        return currenBack.get();
    }
    // Reached only by a value outside the three types.
    return nullptr;
}

engine::Handle<engine::GameObject>& CharacterBody::currentSlot(ComplementType type)
{
    switch (type) {
    case ComplementType::Face:
        return currentFace;
    case ComplementType::Back:
        return currenBack;
    case ComplementType::Hat:
        break;
    }
    // A reference has to be returned for every value, so Hat shares this line with anything
    // unexpected.
    return currentHat;
}

void CharacterBody::Setup(CharacterBodyGameData& record)
{
    // Bound before any setter runs, or their writes would land in the private record. Only the
    // address is kept, so the record must outlive its use here.
    saved = &record;
    const auto& skins = DataManager::instance()->skins;
    if (const SkinData* skin = skins ? skins->Get(record.skin) : nullptr) {
        SetSkin(*skin);
    } else {
        // The body still shows, in the model's own colour, rather than leave an invisible pet.
        engine::Log::Warning("CharacterBody: no skin \"{}\" in the catalogue; the body keeps its own colour",
                             record.skin);
        if (auto* renderer = bodyRenderer.get()) {
            renderer->gameObject()->SetActive(true);
        }
    }
    // SetCloth and SetComplement rewrite the saved lists, so they are walked from a copy.
    const std::vector<CharacterBodyGameData::Cloth> clothes = record.cloth;
    // Each SetCloth moves its entry to the end, so a full pass restores the order: shirt, trousers
    // becomes trousers, shirt and then shirt, trousers again.
    for (const CharacterBodyGameData::Cloth& entry : clothes) {
        if (const ClothData* cloth = FindCloth(entry.value)) {
            SetCloth(cloth);
        }
    }
    const std::vector<CharacterBodyGameData::Complement> complements = record.complements;
    const auto& catalogue = DataManager::instance()->complements;
    for (const CharacterBodyGameData::Complement& entry : complements) {
        if (const ComplementData* complement = catalogue ? catalogue->Get(entry.value) : nullptr) {
            SetComplement(*complement, false);
        }
    }
    for (const auto& element : additional) {
        if (element) {
            element->SetActive(true);
        }
    }
    // Still needed after the setters: with an unknown skin and empty lists none of them has run.
    ApplyShadows();
}

void CharacterBody::SetSkin(const SkinData& skin)
{
    if (auto* renderer = bodyRenderer.get()) {
        renderer->gameObject()->SetActive(true);
        if (auto material = BodyMaterial()) {
            // If the texture does not load, the material keeps the one it has, but the skin's name
            // is recorded all the same.
            if (auto texture = LoadTexture(skin.texture)) {
                material->SetTexture(baseColorProperty, texture);
            }
        }
    }
    (saved ? *saved : unbound).skin = skin.name;
    ApplyShadows();
}

void CharacterBody::SetCloth(const ClothData* cloth)
{
    if (cloth == nullptr) {
        return;
    }
    const bool wearing = !cloth->texture.empty();
    // Taking off a full outfit, the one case where a Full cloth lets the two halves show again.
    const bool emptyFull = cloth->slot == ClothSlot::Full && !wearing;
    for (const CosmeticSlot& slot : slots) {
        for (const CosmeticSlot::CosmeticModel& model : slot.models) {
            // Stays false for the Full slot when a half is put on, and for both halves when a full
            // outfit is: a shirt hides the dress, and a dress hides shirt and trousers.
            bool shown = false;
            if (slot.slot == cloth->slot) {
                shown = model.model == cloth->model && wearing;
            } else if (slot.slot != ClothSlot::Full && (cloth->slot != ClothSlot::Full || emptyFull)) {
                // The other half keeps what the record has on it. Taking a dress off brings back what
                // was saved under it at once, rather than leave a bare, masked pet.
                shown = SavedListWears(slot.slot, model.model);
            }
            ShowModel(model, shown);
        }
    }
    // When the slot is being emptied the path is empty too, so the model's main texture is set to
    // null.
    if (const CosmeticSlot::CosmeticModel* target = FindModel(cloth->slot, cloth->model)) {
        if (auto* renderer = target->meshRenderer.get()) {
            renderer->material()->mainTexture(LoadTexture(cloth->texture));
        }
    }
    CharacterBodyGameData& record = saved ? *saved : unbound;
    // Entries hold just a name, so their slot comes from the catalogue. A name it does not know
    // matches no slot and stays in the list.
    std::erase_if(record.cloth, [cloth](const CharacterBodyGameData::Cloth& entry) {
        const ClothData* worn = FindCloth(entry.value);
        return worn != nullptr && worn->slot == cloth->slot;
    });
    if (wearing) {
        // Added at the end because Setup replays the list in order and the later cloth wins:
        // dress, shirt ends with the shirt showing and the dress hidden.
        record.cloth.push_back({cloth->name});
    }
    // Has to follow the visibility loop, since the masks are read from the models' active flags.
    RecomputeMasks();
    ApplyShadows();
}

void CharacterBody::SetComplement(const ComplementData& complement, bool save)
{
    (void)save; // the choice is recorded either way; the wardrobe saves afterwards
    engine::Handle<engine::GameObject>& current = currentSlot(complement.type);
    // The old object goes even if the new complement has no prefab; that is how a hat is taken
    // off. Its entry then names the empty complement, whereas an emptied cloth slot drops its
    // entry.
    if (engine::GameObject* old = current.get()) {
        engine::Object::Destroy(old);
    }
    // Leaves current() null if nothing is attached below, for want of a prefab or a holder.
    current.reset();
    if (!complement.prefab.empty()) {
        engine::Transform* holder = complement.type == ComplementType::Hat    ? hatHolder.get()
                                    : complement.type == ComplementType::Face ? faceHolder.get()
                                                                              : backHolder.get();
        // The choice is still recorded below, so the complement is missing from view but not from
        // the saved look.
        if (holder == nullptr) {
            engine::Log::Warning("CharacterBody: no holder for the {} \"{}\"",
                                 engine::EnumName(complement.type), complement.name);
        } else if (engine::Template found = engine::Template::Find(complement.prefab); found.valid()) {
            // A registered template takes precedence; otherwise the name is read as a model file,
            // so "Cap" would load Models/Cap.glb.
            current = engine::Object::Instantiate(found, holder);
        } else {
            current = engine::Model::Load("Models/" + complement.prefab + ".glb")->Instantiate(holder);
        }
    }
    CharacterBodyGameData& record = saved ? *saved : unbound;
    const std::string typeName(engine::EnumName(complement.type));
    // Matched by type and overwritten in place, so choosing another hat replaces the saved hat
    // instead of adding a second.
    auto entry =
        std::find_if(record.complements.begin(), record.complements.end(),
                     [&typeName](const CharacterBodyGameData::Complement& c) { return c.type == typeName; });
    if (entry != record.complements.end()) {
        entry->value = complement.name;
    } else {
        record.complements.push_back({typeName, complement.name});
    }
    ApplyShadows();
}

// The masks follow what is shown: each hides the skin under a visible cloth model and nothing else,
// so taking a cloth off, or hiding it under another, never leaves a hole in the pet.
void CharacterBody::RecomputeMasks()
{
    auto material = BodyMaterial();
    if (!material) {
        return;
    }
    // Both start null, so a part with no visible cloth has its earlier mask cleared.
    std::shared_ptr<engine::Texture> chest;
    std::shared_ptr<engine::Texture> legs;
    for (const CosmeticSlot& slot : slots) {
        for (const CosmeticSlot::CosmeticModel& model : slot.models) {
            auto* renderer = model.meshRenderer.get();
            // Looks at the object's own flag, the one ShowModel sets.
            if (renderer == nullptr || !renderer->gameObject()->activeSelf()) {
                continue;
            }
            (slot.slot == ClothSlot::Down ? legs : chest) = model.mask;
        }
    }
    // Any slot but Down supplies the chest mask. Shirt and trousers fill both; a dress fills the
    // chest mask and leaves the legs null.
    material->SetTexture(chestAlphaProperty, chest);
    material->SetTexture(legsAlphaProperty, legs);
}

void CharacterBody::ShowModel(const CosmeticSlot::CosmeticModel& model, bool shown)
{
    if (auto* renderer = model.meshRenderer.get()) {
        renderer->gameObject()->SetActive(shown);
    }
}

const CharacterBody::CosmeticSlot::CosmeticModel* CharacterBody::FindModel(ClothSlot slot,
                                                                           ClothModel model) const
{
    // The result points into slots, so it must not be kept across a call that replaces the list
    // through cosmeticSlots.
    for (const CosmeticSlot& candidate : slots) {
        if (candidate.slot != slot) {
            continue;
        }
        for (const CosmeticSlot::CosmeticModel& entry : candidate.models) {
            if (entry.model == model) {
                return &entry;
            }
        }
    }
    return nullptr;
}

bool CharacterBody::SavedListWears(ClothSlot slot, ClothModel model) const
{
    const CharacterBodyGameData& record = saved ? *saved : unbound;
    // Compares slot and model rather than the cloth's name, because clothes that differ in texture
    // can share one model.
    return std::any_of(record.cloth.begin(), record.cloth.end(),
                       [slot, model](const CharacterBodyGameData::Cloth& entry) {
                           const ClothData* worn = FindCloth(entry.value);
                           return worn != nullptr && worn->slot == slot && worn->model == model;
                       });
}

std::shared_ptr<engine::Material> CharacterBody::BodyMaterial() const
{
    auto* renderer = bodyRenderer.get();
    if (renderer == nullptr) {
        return nullptr;
    }
    // The first material whose name starts with "Body" is taken, case included: "Body_01" matches,
    // "body" does not. Without a match the renderer's own material serves.
    for (const std::shared_ptr<engine::Material>& material : renderer->materials()) {
        if (material->name().starts_with("Body")) {
            return material;
        }
    }
    return renderer->material();
}

void CharacterBody::ApplyShadows()
{
    // Runs again after each change because a newly attached complement brings renderers of its
    // own. useShadows only stores the flag, so a new value shows at the next pass through here.
    for (engine::MeshRenderer* renderer : gameObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
        renderer->castShadows(shadows);
    }
}
