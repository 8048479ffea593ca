// SPDX-License-Identifier: MIT
#include "game/Game/HouseTour.h"

#include "base/Log.h"
#include "engine/Scene/GameObject.h"
#include "game/Data/RoomData.h"
#include "game/Data/SlotData.h"
#include "game/Game/HouseSwipes.h"
#include "game/Game/RoomSwipe.h"
#include "game/House/House.h"
#include "game/House/Room.h"
#include "game/House/Slot.h"
#include "game/House/Surface.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Tutorial/TutorialMenu.h"
#include "game/Tutorial/TutorialObject.h"
#include "game/Tutorial/TutorialTouchScreen.h"

#include <memory>
#include <string>

namespace {

// A target the tour does not name gets no marker, so it never lights up or reports.
void Mark(engine::GameObject* object, const std::string& targetName)
{
    const std::string step = TutorialManager::instance()->TargetStep(targetName);
    if (object == nullptr || step.empty()) {
        return;
    }
    TutorialObject* marker = object->GetComponent<TutorialObject>();
    if (marker == nullptr) {
        marker = object->AddComponent<TutorialObject>();
    }
    marker->Setup(step, TutorialObject::Type::World);
}

// A swipe step whose swipe leads nowhere from the room on show (out to the city, which the house does
// not have yet) could never end, and the tour holds back every other swipe: the player would be stuck
// for the rest of the launch. The tour ends instead, and its overlay with it.
void EndTourAtDeadEnd(engine::Vector2 direction)
{
    TutorialManager* tour = TutorialManager::instance();
    const TutorialData* step = tour->currentTutorial();
    engine::Log::Info(
        "HouseTour: the swipe of step {} leads nowhere from this room ({}, {}); the tour ends here",
        step != nullptr ? step->name : std::string("?"), direction.x, direction.y);
    tour->CompleteTutorial();
    if (TutorialMenu* menu = TutorialMenu::instance()) {
        menu->Close();
    }
}

} // namespace

void HouseTour::Join(House& house)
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
        if (Surface* floor = room->floor()) {
            Mark(floor->gameObject(), room->data()->name + ".floor");
        }
    }
    HouseSwipes* free = house.gameObject()->GetComponent<HouseSwipes>();
    if (free == nullptr) {
        free = house.gameObject()->AddComponent<HouseSwipes>();
        free->house(house);
    }
    TutorialMenu* menu = TutorialMenu::instance();
    if (menu == nullptr || menu->touchScreen() == nullptr) {
        return;
    }
    menu->touchScreen()->dragSink([swipe = free->roomSwipe()](engine::Vector2 direction) {
        if (swipe->Apply(direction)) {
            return true;
        }
        if (swipe->LeadsNowhere(direction)) {
            EndTourAtDeadEnd(direction);
        }
        return false;
    });
}
