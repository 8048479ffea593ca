// SPDX-License-Identifier: MIT
#include "game/Map/MapTemplate.h"

#include "engine/Model/Model.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/Map/EventObject.h"
#include "game/Map/Map.h"
#include "game/Map/Place.h"
#include "game/Map/PlaceButton.h"

#include <optional>
#include <string>

namespace {

// Positions and sizes as the modelling script lays the city out: x to the right of the screen, depth
// away from the camera, height up. The model's own axes mirror x and turn depth into -z (the loader
// turns glTF's right-handed axes into the engine's), so a point of the plan sits at (-x, height, -depth).
engine::Vector3 PlanPoint(float x, float depth, float height = 0.0f)
{
    return {-x, height, -depth};
}

engine::Vector3 PlanSize(float width, float depth, float height)
{
    return {width, height, depth};
}

engine::GameObject* Piece(const std::string& model, const std::string& name, engine::Vector3 at,
                          engine::Transform* parent)
{
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform()->localPosition(at);
    engine::Model::Load("Models/Map/" + model + ".glb")->Instantiate(object->transform());
    return object;
}

void Collider(engine::GameObject* object, engine::Vector3 size, engine::Vector3 centre)
{
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->size(size);
    box->center(centre);
}

struct PlacePlan {
    std::string model;
    std::string name;
    std::optional<Minigame> minigame; // none: the supermarket
    float x, depth;
    float width, length, height;
};

} // namespace

Map* MapTemplate::Build(engine::Transform* parent)
{
    engine::GameObject* object = engine::GameObject::Create("Map", parent);
    object->transform()->position(position);
    object->transform()->localEulerAngles({0.0f, yaw, 0.0f});
    auto* map = object->AddComponent<Map>();

    engine::GameObject* city = engine::GameObject::Create("City", object->transform());
    engine::Transform* plan = city->transform();
    Piece("map_ground", "Ground", {}, plan);

    const PlacePlan places[] = {
        {"map_supermarket", "Supermarket", std::nullopt, -9.0f, -28.0f, 11.0f, 9.0f, 9.5f},
        {"map_baker", "Baker", Minigame::Baker, 9.0f, -22.0f, 7.5f, 7.5f, 9.5f},
        {"map_highway", "Highway", Minigame::Highway, 0.0f, -4.0f, 44.0f, 7.0f, 3.2f},
        {"map_upstream", "Upstream", Minigame::Upstream, 8.0f, 14.0f, 10.0f, 5.0f, 4.2f},
        {"map_skyscraper", "Skyscraper", Minigame::Skyscraper, -7.0f, 26.0f, 8.0f, 7.0f, 18.0f},
    };
    for (const PlacePlan& entry : places) {
        engine::GameObject* piece = Piece(entry.model, entry.name, PlanPoint(entry.x, entry.depth), plan);
        Collider(piece, PlanSize(entry.width, entry.length, entry.height), {0.0f, entry.height / 2.0f, 0.0f});
        auto* place = piece->AddComponent<Place>();
        place->isSupermarket(!entry.minigame.has_value());
        place->minigame(entry.minigame.value_or(Minigame::Highway));
        // The river the fish swims up is Upstream's as a whole, not only its waterfall.
        if (entry.minigame == Minigame::Upstream) {
            engine::GameObject* river = engine::GameObject::Create("River", plan);
            river->transform()->localPosition(PlanPoint(0.0f, 14.0f));
            Collider(river, PlanSize(44.0f, 6.0f, 0.6f), {0.0f, 0.0f, 0.0f});
            river->AddComponent<PlaceButton>()->place(place);
        }
    }

    Piece("map_halloween", "Pumpkins", PlanPoint(4.5f, -44.0f), plan)
        ->AddComponent<EventObject>()
        ->eventType(EventType::Halloween);
    Piece("map_christmas", "ChristmasTree", PlanPoint(-5.0f, -46.0f), plan)
        ->AddComponent<EventObject>()
        ->eventType(EventType::Christmas);

    // The city stays out of the house frames until the camera goes there.
    city->SetActive(false);
    map->city(city);
    return map;
}
