// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Base/Singleton.h"
#include "game/Data/EventAsset.h"
#include "game/Data/EventType.h"

#include <optional>
#include <vector>

// Which seasonal event is in force for this run, chosen once from the definitions the house scene
// gives it; the decorations, the event screen and the gift box read the answer.
class EventManager : public Orvalis::Singleton<EventManager> {
public:
    // Given by the scene as it creates the manager: the choice is made here, at once, so every reader
    // that runs later in the same build or frame already sees it. The definitions are not kept. Only
    // the first call chooses; the event stands for the rest of the run.
    void eventAssets(const std::vector<EventAsset>& definitions);

    EventType eventType() const { return _eventType; }
    // Null while no event is in force.
    const EventAsset* eventAsset() const { return _eventAsset ? &*_eventAsset : nullptr; }

private:
    bool chosen = false;
    EventType _eventType = EventType::None;
    std::optional<EventAsset> _eventAsset;
};
