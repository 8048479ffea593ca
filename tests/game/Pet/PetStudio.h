// SPDX-License-Identifier: MIT
#pragma once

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
#include "game/Pet/CharacterStateScreen.h"
#include "game/Pet/CharacterTemplate.h"
#include "game/Pet/PetModelTemplate.h"

#include <glm/geometric.hpp>

#include <memory>

// A small room for looking at the pet up close: a floor in the living room's colours with its
// navigation mesh, a back wall, a camera looking down at about 30 degrees with the house's narrow
// field of view, the game's light rig, and the house pet ("Character") in the middle.
inline engine::GameObject* PetStudioPanel(engine::Transform* parent, const char* name, engine::Vector3 size,
                                          engine::Vector3 at, engine::Color colour)
{
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform()->localPosition(at);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->mesh(engine::PrimitiveMesh::Box(size));
    // Each panel gets a material of its own, so colouring one leaves the others alone.
    auto material = std::make_shared<engine::Material>(name);
    material->color(colour);
    renderer->sharedMaterial(material);
    return object;
}

inline void BuildPetStudio()
{
    // Both templates have to be registered before the pet is instantiated at the end, which finds
    // its template by name.
    PetModelTemplate::Register();
    CharacterTemplate::Register();
    engine::GameObject* stage = engine::GameObject::Create("PetStudio");
    // 0.2 thick and centred at -0.1, so the top is at y = 0, where the pet stands.
    engine::GameObject* floor = PetStudioPanel(stage->transform(), "Floor", {6.0f, 0.2f, 6.0f},
                                               {0.0f, -0.1f, 0.0f}, {0.96f, 0.78f, 0.65f, 1.0f});
    // Only the floor is marked as a source, and this must happen before the surface is built
    // below.
    floor->AddComponent<engine::NavMeshSource>();
    // Centred at -3.1 with a depth of 0.2, its front face is at z = -3, exactly on the floor's
    // back edge.
    PetStudioPanel(stage->transform(), "BackWall", {6.0f, 3.0f, 0.2f}, {0.0f, 1.5f, -3.1f},
                   {0.98f, 0.86f, 0.76f, 1.0f});
    // Reaches forward to z = -2.86, so it stands 0.14 proud of the wall and the two faces don't
    // coincide.
    PetStudioPanel(stage->transform(), "Skirting", {6.0f, 0.12f, 0.24f}, {0.0f, 0.06f, -2.98f},
                   {0.69f, 0.48f, 0.31f, 1.0f});
    // A failed build is only logged; the room and the pet are still made, so pictures remain
    // possible without a mesh.
    if (engine::Status built = stage->AddComponent<engine::NavMeshSurface>()->Build(); !built) {
        engine::Log::Error("PetStudio: no navigation mesh: {}", built.error());
    }
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->fieldOfView(30.0f);
    camera->clearFlags(engine::CameraClear::SolidColor);
    camera->backgroundColor({0.271f, 0.62f, 0.659f, 1.0f});
    eye->transform()->position({0.0f, 2.6f, 4.6f});
    eye->transform()->LookAt({0.0f, 0.55f, 0.0f});
    // The light direction runs from the camera to the point it looks at, so the camera must be
    // placed first. That point is written twice; change it here and in LookAt together.
    engine::LightRig::Build(
        glm::normalize(engine::Vector3(0.0f, 0.55f, 0.0f) - eye->transform()->position()));
    engine::GameObject* pet =
        engine::Object::Instantiate(engine::Template::Find(CharacterTemplate::templateName), nullptr);
    // The bubble is given this camera's transform; a pet without one is left as it is.
    if (auto* bubble = pet->GetComponentInChildren<CharacterStateScreen>()) {
        bubble->cameraTransform(eye->transform());
    }
}
