// SPDX-License-Identifier: MIT
#include "game/Minigames/Highway/HighwayTemplates.h"

#include "engine/Model/Model.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"
#include "game/Minigames/Highway/FRCarMaterials.h"
#include "game/Minigames/Highway/FRGenerateCoin.h"
#include "game/Minigames/Highway/FRPavement.h"
#include "game/Minigames/Highway/FRSpawnTrap.h"
#include "game/Minigames/Highway/FRTrap.h"

#include <array>
#include <memory>
#include <string>

namespace {

// Cars start and stop this far out, beyond what the camera sees of the road.
constexpr float spawnDistance = 24.0f;

// The paints a car may get, the game's accent colours.
constexpr std::array paints{
    engine::Color{0.894f, 0.341f, 0.294f, 1.0f}, engine::Color{0.957f, 0.773f, 0.259f, 1.0f},
    engine::Color{0.424f, 0.749f, 0.353f, 1.0f}, engine::Color{0.298f, 0.553f, 0.859f, 1.0f},
    engine::Color{0.949f, 0.604f, 0.753f, 1.0f}, engine::Color{0.949f, 0.549f, 0.200f, 1.0f}};

// Builds the asset path from the bare file name, so "highway_coin" becomes
// "Models/Highway/highway_coin.glb", and hangs the instance under the given parent. Callers pass
// names without folder or extension.
engine::GameObject* Model(const std::string& file, engine::Transform* parent)
{
    return engine::Model::Load("Models/Highway/" + file + ".glb")->Instantiate(parent);
}

// The common base of the grass, pavement and lane rows: an empty object that carries the coin
// generator, with the row's model as a child. Because every row goes through here, a change to the
// coin columns reaches all of them. The coin template has to be registered before this runs, since
// it is looked up by name.
engine::GameObject* Row(std::string_view name, const char* model, engine::Transform* parent)
{
    engine::GameObject* row = engine::GameObject::Create(std::string(name), parent);
    Model(model, row->transform());
    auto* coins = row->AddComponent<FRGenerateCoin>();
    coins->coinPrefab = engine::Template::Find(HighwayTemplates::coin);
    // Walks the columns from -6 to 6 in steps of 3, giving -6, -3, 0, 3 and 6. These values are
    // exact in a float, so the <= test does reach the last column; a step that a float only
    // approximates could drift past the edge and drop it.
    for (float x = -HighwayTemplates::roadHalfWidth; x <= HighwayTemplates::roadHalfWidth;
         x += HighwayTemplates::columnStep) {
        coins->coinPosition.push_back(x);
    }
    return row;
}

engine::GameObject* GrassRow(engine::Transform* parent)
{
    return Row(HighwayTemplates::grassRow, "highway_row_grass", parent);
}

// Extends the plain row with two lists of props, one per side, which FRPavement receives.
engine::GameObject* PavementRow(engine::Transform* parent)
{
    engine::GameObject* row = Row(HighwayTemplates::pavementRow, "highway_row_pavement", parent);
    auto* clutter = row->AddComponent<FRPavement>();
    constexpr std::array props{"highway_hydrant", "highway_bin", "highway_cone", "highway_lamp"};
    // Side -1 fills the left list and mirrors x and z; side 1 fills the right one. On the right
    // the hydrant and cone stand at x 8.6, the bin and lamp at 9.1, all at z 0.6; on the left the
    // same numbers are negative.
    for (int side : {-1, 1}) {
        auto& list = side > 0 ? clutter->dirtsRight : clutter->dirtsLeft;
        for (std::size_t i = 0; i < props.size(); ++i) {
            engine::GameObject* prop = Model(props[i], row->transform());
            // Beyond the walkable road, a little staggered so the pavements do not line up.
            prop->transform()->localPosition(
                {static_cast<float>(side) * (8.6f + 0.5f * static_cast<float>(i % 2)), 0.08f,
                 0.6f * static_cast<float>(side)});
            // Props of the same side share positions (hydrant with cone, bin with lamp), so
            // showing them all would make models overlap. Each starts hidden, and nothing in this
            // builder turns one on.
            prop->SetActive(false);
            list.emplace_back(prop);
        }
    }
    return row;
}

// The direction is 1 or -1 and sets both the start point and the heading. With 1 the cars start at
// x -24 with a yaw of 90 degrees; with -1 they start at x 24 with a yaw of -90. The two must flip
// together, or cars would face away from the road they have to cross.
engine::GameObject* LaneRow(std::string_view name, float direction, engine::Transform* parent)
{
    engine::GameObject* row = Row(name, "highway_row_road", parent);
    engine::GameObject* laneObject = engine::GameObject::Create("Lane", row->transform());
    auto* lane = laneObject->AddComponent<FRSpawnTrap>();
    // The three car templates are looked up by name here, so they must be registered before a lane
    // is built.
    lane->trapPrefab = {engine::Template::Find(HighwayTemplates::sedan),
                        engine::Template::Find(HighwayTemplates::van),
                        engine::Template::Find(HighwayTemplates::truck)};
    lane->originSpawn = {-direction * spawnDistance, 0.0f, 0.0f};
    lane->rotateTrap = {0.0f, 90.0f * direction, 0.0f};
    lane->minFrequency = 2.0f;
    lane->maxFrequency = 6.0f;
    lane->minTrapSpeed = 3.0f;
    lane->maxTrapSpeed = 6.5f;
    return row;
}

// Root object with the model as a child; the trap, trigger box and paint list sit on the root. The
// size is the full extent of the box, in the order width, height, length.
engine::GameObject* Car(std::string_view name, const char* model, engine::Vector3 size,
                        engine::Transform* parent)
{
    engine::GameObject* car = engine::GameObject::Create(std::string(name), parent);
    engine::GameObject* body = Model(model, car->transform());
    car->AddComponent<FRTrap>();
    auto* collider = car->AddComponent<engine::BoxCollider>();
    collider->isTrigger(true);
    collider->size(size);
    // Raises the box by half its height so that it stands on the ground: the sedan, 1.5 high, gets
    // its centre at 0.75 and spans 0 to 1.5.
    collider->center({0.0f, size.y / 2.0f, 0.0f});
    auto* paint = car->AddComponent<FRCarMaterials>();
    // A model without a mesh renderer, or a renderer without a material, leaves the paint list
    // empty and the car as it was modelled.
    if (auto* renderer = body->GetComponentInChildren<engine::MeshRenderer>()) {
        paint->meshRenderer(renderer);
        paint->materialIndex = 0;
        if (const std::shared_ptr<engine::Material> original = renderer->sharedMaterial()) {
            for (const engine::Color& colour : paints) {
                // Each paint is a copy of the model's own material with only the colour changed.
                // Colouring the shared material directly would repaint everything that uses it.
                auto painted = std::make_shared<engine::Material>(*original);
                painted->color(colour);
                paint->materials.push_back(std::move(painted));
            }
        }
    }
    return car;
}

engine::GameObject* Coin(engine::Transform* parent)
{
    engine::GameObject* coin = engine::GameObject::Create(std::string(HighwayTemplates::coin), parent);
    // The layer goes on the root because the collider is there too; a ray filtered by layer has to
    // find both on one object.
    coin->layer(HighwayTemplates::coinLayer);
    auto* collider = coin->AddComponent<engine::BoxCollider>();
    collider->isTrigger(true);
    collider->size({1.0f, 1.0f, 1.0f});
    // Same height as the model below, so the box, from 0.7 to 1.7, surrounds the visible coin.
    // Move both together.
    collider->center({0.0f, 1.2f, 0.0f});
    engine::GameObject* face = Model("highway_coin", coin->transform());
    face->transform()->localPosition({0.0f, 1.2f, 0.0f});
    face->transform()->localEulerAngles({0.0f, 25.0f, 0.0f});
    return coin;
}

} // namespace

