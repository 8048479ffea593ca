// SPDX-License-Identifier: MIT
#include "game/House/House.h"

#include "base/Log.h"
#include "engine/Data/EnumNames.h"
#include "engine/Navigation/NavMeshSurface.h"
#include "engine/Routine/Routines.h"
#include "engine/Routine/Waits.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "framework/Management/Audio/AudioManager.h"
#include "game/House/CameraController.h"
#include "game/House/Room.h"
#include "game/Management/DataManager.h"

namespace {

// Builds the rooms over several frames and then leads each change of room as a chain of callbacks.
// BuildRooms fills a local list, hands it over whole, bakes the navigation mesh and calls back.
// SetRoom moves the camera and grows the new room at once, sends the pet when the room is full
// size, and shrinks the old room when the pet arrives. Handles carry the rooms and the house
// through the waits, as either may be gone by then.
void PlayRoomSound(const std::shared_ptr<engine::AudioClip>& sound)
{
    if (sound) {
        Orvalis::AudioManager::instance()->PlaySfx(sound);
    }
}

} // namespace

engine::NavMeshSurface* House::navMeshSurface()
{
    // Looked up on first use and kept; an empty result is not remembered, so the next call looks
    // again.
    if (navigation.get() == nullptr) {
        navigation = gameObject()->GetComponent<engine::NavMeshSurface>();
    }
    return navigation.get();
}

Room* House::currentRoom() const
{
    return current.get();
}

std::vector<Room*> House::rooms() const
{
    std::vector<Room*> found;
    for (const engine::Handle<Room>& handle : built) {
        if (Room* room = handle.get()) {
            found.push_back(room);
        }
    }
    return found;
}

namespace {

// The build, a frame for each room so that no frame does all the cloning.
engine::Routine BuildRooms(House& house, engine::Template roomTemplate,
                           std::vector<engine::Handle<Room>>& built, House::Callback callback)
{
    // The template is a copy held by the routine, but house and built are references and must stay
    // valid across each wait.
    co_await engine::NextFrame{};
    std::vector<engine::Handle<Room>> made;
    const DataManager* data = DataManager::instance();
    if (data->rooms && roomTemplate.valid()) {
        for (const RoomData& record : data->rooms->values()) {
            engine::GameObject* object = engine::Object::Instantiate(roomTemplate, house.transform());
            object->transform()->position(record.position);
            object->SetActive(true);
            Room* room = object->GetComponent<Room>();
            if (room == nullptr) {
                engine::Log::Error("House: the room template \"{}\" has no Room", roomTemplate.name());
                // Every clone comes from the same template, so the rest would fail too. The steps
                // below still run, and the caller is still called back.
                break;
            }
            room->Setup(record);
            made.push_back(room);
            co_await engine::NextFrame{};
        }
    } else {
        engine::Log::Error("House: no rooms to build (catalogue loaded: {}, room template: {})",
                           data->rooms.has_value(), roomTemplate.valid());
    }
    // Handed over only when the loop is done. Until then rooms() returns an empty list on a first
    // build, and SetRoom finds no room.
    built = std::move(made);
    co_await engine::Seconds{0.2f};
    // Baked once, after the last room is placed, so that the one mesh can take in all of them.
    if (engine::NavMeshSurface* surface = house.navMeshSurface()) {
        engine::Status baked = surface->Build();
        if (!baked) {
            engine::Log::Error("House: the navigation mesh could not be built: {}", baked.error());
        }
    }
    co_await engine::NextFrame{};
    if (callback) {
        callback();
    }
}

} // namespace

void House::Setup(Callback callback)
{
    engine::Routines::Start(*this, BuildRooms(*this, roomTemplate, built, std::move(callback)));
}

void House::SetRoom(RoomType type, Callback callback)
{
    Room* next = nullptr;
    for (Room* room : rooms()) {
        if (room->data() != nullptr && room->data()->type == type) {
            next = room;
            break;
        }
    }
    if (next == nullptr) {
        engine::Log::Error("House: no room of type {} was built", engine::EnumName(type));
        // The caller still hears back, so a sequence waiting on the change can go on.
        if (callback) {
            callback();
        }
        return;
    }
    // Copied before current is overwritten. On the first call it is empty, so there is no old room
    // to hide.
    engine::Handle<Room> previous = current;
    current = next;
    // This overload also restores the default zoom.
    CameraController::instance()->Move(next->data()->position);
    PlayRoomSound(sound);
    engine::Handle<Room> shown(next);
    engine::Handle<House> self(this);
    next->Show([self, shown, previous, callback = std::move(callback)] {
        House* house = self.get();
        Room* room = shown.get();
        if (house == nullptr || room == nullptr) {
            return;
        }
        engine::Transform* spawn = room->spawnPoint();
        auto arrived = [self, shown, previous, callback] {
            House* still = self.get();
            Room* gone = previous.get();
            // Choosing the room already on show keeps it: only another room is hidden.
            if (still == nullptr || gone == nullptr || gone == shown.get()) {
                if (callback) {
                    callback();
                }
                return;
            }
            PlayRoomSound(still->sound);
            // The callback goes with Hide, so the caller hears only after the old room has shrunk
            // away, not at the pet's arrival.
            gone->Hide(callback);
        };
        if (house->movePet && spawn != nullptr) {
            // The facing is the spawn point's yaw, which Room::Setup turns to 180 degrees.
            house->movePet(spawn->position(), spawn->eulerAngles().y, arrived);
        } else {
            arrived();
        }
    });
}
