// SPDX-License-Identifier: MIT
#include "game/Minigames/Skyscraper/BBTemplates.h"

#include "engine/Model/Model.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/ParticleEmitter.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/Minigames/Skyscraper/BBBomb.h"
#include "game/Minigames/Skyscraper/BBBuildingBlock.h"
#include "game/Minigames/Skyscraper/BBCoin.h"
#include "game/Minigames/Skyscraper/BBFallEffect.h"

#include <array>
#include <string>

namespace {

// Each name picks a model file and a template name. Order matters to a list used as the manager's
// cubePrefabs, where the first entry is never drawn: lobby must stay in front.
constexpr std::array<const char*, 5> floors{"lobby", "red", "blue", "yellow", "green"};
// Settling time after a drop before a block may freeze: the fall from the hook, then a moment to tip
// over if it landed too far out.
constexpr float blockReleaseTime = 1.0f;
constexpr float bombReleaseTime = 0.5f;

// Takes the bare name: block_red loads Models/Skyscraper/block_red.glb.
engine::GameObject* ModelUnder(const std::string& file, engine::Transform* parent)
{
    return engine::Model::Load("Models/Skyscraper/" + file + ".glb")->Instantiate(parent);
}

engine::ParticleEmitter* Emitter(const std::string& name, engine::Transform* parent, engine::Color colour,
                                 float size, float speed, float spread, float gravity, float lifetime)
{
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* emitter = object->AddComponent<engine::ParticleEmitter>();
    // With this off and a rate of zero the emitter gives nothing by itself; particles come only
    // from an explicit Emit call.
    emitter->playOnAwake(false);
    emitter->rate(0.0f);
    emitter->startColor(colour);
    emitter->startSize(size);
    emitter->speed(speed);
    emitter->spread(spread);
    emitter->gravity(gravity);
    emitter->lifetime(lifetime);
    return emitter;
}

engine::GameObject* BuildBlock(const std::string& floor, engine::Transform* parent)
{
    engine::GameObject* root = engine::GameObject::Create("BuildingCube", parent);
    auto* rigidbody = root->AddComponent<engine::Rigidbody>();
    rigidbody->mass(1.0f);
    // Gravity and the collider both start off, the state of a hanging block.
    // BBBuildingBlock::Release turns them on, so a block that is never hung and dropped does not
    // get them from there.
    rigidbody->useGravity(false);
    auto* collider = root->AddComponent<engine::BoxCollider>();
    collider->size(BBTemplates::blockSize);
    collider->enabled(false);
    auto* block = root->AddComponent<BBBuildingBlock>();
    block->releaseTime = blockReleaseTime;
    // The model is a child of its own beside the emitters, so PlayFallEffect can hide it without
    // touching the root or the particles.
    block->body = ModelUnder("block_" + floor, root->transform());
    // Dust rolls out along the floor it lands on, sparks jump from the corners.
    engine::ParticleEmitter* smoke = Emitter("PlaceSmoke", root->transform(), {0.93f, 0.90f, 0.84f, 0.85f},
                                             0.45f, 1.6f, 80.0f, 0.0f, 0.7f);
    // Half a unit below the block's centre, where it meets the floor under it, and moved along z
    // to the side Release nudges towards, so the model does not cover the puff.
    smoke->transform()->localPosition({0.0f, -0.5f, 0.3f});
    engine::ParticleEmitter* sparks = Emitter("PlaceSparks", root->transform(), {0.96f, 0.77f, 0.26f, 1.0f},
                                              0.12f, 4.0f, 60.0f, 9.0f, 0.5f);
    sparks->transform()->localPosition({0.0f, -0.5f, 0.6f});
    block->buildingPlaceSmoke = smoke;
    block->buildingPlaceSparks = sparks;
    // Only the template is stored; the effect object is made when the block is lost.
    block->buildingFall = BBTemplates::Fall();
    return root;
}

} // namespace

std::vector<engine::Template> BBTemplates::Blocks()
{
    std::vector<engine::Template> blocks;
    for (const char* floor : floors) {
        // The lambda owns its copy of the name, so the template can be instantiated long after
        // this loop. Nothing is built or loaded here; BuildBlock runs once per instantiation.
        blocks.emplace_back(
            std::string("BBBlock_") + floor,
            [floor = std::string(floor)](engine::Transform* parent) { return BuildBlock(floor, parent); });
    }
    return blocks;
}

engine::Template BBTemplates::Bomb()
{
    return {"BBBomb", [](engine::Transform* parent) {
                engine::GameObject* root = engine::GameObject::Create("Bomb", parent);
                auto* rigidbody = root->AddComponent<engine::Rigidbody>();
                // Starts like a block, without gravity and with its collider off, so it can hang
                // from the hook without touching the tower.
                rigidbody->useGravity(false);
                auto* collider = root->AddComponent<engine::BoxCollider>();
                collider->size(engine::Vector3(bombSize));
                collider->enabled(false);
                // Half a block's settling time.
                root->AddComponent<BBBomb>()->releaseTime = bombReleaseTime;
                ModelUnder("bomb", root->transform());
                return root;
            }};
}

engine::Template BBTemplates::Coin()
{
    return {"BBCoin", [](engine::Transform* parent) {
                engine::GameObject* root = engine::GameObject::Create("Coin", parent);
                auto* trigger = root->AddComponent<engine::BoxCollider>();
                trigger->size(engine::Vector3(coinSize));
                // A trigger reports contacts but pushes nothing, so a coin never disturbs the
                // block that lands on it. It has no rigid body of its own and moves with its
                // parent block.
                trigger->isTrigger(true);
                root->AddComponent<BBCoin>();
                ModelUnder("coin", root->transform());
                return root;
            }};
}

engine::Template BBTemplates::Fall()
{
    return {
        "BBFall", [](engine::Transform* parent) {
            // Both emitters must sit under this root, because BBFallEffect::Play finds them by
            // searching its children, and a further one added here would burst with them.
            engine::GameObject* root = engine::GameObject::Create("BuildingFall", parent);
            // Dust spreads wide under weak gravity and lingers, while debris at 9 drops fast. Both
            // last 1.2 seconds; a lifetime above BBFallEffect::lifetime, 1.5, would be cut off
            // when the root is destroyed.
            Emitter("Dust", root->transform(), {0.80f, 0.76f, 0.70f, 0.9f}, 0.6f, 2.2f, 180.0f, 0.5f, 1.2f);
            Emitter("Debris", root->transform(), {0.69f, 0.48f, 0.31f, 1.0f}, 0.22f, 3.5f, 70.0f, 9.0f, 1.2f);
            root->AddComponent<BBFallEffect>();
            return root;
        }};
}
