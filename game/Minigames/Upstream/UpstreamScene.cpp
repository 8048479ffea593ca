// SPDX-License-Identifier: MIT
#include "game/Minigames/Upstream/UpstreamScene.h"

#include "base/Log.h"
#include "engine/Model/Model.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/Camera.h"
#include "engine/Render/LightRig.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/Transform.h"
#include "game/Minigames/Upstream/CJCameraController.h"
#include "game/Minigames/Upstream/CJGameManager.h"
#include "game/Minigames/Upstream/CJMapGenerator.h"
#include "game/Minigames/Upstream/CJPlayerCharacter.h"
#include "game/Minigames/Upstream/CJPlayerController.h"
#include "game/Minigames/Upstream/UpstreamSounds.h"
#include "game/Minigames/Upstream/UpstreamTemplates.h"
#include "game/Pet/CharacterAnimator.h"
#include "game/Pet/CharacterBody.h"
#include "game/Pet/PetModelTemplate.h"

namespace {

// Drawn over the house's camera, which stays behind the minigame.
constexpr float cameraDepth = 10.0f;
// The backdrop's model rises 80 from its foot; its object sits at its middle, which is what follows
// the pet once it climbs high.
constexpr float backdropMiddle = 40.0f;
// The object stands at -6 + 40 = 34 and the model hangs 40 below it, which brings the model's foot
// back to -6.
constexpr float backdropFoot = -6.0f;

// The eye stands at z = -66 looking along +Z, so the play plane at z = 0 lies well within the clip
// range of 1 to 200.
engine::Camera* BuildCamera()
{
    engine::GameObject* eye = engine::GameObject::Create("UpstreamCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->fieldOfView(UpstreamScene::fieldOfView);
    camera->nearClipPlane(1.0f);
    camera->farClipPlane(200.0f);
    camera->depth(cameraDepth);
    camera->clearFlags(engine::CameraClear::SolidColor);
    camera->backgroundColor({0.23f, 0.55f, 0.58f, 1.0f});
    eye->transform()->position({0.0f, UpstreamScene::cameraStart, -UpstreamScene::cameraDistance});
    engine::LightRig::Build({0.0f, -0.2f, 1.0f}, eye->transform());
    return camera;
}

engine::Transform* BuildBackdrop()
{
    engine::GameObject* backdrop = engine::GameObject::Create("Background");
    backdrop->transform()->position(
        {0.0f, backdropFoot + backdropMiddle, CJCameraController::backgroundDepth});
    engine::GameObject* model =
        engine::Model::Load("Models/Upstream/upstream_waterfall.glb")->Instantiate(backdrop->transform());
    // Undoes the lift given to the parent, so whoever moves the returned transform handles the
    // backdrop by its middle while the picture still starts at its foot.
    model->transform()->localPosition({0.0f, -backdropMiddle, 0.0f});
    return backdrop->transform();
}

// The wide rock the pet starts on: a collider with no log behaviour, so it always bounces the pet.
engine::GameObject* BuildBank()
{
    engine::GameObject* bank = engine::GameObject::Create("BasePlatform");
    bank->layer(UpstreamTemplates::platformLayer);
    bank->transform()->position({0.0f, UpstreamScene::bankHeight, 0.0f});
    auto* collider = bank->AddComponent<engine::BoxCollider>();
    // The box is 1.6 high and centred 0.8 below the object, so its top is exactly at bankHeight,
    // where the pet's feet start. Its 24 units reach 12 to each side, past the pet's edge at 10,
    // so the pet cannot miss it sideways.
    collider->size({24.0f, 1.6f, 3.0f});
    collider->center({0.0f, -0.8f, 0.0f});
    engine::Model::Load("Models/Upstream/upstream_bank.glb")->Instantiate(bank->transform());
    // Left inactive when built; Build hands it to the map generator as its basePlatform.
    bank->SetActive(false);
    return bank;
}

// The pet's origin is at its feet, which is what the ground ray in CJPlayerCharacter measures
// from. The model and the collider both have to stand on that point.
CJPlayerCharacter* BuildPet(engine::Transform* eye)
{
    engine::GameObject* pet = engine::GameObject::Create("CJPlayerCharacter");
    pet->layer(UpstreamTemplates::playerLayer);
    pet->transform()->position({0.0f, UpstreamScene::bankHeight, 0.0f});
    // Kinematic: the pet moves itself, and the body only lets coins and birds notice it.
    auto* body = pet->AddComponent<engine::Rigidbody>();
    body->isKinematic(true);
    body->useGravity(false);
    auto* collider = pet->AddComponent<engine::BoxCollider>();
    collider->isTrigger(true);
    // Centred 1.1 up with a height of 2.2, the box runs from the feet to 2.2 above them.
    collider->size({1.4f, 2.2f, 1.0f});
    collider->center({0.0f, 1.1f, 0.0f});
    engine::GameObject* model =
        engine::Object::Instantiate(engine::Template::Find(PetModelTemplate::templateName), pet->transform());
    model->transform()->localScale(engine::Vector3(UpstreamScene::petScale));
    // Turned to face the camera.
    model->transform()->localEulerAngles({0.0f, 180.0f, 0.0f});

    auto* character = pet->AddComponent<CJPlayerCharacter>();
    const UpstreamSounds& sounds = UpstreamSounds::Get();
    character->movementSpeed = UpstreamScene::steering;
    // The ground ray sees this one layer only. The pet's own box overlaps the ray's path, and with
    // a wider mask the pet could find itself or a coin and bounce in mid-air.
    character->layerMask = engine::Physics::LayerBit(UpstreamTemplates::platformLayer);
    character->gameCamera = eye;
    // The order has to follow the SoundEffect enum, whose values index this list: bounce 0, spring
    // 1, trap 2.
    character->soundEffects = {sounds.bounce, sounds.spring, sounds.trap};
    character->characterBody = model->GetComponentInChildren<CharacterBody>(true);
    character->characterAnimator = model->GetComponentInChildren<CharacterAnimator>(true);
    // Inactive like the bank, so that its physics step does not pull it down before play begins.
    // Its map generator is still unset here; Build links it afterwards.
    pet->SetActive(false);
    return character;
}

} // namespace

// Registration comes first, because BuildPet looks up the pet's template and the map generator's
// fields are filled from the log, coin and bird templates by name. The parts are then made before
// the objects that point to them: the eye before the pet, and the pet before the map, the
// controller and the camera follower.
void UpstreamScene::Build(engine::Scene&)
{
    UpstreamTemplates::Register();
    PetModelTemplate::Register();

    engine::Transform* eye = BuildCamera()->transform();
    engine::Transform* backdrop = BuildBackdrop();
    engine::GameObject* bank = BuildBank();
    CJPlayerCharacter* pet = BuildPet(eye);

    auto* map = engine::GameObject::Create("CJMapGenerator")->AddComponent<CJMapGenerator>();
    map->platformPrefabs = UpstreamTemplates::Logs();
    map->coinPrefab = UpstreamTemplates::Coin();
    map->birdPrefab = UpstreamTemplates::Bird();
    map->basePlatform = bank;
    map->gameCamera = eye;
    map->playerCharacter = pet;
    map->waterfallAmbient = UpstreamSounds::Get().waterfall;
    map->isBirdSpawnable = true;
    // The pet and the map refer to each other, so this half of the link has to wait until both
    // exist. The pet uses it to switch the map off when it dies.
    pet->mapGenerator = map;

    engine::GameObject::Create("CJPlayerController")->AddComponent<CJPlayerController>()->playerCharacter =
        pet;
    // The follower gets the same eye and pet as the rest of the scene, and the backdrop by its
    // middle, so these three must be the transforms and character made above, not copies.
    auto* follow = engine::GameObject::Create("CJCameraController")->AddComponent<CJCameraController>();
    follow->gameCamera = eye;
    follow->background = backdrop;
    follow->playerCharacter = pet;
    auto* scorer = engine::GameObject::Create("CJGameManager")->AddComponent<CJGameManager>();
    scorer->gameCamera = eye;
    scorer->mapGenerator = map;
    engine::Log::Info("UpstreamScene: built");
}
