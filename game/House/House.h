// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Template.h"
#include "framework/Base/Singleton.h"
#include "game/Data/RoomType.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class NavMeshSurface;
} // namespace engine

class Room;

// The pet's house: builds one room per room record at start-up, one room a frame, bakes one navigation
// mesh over all of them, and shows one room at a time with a short scale transition while the pet runs
// to the new room's spawn point.
class House : public Orvalis::Singleton<House> {
public:
    using Callback = std::function<void()>;
    // Sends the pet running to a world position and facing, calling back once it stands there. The
    // scene gives the pet's move; without one the pet counts as arrived at once.
    using PetMove = std::function<void(engine::Vector3 position, float facing, Callback arrived)>;

    void roomReference(engine::Template value) { roomTemplate = std::move(value); }
    void roomAudio(std::shared_ptr<engine::AudioClip> value) { sound = std::move(value); }
    void petMove(PetMove value) { movePet = std::move(value); }

    // Builds every room and the navigation mesh, then calls back.
    void Setup(Callback callback);
    // Shows the room of that type and sends the pet to it; calls back when the pet is there. A type with
    // no room logs a line and calls back with nothing changed.
    void SetRoom(RoomType type, Callback callback = {});

    std::vector<Room*> rooms() const;
    Room* currentRoom() const;
    engine::NavMeshSurface* navMeshSurface();

private:
    const engine::Template& roomReference() const { return roomTemplate; }

    engine::Template roomTemplate;
    std::shared_ptr<engine::AudioClip> sound;
    PetMove movePet;
    std::vector<engine::Handle<Room>> built;
    engine::Handle<Room> current;
    engine::Handle<engine::NavMeshSurface> navigation;
};