// Binds each name to its builder. The coin and cars come before the rows because the row builders
// look them up by name.
void HighwayTemplates::Register()
{
    engine::Template::Register(std::string(coin), Coin);
    engine::Template::Register(std::string(HighwayTemplates::sedan), [](engine::Transform* parent) {
        return Car(HighwayTemplates::sedan, "highway_car_sedan", {1.5f, 1.5f, 2.8f}, parent);
    });
    engine::Template::Register(std::string(HighwayTemplates::van), [](engine::Transform* parent) {
        return Car(HighwayTemplates::van, "highway_car_van", {1.7f, 1.8f, 3.3f}, parent);
    });
    engine::Template::Register(std::string(HighwayTemplates::truck), [](engine::Transform* parent) {
        return Car(HighwayTemplates::truck, "highway_car_truck", {1.9f, 2.3f, 4.6f}, parent);
    });
    engine::Template::Register(std::string(grassRow), GrassRow);
    engine::Template::Register(std::string(pavementRow), PavementRow);
    engine::Template::Register(std::string(laneRightRow),
                               [](engine::Transform* parent) { return LaneRow(laneRightRow, 1.0f, parent); });
    engine::Template::Register(std::string(laneLeftRow),
                               [](engine::Transform* parent) { return LaneRow(laneLeftRow, -1.0f, parent); });
}
