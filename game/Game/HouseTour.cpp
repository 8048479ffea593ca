// SPDX-License-Identifier: MIT
#include "game/Game/HouseTour.h"

#include "engine/Scene/GameObject.h"
#include "game/Data/RoomData.h"
#include "game/Data/SlotData.h"
#include "game/House/House.h"
#include "game/House/Room.h"
#include "game/House/Slot.h"
#include "game/House/Surface.h"
#include "game/Map/Map.h"
#include "game/Map/Place.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Tutorial/TutorialObject.h"

#include <cctype>
#include <string>

namespace {

// A target the tour does not name gets no marker, so it never lights up or reports.
void Mark(engine::GameObject* object, const std::string& targetName)
{
    // The step comes back empty for a name the tour does not use, and the check below then leaves
    // the object untouched.
    const std::string step = TutorialManager::instance()->TargetStep(targetName);
    if (object == nullptr || step.empty()) {
        return;
    }
    // Reuses a marker the object already has, so marking it again sets that one up anew instead of
    // adding a second.
    TutorialObject* marker = object->GetComponent<TutorialObject>();
    if (marker == nullptr) {
        marker = object->AddComponent<TutorialObject>();
    }
    marker->Setup(step, TutorialObject::Type::World);
}

std::string Lowercase(std::string text)
{
    for (char& c : text) {
        // The cast matters: a plain char may be negative, and tolower is undefined for negative
        // values other than EOF.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

} // namespace

void HouseTour::Join(House& house, Map* map)
{
    for (Room* room : house.rooms()) {
        if (room->data() == nullptr) {
            continue;
        }
        for (Slot* slot : room->slots()) {
            if (slot->data() != nullptr) {
                Mark(slot->gameObject(), slot->data()->name);
            }
        }
        // The floor's target is built from its room's data, so a room named room_kitchen gives
        // room_kitchen.floor.
        if (Surface* floor = room->floor()) {
            Mark(floor->gameObject(), room->data()->name + ".floor");
        }
    }
    if (map == nullptr) {
        return;
    }
    // Here the target is put together from the kind of place: the supermarket becomes
    // place_supermarket, the others take their minigame's name in lowercase.
    for (Place* place : map->gameObject()->GetComponentsInChildren<Place>(true)) {
        Mark(place->gameObject(),
             "place_" + Lowercase(place->isSupermarket() ? "Supermarket" : MinigameName(place->minigame())));
    }
}
