// SPDX-License-Identifier: MIT
#include "game/Pet/PetModelTemplate.h"

#include "base/Log.h"
#include "engine/Animation/Animator.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Data/EnumNames.h"
#include "engine/Model/Model.h"
#include "engine/Render/ProceduralTexture.h"
#include "engine/Render/SkinnedMeshRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/Transform.h"
#include "game/Pet/CharacterAnimator.h"
#include "game/Pet/CharacterBody.h"
#include "game/Pet/PetAnimatorController.h"

#include <algorithm>
#include <map>

namespace {

// Where the model's second texture space puts each body region (see assets/Models/README.md): a mask
// hides one by a transparent rectangle over its corner.
std::shared_ptr<engine::Texture> ChestMask()
{
    // The static is made on the first call and then shared by every pet.
    static const auto mask = engine::ProceduralTexture::MaskRect("chest_mask", {0.0f, 0.0f}, {0.5f, 0.5f}, 8);
    return mask;
}

std::shared_ptr<engine::Texture> LegsMask()
{
    // This rectangle starts at x = 0.5, where the chest's ends, so the two masks hide separate
    // regions and an upper and a lower garment can be combined.
    static const auto mask = engine::ProceduralTexture::MaskRect("legs_mask", {0.5f, 0.0f}, {1.0f, 0.5f}, 8);
    return mask;
}

// Ties a cloth model to the slot it is worn in and to the body region its mask hides.
struct ClothNode {
    ClothSlot slot;
    ClothModel model;
    bool legs; // covers the legs region rather than the chest
};

// Build looks for each entry as a renderer named "Cloth_" plus the model's enum name. An entry
// with no such renderer adds nothing, and a cloth renderer without an entry here is ignored.
constexpr ClothNode clothNodes[] = {
    {ClothSlot::Up, ClothModel::Shirt, false},   {ClothSlot::Up, ClothModel::Christmas_Jacket, false},
    {ClothSlot::Down, ClothModel::Pants, true},  {ClothSlot::Down, ClothModel::Christmas_Pants, true},
    {ClothSlot::Full, ClothModel::Dress, false}, {ClothSlot::Full, ClothModel::Halloween_Tunic, false},
};

// A sound that can't be loaded becomes a null clip with a debug message, and the pet is still
// built.
CharacterAnimator::Clip Sound(const std::string& name)
{
    auto clip = engine::AudioClip::Load("Audio/Pet/" + name + ".ogg");
    if (!clip) {
        engine::Log::Debug("PetModelTemplate: no sound \"{}\": {}", name, clip.error());
        return nullptr;
    }
    return clip.value();
}

// Sounds are decoded once and shared by every pet.
const std::map<std::string, CharacterAnimator::Clip>& Sounds()
{
    static const std::map<std::string, CharacterAnimator::Clip> sounds = [] {
        std::map<std::string, CharacterAnimator::Clip> loaded;
        for (const char* name : {"chatter_1", "chatter_2", "chatter_3", "step_1", "step_2", "sleeping",
                                 "dead", "eat", "jump", "hop"}) {
            // The key is stored even when the clip is null. Build reads the map with at(), which
            // throws on an absent key, so a name used there must also be in this list.
            loaded[name] = Sound(name);
        }
        return loaded;
    }();
    return sounds;
}

// Creates an empty child at a local offset from a joint, for complements to hang on. Without the
// joint it warns and returns null, and that null is passed on to CharacterBody.
engine::Transform* Holder(engine::GameObject* model, const char* joint, const char* name, engine::Vector3 at)
{
    engine::Transform* bone = model->transform()->Find(joint);
    if (bone == nullptr) {
        // Fallback when Find gives nothing: the whole subtree is searched by object name and the
        // first match wins. The root is still inactive at this point, so inactive objects have to
        // be included.
        for (engine::Transform* candidate : model->GetComponentsInChildren<engine::Transform>(true)) {
            if (candidate->gameObject()->name() == joint) {
                bone = candidate;
                break;
            }
        }
    }
    if (bone == nullptr) {
        engine::Log::Warning("PetModelTemplate: the model has no joint \"{}\" for its {}", joint, name);
        return nullptr;
    }
    engine::GameObject* holder = engine::GameObject::Create(name, bone);
    holder->transform()->localPosition(at);
    return holder->transform();
}

} // namespace

engine::GameObject* PetModelTemplate::Build(engine::Transform* parent)
{
    const std::shared_ptr<const engine::Model> model = engine::Model::Load(modelPath);
    engine::GameObject* root = model->Instantiate(parent);
    root->name("PetModel");
    // Held inactive while it is put together, so the components wake up to their scene data.
    const bool active = root->activeSelf();
    root->SetActive(false);
    // An empty model gets no Animator, but the sound and body components are still added.
    if (!model->empty()) {
        // Built from the first model that is not empty and reused for later pets. That works
        // because each call loads the same modelPath.
        static const std::shared_ptr<const engine::AnimatorController> controller =
            PetAnimatorController::Build(*model);
        root->AddComponent<engine::Animator>()->controller(controller);
    }

    auto* animator = root->AddComponent<CharacterAnimator>();
    const auto& sounds = Sounds();
    animator->snoffleAudios({sounds.at("chatter_1"), sounds.at("chatter_2"), sounds.at("chatter_3")});
    animator->stepAudios({sounds.at("step_1"), sounds.at("step_2")});
    // The five clips have the same type, so their order alone decides which sound plays for what.
    animator->sounds(sounds.at("sleeping"), sounds.at("dead"), sounds.at("eat"), sounds.at("jump"),
                     sounds.at("hop"));

    auto* body = root->AddComponent<CharacterBody>();
    std::vector<CharacterBody::CosmeticSlot> slots;
    // Sorts the model's renderers by name: "Pet" is the body, and a known cloth joins the entry of
    // its slot.
    for (engine::SkinnedMeshRenderer* renderer :
         root->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        const std::string& name = renderer->gameObject()->name();
        if (name == "Pet") {
            body->body(renderer);
            continue;
        }
        for (const ClothNode& node : clothNodes) {
            if (name != "Cloth_" + std::string(engine::EnumName(node.model))) {
                continue;
            }
            // Models of one slot share an entry. For ClothSlot::Up, whichever of Shirt and
            // Christmas_Jacket comes first creates it, and the other is appended to its models.
            auto slot = std::find_if(slots.begin(), slots.end(),
                                     [&node](const auto& s) { return s.slot == node.slot; });
            if (slot == slots.end()) {
                slots.push_back({node.slot, {}});
                // push_back may reallocate the vector and invalidates the old end iterator, so the
                // iterator is taken afresh before it is used below.
                slot = slots.end() - 1;
            }
            slot->models.push_back({node.model, renderer, node.legs ? LegsMask() : ChestMask()});
        }
    }
    body->cosmeticSlots(std::move(slots));
    // On the bones, so complements move with the head and the chest. Joint axes match the model's at
    // rest: y up, z to the pet's front.
    body->holders(Holder(root, "head", "HatHolder", {0.0f, 0.4f, 0.0f}),
                  Holder(root, "head", "FaceHolder", {0.0f, 0.18f, 0.25f}),
                  Holder(root, "chest", "BackHolder", {0.0f, -0.02f, -0.18f}));
    // Restored only after the sounds, slots and holders are in place; waking earlier would let the
    // components start without them.
    root->SetActive(active);
    return root;
}

void PetModelTemplate::Register()
{
    // Each instance goes through Build, so pets made from the template share the same static
    // sounds, masks and controller.
    engine::Template::Register(templateName, [](engine::Transform* parent) { return Build(parent); });
}
