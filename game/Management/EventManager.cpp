// SPDX-License-Identifier: MIT
#include "game/Management/EventManager.h"

#include "base/Log.h"
#include "engine/Platform/LocalClock.h"

void EventManager::eventAssets(const std::vector<EventAsset>& definitions)
{
    if (chosen) {
        engine::Log::Warning(
            "EventManager: the seasonal event was chosen already; later definitions are ignored");
        return;
    }
    chosen = true;
    // One reading of the clock for every definition, so two adjacent windows cannot both miss a
    // midnight that passes during the loop.
    const engine::DateTime now = engine::LocalClock::Now();
    for (const EventAsset& definition : definitions) {
        if (definition.IsEvent(now)) {
            _eventAsset = definition;
            _eventType = definition.eventType;
            return;
        }
    }
}
