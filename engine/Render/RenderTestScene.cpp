// SPDX-License-Identifier: MIT
#include "engine/Render/RenderTestScene.h"

#include "engine/Render/Camera.h"
#include "engine/Render/Light.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/ParticleEmitter.h"
#include "engine/Render/PrimitiveMesh.h"
#include "engine/Render/ProceduralTexture.h"
#include "engine/Render/Shader.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

#include <string>

namespace engine {
namespace {

// Assembles a fixed scene that exercises the renderer: an orthographic camera, two lights,
// textured and plain primitives, a masked sphere and a particle emitter. Solid turns a mesh, a
// position and a colour into an object with its own new material, and returns the renderer so that
// Build can adjust it further.
MeshRenderer* Solid(const std::string& name, std::shared_ptr<Mesh> mesh, Vector3 position, Color color)
{
    GameObject* object = GameObject::Create(name);
    object->transform()->position(position);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh(std::move(mesh));
    auto material = std::make_shared<Material>(name);
    material->color(color);
    renderer->sharedMaterial(material);
    return renderer;
}

} // namespace

// Each shape is centred on its origin, so its y position is half its height and it rests on the
// floor at y = 0: the 1.2 high cylinder sits at 0.6, the sphere of radius 0.8 at 0.8. Keep the two
// in step when changing a size.
void RenderTestScene::Build()
{
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->position({8, 9, -8});
    eye->transform()->LookAt({0, 0.5f, 0});
    auto* camera = eye->AddComponent<Camera>();
    camera->orthographic(true);
    camera->orthographicSize(6.5f);
    camera->backgroundColor({0.55f, 0.75f, 0.95f, 1});

    GameObject* sunObject = GameObject::Create("Sun");
    // No type is set here, so this light keeps the default of Light, unlike the lamp below.
    sunObject->transform()->eulerAngles({50, -30, 0});
    sunObject->AddComponent<Light>()->color({1, 0.95f, 0.85f, 1});

    GameObject* lampObject = GameObject::Create("Lamp");
    lampObject->transform()->position({-2, 2.5f, 2});
    auto* lamp = lampObject->AddComponent<Light>();
    lamp->type(LightType::Point);
    lamp->color({1, 0.7f, 0.3f, 1});
    lamp->range(5);

    // The floor spans -5 to 5 in x and z. The 8 checker cells cover its 10 units, so each is 1.25
    // units wide and 8 pixels of the 64.
    auto* floor = Solid("Floor", PrimitiveMesh::Plane({10, 10}, 4), {0, 0, 0}, Color::White());
    floor->material()->mainTexture(
        ProceduralTexture::Checker("floor", {0.9f, 0.85f, 0.75f, 1}, {0.7f, 0.6f, 0.5f, 1}, 64, 8));
    floor->castShadows(false);
    // Centred at z = 5, along the floor's far edge; the 4 unit height puts its centre at y = 2.
    auto* wall = Solid("Wall", PrimitiveMesh::Box({10, 4, 0.2f}), {0, 2, 5}, Color::White());
    wall->material()->mainTexture(
        ProceduralTexture::Stripes("wall", {0.95f, 0.9f, 0.8f, 1}, {0.85f, 0.8f, 0.9f, 1}, 64, 8));

    Solid("Box", PrimitiveMesh::Get(PrimitiveType::Box), {-2, 0.5f, -1}, {0.9f, 0.2f, 0.2f, 1});
    Solid("RoundedBox", PrimitiveMesh::Get(PrimitiveType::RoundedBox), {2.5f, 0.5f, 2},
          {0.3f, 0.5f, 0.9f, 1});
    Solid("Cylinder", PrimitiveMesh::Cylinder(0.4f, 1.2f), {-3, 0.6f, 2.5f}, {0.9f, 0.8f, 0.2f, 1});
    Solid("Cone", PrimitiveMesh::Get(PrimitiveType::Cone), {3, 0.5f, -2}, {0.2f, 0.8f, 0.4f, 1});
    Solid("Capsule", PrimitiveMesh::Capsule(0.35f, 1.4f), {0.5f, 0.7f, 2.5f}, {0.8f, 0.5f, 0.9f, 1});

    // The pet stand-in: a sphere of the body shader, its chest mask hiding the upper half of its skin.
    auto* pet = Solid("Pet", PrimitiveMesh::Sphere(0.8f), {0.5f, 0.8f, -0.5f}, Color::White());
    // Replaces the plain material made by Solid, so it has to come before the textures are set;
    // set earlier, they would belong to the material being replaced.
    pet->sharedMaterial(std::make_shared<Material>("pet_body", Shader::Find("Character")));
    pet->material()->SetTexture("_Base_Color",
                                ProceduralTexture::Gradient("skin", {1, 0.8f, 0.4f, 1}, {1, 0.5f, 0.3f, 1},
                                                            32, 32, GradientDirection::Vertical));
    // Pixel centres from v = 0.6 up are transparent, which in 32 rows means rows 19 to 31 (19.5 /
    // 32 = 0.61). On the sphere v follows the angle from pole to pole, so the edge lies about 18
    // degrees above the equator.
    pet->material()->SetTexture("_Chest_Alpha", ProceduralTexture::MaskRect("chest", {0, 0.6f}, {1, 1}, 32));

    GameObject* sparksObject = GameObject::Create("Sparks");
    // Just above the red box, whose top is at y = 1.
    sparksObject->transform()->position({-2, 1.1f, -1});
    auto* sparks = sparksObject->AddComponent<ParticleEmitter>();
    sparks->startColor({1, 0.9f, 0.3f, 1});
    // 30 per second living 1.2 s keeps about 36 particles in flight, far below the default limit
    // of 500.
    sparks->rate(30);
    sparks->lifetime(1.2f);
    sparks->gravity(2);
    // Needed because playOnAwake is false by default, which leaves the emitter idle after Awake.
    sparks->Play();
}

} // namespace engine
