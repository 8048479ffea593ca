// SPDX-License-Identifier: MIT
#include "game/Minigames/Highway/HighwayScene.h"

#include "base/Log.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/Camera.h"
#include "engine/Render/LightRig.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/PrimitiveMesh.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/Transform.h"
#include "game/Minigames/Highway/FRGameManager.h"
#include "game/Minigames/Highway/FRGenerateMap.h"
#include "game/Minigames/Highway/FRPlayerCharacter.h"
#include "game/Minigames/Highway/FRShadow.h"
#include "game/Minigames/Highway/HighwayTemplates.h"
#include "game/Pet/CharacterAnimator.h"
#include "game/Pet/CharacterBody.h"
#include "game/Pet/PetModelTemplate.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

// The camera looks down the road from behind and a little to the right of it.
constexpr float cameraPitch = 50.0f;
constexpr float cameraYaw = -12.0f;
// The view is orthographic, so this does not change how large things look; it only has to keep the
// road between the clip planes.
constexpr float cameraDistance = 40.0f;
// Half the view's height in world units: the road's five columns fill a portrait screen's width.
constexpr float cameraSize = 12.0f;
// Where the camera aims, ahead of the rig, so the pet stands in the lower part of the screen.
constexpr float aimAhead = 13.0f;
constexpr engine::Color sky{0.459f, 0.776f, 0.847f, 1.0f};

