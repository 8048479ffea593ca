// SPDX-License-Identifier: MIT
#include "game/Game/PetStage.h"

#include "base/Log.h"
#include "engine/Navigation/NavMeshSource.h"
#include "engine/Navigation/NavMeshSurface.h"
#include "engine/Render/Camera.h"
#include "engine/Render/LightRig.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/PrimitiveMesh.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/Transform.h"
#include "game/Management/GameManager.h"
#include "game/Pet/Character.h"
#include "game/Pet/CharacterDeath.h"
#include "game/Pet/CharacterStateScreen.h"
#include "game/Pet/CharacterTemplate.h"
#include "game/Pet/PetModelTemplate.h"

namespace {

// Builds a small set for the pet from coloured boxes and puts the camera, the light and the pet in
// place. Build comes first, since it creates the pet that Setup then fetches through Character's
// instance. Setup also needs the saved game in GameManager, and it calls back whether or not there
// is one. Each box gets a material of its own, so colouring one leaves the others alone.
engine::GameObject* Panel(engine::Transform* parent, const char* name, engine::Vector3 size,
                          engine::Vector3 at, engine::Color colour)
{
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform()->localPosition(at);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->mesh(engine::PrimitiveMesh::Box(size));
    auto material = std::make_shared<engine::Material>(name);
    material->color(colour);
    renderer->sharedMaterial(material);
    return object;
}

} // namespace

void PetStage::Build()
{
    // Both templates are registered before the pet is instantiated below, where the character's
    // template is found by name.
    PetModelTemplate::Register();
    CharacterTemplate::Register();

    engine::GameObject* stage = engine::GameObject::Create("PetStage");
    const engine::Color peach{0.96f, 0.78f, 0.65f, 1.0f};
    const engine::Color wood{0.69f, 0.48f, 0.31f, 1.0f};
    // With boxes centred on their position, a floor 0.2 thick at y -0.1 has its top at exactly 0,
    // the height the wall and skirting stand on.
    engine::GameObject* floor =
        Panel(stage->transform(), "Floor", {6.0f, 0.2f, 6.0f}, {0.0f, -0.1f, 0.0f}, peach);
    floor->AddComponent<engine::NavMeshSource>();
    Panel(stage->transform(), "BackWall", {6.0f, 3.0f, 0.2f}, {0.0f, 1.5f, -3.1f},
          {0.98f, 0.86f, 0.76f, 1.0f});
    Panel(stage->transform(), "Skirting", {6.0f, 0.12f, 0.24f}, {0.0f, 0.06f, -2.98f}, wood);
    // The floor must have its source before this runs, as the mesh is built at once. A failure is
    // only logged; the camera and the pet still follow.
    if (engine::Status built = stage->AddComponent<engine::NavMeshSurface>()->Build(); !built) {
        engine::Log::Error("PetStage: no navigation mesh: {}", built.error());
    }

    // The house camera: looking down at about 30 degrees with a narrow field of view.
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->fieldOfView(30.0f);
    camera->clearFlags(engine::CameraClear::SolidColor);
    camera->backgroundColor({0.271f, 0.62f, 0.659f, 1.0f});
    eye->transform()->position({0.0f, 2.6f, 4.6f});
    eye->transform()->LookAt({0.0f, 0.55f, 0.0f});
    // The light gets the camera's own viewing direction, so the point aimed at here has to match
    // the one in LookAt above.
    engine::LightRig::Build(
        glm::normalize(engine::Vector3(0.0f, 0.55f, 0.0f) - eye->transform()->position()));

    engine::GameObject* pet =
        engine::Object::Instantiate(engine::Template::Find(CharacterTemplate::templateName), nullptr);
    if (auto* bubble = pet->GetComponentInChildren<CharacterStateScreen>()) {
        bubble->cameraTransform(eye->transform());
    }
}

void PetStage::Setup(std::function<void()> callback)
{
    Character* pet = Character::instance();
    // Without a saved game the pet stays undressed, but the callback still runs, so whoever waits
    // for it can go on.
    if (!GameManager::instance()->hasGameData()) {
        engine::Log::Error("PetStage: no saved game to dress the pet from");
        if (callback) {
            callback();
        }
        return;
    }
    pet->Setup([pet, callback = std::move(callback)] {
        if (CharacterDeath* death = pet->deathController()) {
            // The flag ends the death state's wait for the set-up, so it is set before the check.
            death->isSetup = true;
            death->CheckDeathState();
        }
        const CharacterBodyGameData& look = GameManager::instance()->gameData().character.body;
        engine::Log::Info("PetStage: the pet stands dressed in {} with {} clothes and {} complements",
                          look.skin, look.cloth.size(), look.complements.size());
        if (callback) {
            callback();
        }
    });
}
