// SPDX-License-Identifier: MIT
#include "game/Minigames/Upstream/UpstreamTemplates.h"

#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Model/Model.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Render/ParticleEmitter.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/Minigames/Upstream/CJBird.h"
#include "game/Minigames/Upstream/CJCoin.h"
#include "game/Minigames/Upstream/CJPlatform.h"
#include "game/Minigames/Upstream/UpstreamSounds.h"

#include <array>
#include <memory>
#include <string>

namespace {

// One row describes everything that differs between logs. The clip is null for a log that does not
// break, and BuildLog then gives it no animator.
struct LogKind {
    const char* name;
    const char* model;
    CJPlatform::Type type;
    const char* clip; // the breaking animation, for the logs that break
};

// The row order is also the order of the list returned by Logs, which the map generator receives,
// so moving a row changes each log's index there. Each name serves as template key and object name
// and must be unique. The two types with a clip are the same two that CheckOneUse accepts.
constexpr std::array<LogKind, 5> logKinds{{
    {"CJLogNormal", "Models/Upstream/upstream_log.glb", CJPlatform::Type::Normal, nullptr},
    {"CJLogOneUse", "Models/Upstream/upstream_log_one_use.glb", CJPlatform::Type::OneUse, "fall"},
    {"CJLogMoving", "Models/Upstream/upstream_log_moving.glb", CJPlatform::Type::Moving, nullptr},
    {"CJLogTrap", "Models/Upstream/upstream_log_trap.glb", CJPlatform::Type::Trap, "break"},
    {"CJLogSpring", "Models/Upstream/upstream_log_spring.glb", CJPlatform::Type::Spring, nullptr},
}};

// Shared by Register and Coin, so the key stored and the key looked up cannot drift apart.
constexpr const char* coinName = "CJCoin";
constexpr const char* birdName = "CJBird";

// Rests until the log is used, then plays its break once.
std::shared_ptr<const engine::AnimatorController> BreakController(const engine::Model& model,
                                                                  const char* clip)
{
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddTrigger(CJPlatform::breakTrigger);
    controller->AddState("Rest", nullptr);
    // The clip name comes from the log's row in logKinds and has to exist in that log's model.
    controller->AddState("Break", model.clip(clip));
    // The trigger is the constant CheckOneUse sets, and it is the only way out of Rest. No
    // transition leaves Break, so a broken log does not return to rest before it is destroyed.
    controller->AddTransition("Rest", "Break",
                              {engine::AnimatorCondition::Trigger(CJPlatform::breakTrigger)});
    return controller;
}

// A single state with no triggers or transitions, so nothing has to drive the animator from code.
std::shared_ptr<const engine::AnimatorController> LoopController(const engine::Model& model, const char* clip)
{
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Loop", model.clip(clip));
    return controller;
}

// A burst of particles the log plays when it is used: splashes for the one that sinks, wood chips
// for the trap that snaps.
engine::ParticleEmitter* Burst(engine::Transform* parent, const char* name, engine::Color colour)
{
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* emitter = object->AddComponent<engine::ParticleEmitter>();
    // At a rate of zero the emitter releases nothing by itself. The particles come from the
    // Emit(24) in CJPlatform::PlayParticle, which fits under the limit of 32 set below.
    emitter->rate(0.0f);
    emitter->lifetime(0.8f);
    emitter->speed(5.0f);
    emitter->spread(60.0f);
    emitter->gravity(12.0f);
    emitter->startColor(colour);
    emitter->startSize(0.35f);
    emitter->maxParticles(32);
    emitter->playOnAwake(true);
    return emitter;
}

// The collider and the CJPlatform go on the root and the model goes on a child. CJPlatform tilts
// and mirrors that child alone, and the pet's ground ray reaches the CJPlatform through the
// collider's object.
engine::GameObject* BuildLog(const LogKind& kind, engine::Transform* parent)
{
    engine::GameObject* root = engine::GameObject::Create(kind.name, parent);
    root->layer(UpstreamTemplates::platformLayer);
    auto* collider = root->AddComponent<engine::BoxCollider>();
    collider->size({UpstreamTemplates::logLength, UpstreamTemplates::logThickness, 1.0f});
    // Kept in a variable because the model is needed twice: for the body, and for the clip inside
    // its break controller.
    std::shared_ptr<const engine::Model> model = engine::Model::Load(kind.model);
    engine::GameObject* body = model->Instantiate(root->transform());
    if (kind.clip != nullptr) {
        // Placed on the body, below the root, which is why CheckOneUse searches the children for
        // it.
        body->AddComponent<engine::Animator>()->controller(BreakController(*model, kind.clip));
    }
    auto* platform = root->AddComponent<CJPlatform>();
    platform->type = kind.type;
    platform->logBody = body->transform();
    // Each breaking type gets just the emitter that the pet's landing code plays for it, logFall
    // here and logBreak for the trap. The other handles stay empty, which saves an emitter on each
    // log that would not use one.
    if (kind.type == CJPlatform::Type::OneUse) {
        platform->logFall = Burst(root->transform(), "LogFall", {0.9f, 0.95f, 0.97f, 1.0f});
    }
    if (kind.type == CJPlatform::Type::Trap) {
        platform->logBreak = Burst(root->transform(), "LogBreak", {0.48f, 0.32f, 0.21f, 1.0f});
    }
    return root;
}

// The coin goes on pickupLayer, while the pet's ground ray looks at platformLayer, so the pet does
// not bounce off a coin. As a trigger, the box reports a touch without blocking anything.
engine::GameObject* BuildCoin(engine::Transform* parent)
{
    engine::GameObject* root = engine::GameObject::Create(coinName, parent);
    root->layer(UpstreamTemplates::pickupLayer);
    auto* collider = root->AddComponent<engine::BoxCollider>();
    collider->size({1.2f, 1.2f, 1.0f});
    collider->isTrigger(true);
    // Turned a little, so it shows its rim: a coin that does not move costs the physics nothing.
    engine::GameObject* model =
        engine::Model::Load("Models/Upstream/upstream_coin.glb")->Instantiate(root->transform());
    model->transform()->localEulerAngles({0.0f, 25.0f, 0.0f});
    root->AddComponent<CJCoin>();
    return root;
}

engine::GameObject* BuildBird(engine::Transform* parent)
{
    engine::GameObject* root = engine::GameObject::Create(birdName, parent);
    root->layer(UpstreamTemplates::pickupLayer);
    auto* collider = root->AddComponent<engine::BoxCollider>();
    collider->size({1.8f, 1.2f, 1.0f});
    collider->isTrigger(true);
    std::shared_ptr<const engine::Model> model = engine::Model::Load("Models/Upstream/upstream_bird.glb");
    engine::GameObject* body = model->Instantiate(root->transform());
    // Only the body is scaled, so the root's collider keeps the 1.8 by 1.2 set above. Changing the
    // bird's size on screen does not change what it touches.
    body->transform()->localScale(engine::Vector3(1.6f));
    body->AddComponent<engine::Animator>()->controller(LoopController(*model, "fly"));
    auto* bird = root->AddComponent<CJBird>();
    bird->birdBody = body->transform();
    // If this is the first use of the sounds, reading the clip here synthesises the whole set. The
    // clip is null if its synthesis failed.
    bird->birdSound = UpstreamSounds::Get().bird;
    return root;
}

} // namespace

// Has to run before Logs, Coin or Bird, which find the templates by these names. The lambda keeps
// a reference to its row rather than a copy; this holds because logKinds lives as long as the
// program.
void UpstreamTemplates::Register()
{
    for (const LogKind& kind : logKinds) {
        engine::Template::Register(kind.name,
                                   [&kind](engine::Transform* parent) { return BuildLog(kind, parent); });
    }
    engine::Template::Register(coinName, BuildCoin);
    engine::Template::Register(birdName, BuildBird);
}

// Builds a new list on each call, in the order of logKinds, with one template for each log type.
std::vector<engine::Template> UpstreamTemplates::Logs()
{
    std::vector<engine::Template> logs;
    for (const LogKind& kind : logKinds) {
        logs.push_back(engine::Template::Find(kind.name));
    }
    return logs;
}

engine::Template UpstreamTemplates::Coin()
{
    return engine::Template::Find(coinName);
}

engine::Template UpstreamTemplates::Bird()
{
    return engine::Template::Find(birdName);
}
