// SPDX-License-Identifier: MIT
#include "game/Minigames/Baker/BakerTemplates.h"

#include "engine/Model/Model.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/ParticleEmitter.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/Minigames/Baker/TECoin.h"
#include "game/Minigames/Baker/TEScore.h"
#include "game/Minigames/Baker/TETrap.h"

#include <string>

namespace {

// `at` is relative to `parent`, which lets a template choose where its root lies within the model
// without a change to the model itself.
engine::GameObject* ModelUnder(engine::Transform* parent, const std::string& name, engine::Vector3 at = {})
{
    engine::GameObject* model = engine::Model::Load("Models/Baker/" + name + ".glb")->Instantiate(parent);
    model->transform()->localPosition(at);
    return model;
}

// Takes the colour as 0xRRGGBB and shifts each byte down before scaling it to 0..1. 0xF29AC0 gives
// 242, 154 and 192, so about (0.95, 0.60, 0.75); alpha is always 1.
constexpr engine::Color Hex(unsigned rgb)
{
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

engine::GameObject* CakeObject(engine::Transform* parent, const std::string& flavour, engine::Color dust)
{
    engine::GameObject* cake = engine::GameObject::Create("Cake_" + flavour, parent);
    // The model stands on its footprint; the cake's root is its top.
    ModelUnder(cake->transform(), "baker_cake_" + flavour, {0.0f, -1.0f, 0.0f});
    auto* body = cake->AddComponent<engine::Rigidbody>();
    body->isKinematic(true);
    body->useGravity(false);
    auto* box = cake->AddComponent<engine::BoxCollider>();
    box->isTrigger(true);
    // With its centre at -0.5, this height of 0.95 reaches from -0.975 to -0.025, so the trigger
    // stops 0.025 short of both the footprint and the top.
    box->size({0.85f, 0.95f, 0.85f});
    box->center({0.0f, -0.5f, 0.0f});

    engine::GameObject* puff = engine::GameObject::Create("Puff", cake->transform());
    // Close to the footprint, 0.05 above it, so the dust comes out at the bottom of the cake
    // rather than at its root on top.
    puff->transform()->localPosition({0.0f, -0.95f, 0.0f});
    auto* particles = puff->AddComponent<engine::ParticleEmitter>();
    particles->playOnAwake(false);
    particles->rate(0.0f);
    particles->lifetime(0.45f);
    particles->speed(2.2f);
    particles->spread(80.0f);
    particles->startSize(0.12f);
    particles->gravity(5.0f);
    particles->startColor(dust);
    cake->AddComponent<TETrap>()->particle = particles;
    return cake;
}

// Builds the part that all pickups share and returns the added component, so the caller can fill
// in fields that only its type has. Unlike a cake, a pickup has its root at the bottom: the box,
// centred at 0.3 and 0.5 high, spans 0.05 to 0.55 and so begins at the height where the model is
// placed. It gets no Rigidbody.
template <typename Pickup> Pickup* PickupObject(engine::Transform* parent, const std::string& model)
{
    engine::GameObject* pickup = engine::GameObject::Create("Pickup_" + model, parent);
    ModelUnder(pickup->transform(), "baker_" + model, {0.0f, 0.05f, 0.0f});
    auto* box = pickup->AddComponent<engine::BoxCollider>();
    box->isTrigger(true);
    box->size({0.5f, 0.5f, 0.5f});
    box->center({0.0f, 0.3f, 0.0f});
    return pickup->AddComponent<Pickup>();
}

} // namespace

std::vector<BakerTemplates::Cake> BakerTemplates::Cakes()
{
    struct Flavour {
        const char* name;
        unsigned dust;
    };
    static constexpr Flavour flavours[] = {
        {"strawberry", 0xF29AC0}, {"chocolate", 0x7A5235}, {"lemon", 0xF4C542}, {"mint", 0x9ED9C0}};
    std::vector<Cake> cakes;
    for (const Flavour& flavour : flavours) {
        const engine::Color dust = Hex(flavour.dust);
        // The template keeps its own copies of the name and the colour, because it builds cakes
        // long after this loop has ended. The colour is also returned beside it, for callers that
        // need the dust without building a cake.
        cakes.push_back(
            {engine::Template(std::string("BakerCake_") + flavour.name,
                              [name = std::string(flavour.name), dust](engine::Transform* parent) {
                                  return CakeObject(parent, name, dust);
                              }),
             dust});
    }
    return cakes;
}

engine::Template BakerTemplates::Marker()
{
    // Nothing is captured, so one template can serve every square, and each use creates a new
    // marker.
    return engine::Template("BakerMarker", [](engine::Transform* parent) {
        engine::GameObject* marker = engine::GameObject::Create("Marker", parent);
        ModelUnder(marker->transform(), "baker_marker");
        // Grows to full size while its cake falls.
        marker->transform()->localScale(engine::Vector3(0.01f));
        return marker;
    });
}

// Returns the coin first, then the cupcake and the doughnut. Both score templates hold the same
// clip and pass it to each pickup they build; a null clip is passed on unchanged. The coin gets no
// clip here.
std::vector<engine::Template> BakerTemplates::Pickups(std::shared_ptr<engine::AudioClip> scoreAudio)
{
    std::vector<engine::Template> pickups;
    pickups.emplace_back("BakerCoin", [](engine::Transform* parent) {
        return PickupObject<TECoin>(parent, "coin")->gameObject();
    });
    for (const char* model : {"cupcake", "doughnut"}) {
        pickups.emplace_back(std::string("BakerScore_") + model,
                             [name = std::string(model), scoreAudio](engine::Transform* parent) {
                                 auto* score = PickupObject<TEScore>(parent, name);
                                 score->scoreAudioClip = scoreAudio;
                                 return score->gameObject();
                             });
    }
    return pickups;
}
