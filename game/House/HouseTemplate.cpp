// SPDX-License-Identifier: MIT
#include "game/House/HouseTemplate.h"

#include "base/Log.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Data/EnumNames.h"
#include "engine/Model/Model.h"
#include "engine/Navigation/NavMeshSource.h"
#include "engine/Navigation/NavMeshSurface.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Light.h"
#include "engine/Render/LightRig.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/Transform.h"
#include "game/House/CameraController.h"
#include "game/House/Furniture.h"
#include "game/House/House.h"
#include "game/House/Room.h"
#include "game/House/Slot.h"
#include "game/House/Surface.h"

#include <array>
#include <cmath>
#include <string>

namespace {

// Builds the house in code: templates for a slot and a room, the house object with its navigation
// settings, and the camera rig. The room template holds every wall variant for both sides,
// switched off, and Room::Setup later turns on the pair its record names. Build makes no room
// itself; House::Setup clones them from the template handed over here. Room sides, wall places and
// the camera's angle all rest on the constants in HouseTemplate, so they change together. A wall
// type left out of this list could not be shown by any room.
constexpr std::array wallTypes{
    RoomWallType::Door_Center,   RoomWallType::Door_Left,   RoomWallType::Door_Right,  RoomWallType::Solid,
    RoomWallType::Window_Center, RoomWallType::Window_Left, RoomWallType::Window_Right};
constexpr float wallHeight = 4.5f;
constexpr float wallThickness = 0.3f;

// A unit vector from the two angles, with yaw 0 looking along +z and a positive pitch looking
// down. For pitch 30 and yaw 45 it is about (0.61, -0.5, 0.61).
engine::Vector3 ViewDirection()
{
    const float pitch = glm::radians(HouseTemplate::pitch);
    const float yaw = glm::radians(HouseTemplate::yaw);
    return {std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

// The model hangs under a named object of its own, so colliders and surfaces are added to that
// object and not to the model's root.
engine::GameObject* Shell(const std::string& model, const std::string& name, engine::Transform* parent)
{
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    engine::Model::Load("Models/Room/" + model + ".glb")->Instantiate(object->transform());
    return object;
}

// One wall variant: the inner face towards the room, the collider over its whole face.
Room::RoomWall Wall(RoomWallType type, bool left, engine::Transform* parent)
{
    // The type's enum name forms part of the model's file name too: "Solid" gives the object
    // "LeftWall_Solid" and the file "Models/Room/room_wall_Solid.glb". Renaming a type therefore
    // changes the file looked for.
    const std::string name =
        std::string(left ? "LeftWall_" : "RightWall_") + std::string(engine::EnumName(type));
    engine::GameObject* object = Shell("room_wall_" + std::string(engine::EnumName(type)), name, parent);
    const float half = HouseTemplate::halfSize;
    // The left wall closes the far side along x, the right wall the far side along z, as the camera
    // looks from the near corner.
    object->transform()->localPosition(left ? engine::Vector3(0.0f, 0.0f, half)
                                            : engine::Vector3(half, 0.0f, 0.0f));
    // Turns each wall's local +z towards the room: 180 degrees faces -z on the left, 270 degrees
    // faces -x on the right.
    object->transform()->localEulerAngles({0.0f, left ? 180.0f : 270.0f, 0.0f});
    auto* collider = object->AddComponent<engine::BoxCollider>();
    collider->size({2.0f * half, wallHeight, wallThickness});
    // Shifted by half the thickness along local -z, the box lies outside the room with its inner
    // face on the edge: for the left wall it covers z from 5.0 to 5.3.
    collider->center({0.0f, wallHeight / 2.0f, -wallThickness / 2.0f});
    auto* surface = object->AddComponent<Surface>();
    surface->type(SurfaceType::Wall);
    // Both sides start with all variants off, because they stand in the same place and only one
    // may show.
    object->SetActive(false);
    return Room::RoomWall{type, surface};
}

engine::GameObject* BuildSlot(engine::Transform* parent)
{
    engine::GameObject* object = engine::GameObject::Create("Slot", parent);
    object->AddComponent<engine::BoxCollider>();
    object->AddComponent<Slot>();
    engine::GameObject::Create("WalkingPoint", object->transform());
    engine::GameObject::Create("JumpingPoint", object->transform());
    engine::GameObject* piece = engine::GameObject::Create("Furniture", object->transform());
    piece->AddComponent<Furniture>();
    // Furniture looks this child up by name and places it from the piece's record.
    engine::GameObject::Create("Point", piece->transform());
    return object;
}

engine::GameObject* BuildRoom(engine::Transform* parent)
{
    engine::GameObject* object = engine::GameObject::Create("Room", parent);
    auto* room = object->AddComponent<Room>();
    Room::Parts parts;
    parts.spawnPoint = engine::GameObject::Create("SpawnPoint", object->transform())->transform();
    // The light is built with the camera's view direction. Its object is the lamp that the room
    // switches with its transitions.
    engine::Light* key = engine::LightRig::Build(ViewDirection(), object->transform());
    key->gameObject()->name("Lamp");
    parts.lamp = key->gameObject();

    engine::GameObject* floor = Shell("room_floor", "Floor", object->transform());
    auto* floorCollider = floor->AddComponent<engine::BoxCollider>();
    const float side = 2.0f * HouseTemplate::halfSize;
    floorCollider->size({side, 0.3f, side});
    // Half the thickness down, so the top of the box is at height 0, where the pet walks.
    floorCollider->center({0.0f, -0.15f, 0.0f});
    // In this shell the floor alone is given a source for the navigation mesh; the walls get none.
    floor->AddComponent<engine::NavMeshSource>();
    parts.floor = floor->AddComponent<Surface>();
    parts.floor->type(SurfaceType::Floor);

    engine::Transform* walls = engine::GameObject::Create("Walls", object->transform())->transform();
    for (RoomWallType type : wallTypes) {
        parts.leftWalls.push_back(Wall(type, true, walls));
        parts.rightWalls.push_back(Wall(type, false, walls));
    }
    parts.slotParent = engine::GameObject::Create("Slots", object->transform())->transform();
    // Found by name, so "Slot" must be registered before this factory runs.
    parts.slotReference = engine::Template::Find("Slot");
    room->parts(parts);
    return object;
}

} // namespace

House* HouseTemplate::Build(engine::Transform* parent)
{
    // Registered ahead of "Room", whose factory looks it up.
    engine::Template::Register("Slot", BuildSlot);
    engine::Template roomTemplate = engine::Template::Register("Room", BuildRoom);

    engine::GameObject* object = engine::GameObject::Create("House", parent);
    engine::NavMeshBuildSettings settings;
    // Measured for the pet as the house shows it (petScale).
    settings.agentRadius = 0.3f * petScale;
    // The pet model is one unit tall, so its height in the house equals the scale: 2.0, with a
    // radius of 0.6.
    settings.agentHeight = petScale;
    settings.agentClimb = 0.3f;
    object->AddComponent<engine::NavMeshSurface>()->buildSettings(settings);
    auto* house = object->AddComponent<House>();
    house->roomReference(roomTemplate);
    // A missing sound is not fatal: the house keeps a null clip and skips playing it.
    if (engine::Result<std::shared_ptr<engine::AudioClip>> sound =
            engine::AudioClip::Load("Audio/House/roomAudio.ogg")) {
        house->roomAudio(std::move(sound).value());
    } else {
        engine::Log::Warning("HouseTemplate: no room sound: {}", sound.error());
    }

    engine::GameObject* rig = engine::GameObject::Create("CameraRig", parent);
    engine::GameObject* view = engine::GameObject::Create("Camera", rig->transform());
    const engine::Vector3 direction = ViewDirection();
    // Steps back 60 units along the view from the aim point, to about (-36.7, 32.5, -36.7). An
    // orthographic view does not scale with distance; 60 only has to keep the room between the
    // clip planes at 1 and 150.
    view->transform()->localPosition(engine::Vector3(0.0f, aimHeight, 0.0f) - direction * 60.0f);
    view->transform()->localEulerAngles({pitch, yaw, 0.0f});
    auto* camera = view->AddComponent<engine::Camera>();
    camera->nearClipPlane(1.0f);
    camera->farClipPlane(150.0f);
    camera->backgroundColor({0.27f, 0.62f, 0.66f, 1.0f});
    // The controller sits on the rig, not on the camera, so moves carry the camera along and keep
    // this offset and angle.
    rig->AddComponent<CameraController>()->Setup(camera, defaultZoom, transitionTime);
    return house;
}
