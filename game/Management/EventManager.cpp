// SPDX-License-Identifier: MIT
#include "game/Management/EventManager.h"

#include "engine/Platform/LocalClock.h"

void EventManager::Start()
{
    // One reading of the clock for every definition, so two adjacent windows cannot both miss a
    // midnight that passes during the loop. The choice stands for the rest of the run.
    const engine::DateTime now = engine::LocalClock::Now();
    for (const EventAsset& definition : eventAssets) {
        if (definition.IsEvent(now)) {
            _eventAsset = definition;
            _eventType = definition.eventType;
            break;
        }
    }
    eventAssets.clear();
    eventAssets.shrink_to_fit();
}
