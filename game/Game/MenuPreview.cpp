// SPDX-License-Identifier: MIT
#include "game/Game/MenuPreview.h"

#include "base/Log.h"
#include "engine/App/Application.h"
#include "engine/App/FramePhase.h"
#include "framework/Menu/MessageMenu.h"
#include "game/ApplicationInitializer.h"
#include "game/Data/RoomData.h"
#include "game/Data/SlotData.h"
#include "game/House/House.h"
#include "game/House/Room.h"
#include "game/House/Slot.h"
#include "game/House/Surface.h"
#include "game/Menu/BathMenu.h"
#include "game/Menu/ComplementMenu.h"
#include "game/Menu/EventMenu.h"
#include "game/Menu/FridgeMenu.h"
#include "game/Menu/GameMenu.h"
#include "game/Menu/PlayerMenu.h"
#include "game/Menu/SkinMenu.h"
#include "game/Menu/SlotMenu.h"
#include "game/Menu/SupermarketMenu.h"
#include "game/Menu/SurfaceMenu.h"

#include <functional>
#include <map>

namespace {

// Turns a text such as "fridge" or "slot:slot_home_tv" into an opened screen. IsKnown checks the
// form of the text without needing a house; OpenAfterStartup then polls once a frame until
// HouseReady holds and hands the text to Open. Open tries the fixed screens first, then the two
// prefixes, whose remainder is looked up by name in the built house. Both sides share the same
// table and prefixes, so what is accepted and what is opened stay in step.
constexpr std::string_view slotPrefix = "slot:";
constexpr std::string_view surfacePrefix = "surface:";

// The house is ready once its set-up has shown the living room, with the status display's input on
// (the end of its fade). The dialog the set-up ends with (the tour's offer) must have been answered
// first, or what opens would start the tour's step for it before the player has said whether they
// want the tour.
bool HouseReady()
{
    GameMenu* display = GameMenu::instance();
    Orvalis::MessageMenu* dialog = Orvalis::MessageMenu::instance();
    // The seasonal event's announcement comes before that dialog.
    EventMenu* announcement = EventMenu::instance();
    // A missing dialog or announcement counts as closed, but a missing status display means the
    // house is not ready.
    return ApplicationInitializer::houseShown() && display != nullptr && display->isOpen() &&
           display->canvasGroup()->interactable() && (dialog == nullptr || !dialog->isOpen()) &&
           (announcement == nullptr || !announcement->isOpen());
}

// Built on the first call and shared from then on. The entries look their menu up only when run,
// so IsKnown can read the table before any menu exists.
const std::map<std::string, std::function<void()>, std::less<>>& Screens()
{
    static const std::map<std::string, std::function<void()>, std::less<>> screens{
        {"fridge", [] { FridgeMenu::instance()->Open(); }},
        {"bath", [] { BathMenu::instance()->Open(); }},
        {"complements", [] { ComplementMenu::instance()->Open(); }},
        {"skins", [] { SkinMenu::instance()->Open(); }},
        {"music", [] { PlayerMenu::instance()->Open(); }},
        {"supermarket", [] { SupermarketMenu::instance()->Open(); }},
    };
    return screens;
}

Room* RoomNamed(std::string_view name)
{
    House* house = House::instance();
    // Without a house the loop runs over an empty list, and the search ends in null.
    for (Room* room : house != nullptr ? house->rooms() : std::vector<Room*>{}) {
        if (room->data() != nullptr && room->data()->name == name) {
            return room;
        }
    }
    return nullptr;
}

// Searches the slots of all rooms and returns the first match, so a name used twice would reach
// only the earlier slot.
Slot* SlotNamed(std::string_view name)
{
    House* house = House::instance();
    for (Room* room : house != nullptr ? house->rooms() : std::vector<Room*>{}) {
        for (Slot* slot : room->slots()) {
            if (slot->data() != nullptr && slot->data()->name == name) {
                return slot;
            }
        }
    }
    return nullptr;
}

// The surface that "ROOM:wall" or "ROOM:floor" names, or null.
Surface* SurfaceNamed(std::string_view name)
{
    // Splits at the last colon: "room_kitchen:wall" gives the room room_kitchen and the side wall.
    const std::size_t colon = name.rfind(':');
    if (colon == std::string_view::npos) {
        return nullptr;
    }
    Room* room = RoomNamed(name.substr(0, colon));
    const std::string_view side = name.substr(colon + 1);
    if (room == nullptr) {
        return nullptr;
    }
    // "wall" stands for the room's left wall; another side name gives null, which Open reports as
    // an unknown surface.
    return side == "floor" ? room->floor() : side == "wall" ? room->leftWall() : nullptr;
}

void Open(const std::string& what)
{
    if (auto found = Screens().find(what); found != Screens().end()) {
        found->second();
    } else if (what.starts_with(slotPrefix)) {
        if (Slot* slot = SlotNamed(std::string_view(what).substr(slotPrefix.size()))) {
            SlotMenu::instance()->Open(slot, {});
        } else {
            engine::Log::Error("MenuPreview: the house has no slot \"{}\"", what.substr(slotPrefix.size()));
        }
    } else if (what.starts_with(surfacePrefix)) {
        if (Surface* surface = SurfaceNamed(std::string_view(what).substr(surfacePrefix.size()))) {
            surface->Interact({});
        } else {
            engine::Log::Error("MenuPreview: the house has no surface \"{}\"",
                               what.substr(surfacePrefix.size()));
        }
    }
}

} // namespace

// Passing this does not promise that the slot or room exists: "slot:" alone is refused, but any
// name after it is accepted, and a wrong one shows up only as Open's error in the log.
bool MenuPreview::IsKnown(const std::string& what)
{
    if (Screens().contains(what)) {
        return true;
    }
    if (what.starts_with(slotPrefix)) {
        return what.size() > slotPrefix.size();
    }
    if (what.starts_with(surfacePrefix)) {
        return what.ends_with(":wall") || what.ends_with(":floor");
    }
    return false;
}

engine::Subscription MenuPreview::OpenAfterStartup(std::string what)
{
    return engine::Application::AddPhaseHook(engine::FramePhase::LateUpdate,
                                             [what = std::move(what), opened = false]() mutable {
                                                 if (opened || !HouseReady()) {
                                                     return;
                                                 }
                                                 // Set before opening, so there is a single attempt:
                                                 // a name that is not found is logged once, not in
                                                 // every later frame.
                                                 opened = true;
                                                 Open(what);
                                             });
}
