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
    // Set by the scene before the first frame; emptied once the choice is made.
    std::vector<EventAsset> eventAssets;

    EventType eventType() const { return _eventType; }
    // Null while no event is in force.
    const EventAsset* eventAsset() const { return _eventAsset ? &*_eventAsset : nullptr; }

protected:
    void Start() override;

private:
    EventType _eventType = EventType::None;
    std::optional<EventAsset> _eventAsset;
};