// Turns the two angles into a unit vector: 0 and 0 give straight ahead along +z, and a positive
// pitch tips it down. With 50 and -12 it is about (-0.13, -0.77, 0.63).
engine::Vector3 ViewDirection()
{
    const float pitch = glm::radians(cameraPitch);
    const float yaw = glm::radians(cameraYaw);
    return {std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

engine::Transform* BuildCameraRig(engine::Transform* root, float startZ)
{
    engine::GameObject* rig = engine::GameObject::Create("CameraRig", root);
    rig->transform()->localPosition({0.0f, 0.0f, startZ});
    engine::GameObject* view = engine::GameObject::Create("Camera", rig->transform());
    // Steps back from the aim point against the view, to about (5.3, 30.6, -12.1) from the rig.
    view->transform()->localPosition(engine::Vector3(0.0f, 0.0f, aimAhead) -
                                     ViewDirection() * cameraDistance);
    // These must be the angles ViewDirection uses, or the camera would miss its aim point.
    view->transform()->localEulerAngles({cameraPitch, cameraYaw, 0.0f});
    auto* camera = view->AddComponent<engine::Camera>();
    camera->orthographic(true);
    camera->orthographicSize(cameraSize);
    camera->nearClipPlane(1.0f);
    camera->farClipPlane(120.0f);
    camera->backgroundColor(sky);
    // Over the house camera, which still draws beneath the minigame.
    camera->depth(1.0f);
    engine::LightRig::Build(ViewDirection());
    return rig->transform();
}

FRPlayerCharacter* BuildPet(engine::Transform* root, engine::Transform* rig)
{
    engine::GameObject* pet = engine::GameObject::Create("Player", root);
    auto* body = pet->AddComponent<engine::Rigidbody>();
    // The hops move the transform by tween, so the body is kinematic and without gravity to leave
    // the motion to them.
    body->isKinematic(true);
    body->useGravity(false);
    auto* collider = pet->AddComponent<engine::BoxCollider>();
    collider->size(
        {0.55f * HighwayScene::petScale, 0.9f * HighwayScene::petScale, 0.55f * HighwayScene::petScale});
    // Half the height up, so the box stands on the pet's origin, at its feet.
    collider->center({0.0f, 0.45f * HighwayScene::petScale, 0.0f});

    // Registered first, because Find below looks the template up by name.
    PetModelTemplate::Register();
    engine::GameObject* model =
        engine::Object::Instantiate(engine::Template::Find(PetModelTemplate::templateName), pet->transform());
    // Only the model is scaled, not the pet object, which is why the collider's numbers carry
    // petScale themselves.
    model->transform()->localScale(engine::Vector3(HighwayScene::petScale));

    auto* player = pet->AddComponent<FRPlayerCharacter>();
    // A clip that fails to load costs a warning, not the scene: dieClip then stays empty.
    if (engine::Result<std::shared_ptr<engine::AudioClip>> honk =
            engine::AudioClip::Load("Audio/Highway/honk.ogg")) {
        player->dieClip = std::move(honk).value();
    } else {
        engine::Log::Warning("HighwayScene: no horn for the pet's end: {}", honk.error());
    }
    // The pet hands this to its upward ray as the layer filter, so it must name the layer the
    // coins are on.
    player->coinLayer = engine::Physics::LayerBit(HighwayTemplates::coinLayer);
    player->maxHealth = 3;
    // The same step as the map's rowDistance, so one hop is one row. ScoreAfterHop counts in fixed
    // units of 3, so another step would part the score from the rows.
    player->distanceMove = HighwayTemplates::columnStep;
    player->moveTime = 0.2f;
    // The rig starts at -5, so the catch line starts at -3. At 0.75 units a second it reaches a
    // pet that never leaves z 0 about 4 seconds after Play.
    player->cameraHolderOffset = 2.0f;
    // Checked before a sideways hop, so a pet already at the limit stays in its column.
    player->limitX = HighwayTemplates::roadHalfWidth;
    player->animator(model->GetComponentInChildren<CharacterAnimator>());
    player->cameraHolder(rig);
    return player;
}

// The shadow hangs under the root, not under the pet, so it neither turns nor rises with a hop.
void BuildShadow(engine::Transform* root, engine::Transform* pet)
{
    engine::GameObject* shadow = engine::GameObject::Create("Shadow", root);
    engine::GameObject* disc = engine::GameObject::Create("Disc", shadow->transform());
    auto* renderer = disc->AddComponent<engine::MeshRenderer>();
    renderer->mesh(engine::PrimitiveMesh::Cylinder(0.42f * HighwayScene::petScale, 0.01f, 24));
    auto shade = std::make_shared<engine::Material>("HighwayShadow");
    shade->color({0.161f, 0.169f, 0.220f, 0.35f});
    // The colour's alpha of 0.35 needs this mode to let the road show through.
    shade->blendMode(engine::BlendMode::Transparent);
    renderer->sharedMaterial(shade);
    renderer->castShadows(false);
    shadow->AddComponent<FRShadow>()->player(pet);
}

} // namespace

// The order matters: templates are registered before the map finds them, the rig exists before the
// pet that watches it, and the pet before the shadow and the map that follow it.
void HighwayScene::Build(engine::Scene&)
{
    HighwayTemplates::Register();
    engine::GameObject* root = engine::GameObject::Create("Highway");
    // Hops, limits and scores use local positions, so moving the whole scene here does not change
    // them.
    root->transform()->position(origin);

    auto* round = engine::GameObject::Create("GameManager", root->transform())->AddComponent<FRGameManager>();

    // Used for the rig's start and the map's offset alike, so the chase adds nothing until the pet
    // has hopped ahead.
    constexpr float rigStart = -5.0f;
    engine::Transform* rig = BuildCameraRig(root->transform(), rigStart);
    FRPlayerCharacter* player = BuildPet(root->transform(), rig);
    round->characterBody(player->gameObject()->GetComponentInChildren<CharacterBody>());
    BuildShadow(root->transform(), player->transform());

    engine::GameObject* road = engine::GameObject::Create("Road", root->transform());
    // Three safe rows behind the pet's start, so the view never opens onto nothing.
    road->transform()->localPosition({0.0f, 0.0f, -3.0f * HighwayTemplates::columnStep});
    auto* map = road->AddComponent<FRGenerateMap>();
    // Grass must stay first: FRGenerateMap builds the safe stretch from the first entry, and draws
    // from all four after it.
    map->rowPrefab = {engine::Template::Find(HighwayTemplates::grassRow),
                      engine::Template::Find(HighwayTemplates::pavementRow),
                      engine::Template::Find(HighwayTemplates::laneRightRow),
                      engine::Template::Find(HighwayTemplates::laneLeftRow)};
    map->cameraTransform(rig);
    map->playerTransform(player->transform());
    map->rowDistance = HighwayTemplates::columnStep;
    map->distanceLastRow = 6.0f;
    map->cameraspeed = 0.75f;
    map->offset = rigStart;
    // Rows 0 to 5 are grass. The road begins three rows back, so row 3 lies under the pet, 4 and 5
    // ahead of it, and row 6 is the first random one.
    map->safeArea = 5;
    // At the start this reaches row 21, which is 18 rows ahead of the pet.
    map->maxTotalRow = 22;
    engine::Log::Info("HighwayScene: built");
}
