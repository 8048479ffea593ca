// SPDX-License-Identifier: MIT
#include "engine/UI/EventTrigger.h"

#include <algorithm>

namespace engine {

// Keeps actions under rising ids and runs those that match an event's kind.
ListenerId EventTrigger::AddEntry(EventTriggerType type, Action action)
{
    if (!action) {
        return 0;
    }
    entries.push_back({++lastId, type, std::move(action)});
    return lastId;
}

bool EventTrigger::RemoveEntry(ListenerId entryId)
{
    return std::erase_if(entries, [entryId](const Entry& entry) { return entry.id == entryId; }) > 0;
}

void EventTrigger::Run(EventTriggerType type, PointerEventData& eventData)
{
    // Actions may add or remove entries while they run, so the loop walks a copy. An entry added
    // now waits for the next event, and the id search in the live list skips one already removed.
    std::vector<Entry> snapshot = entries;
    for (const Entry& entry : snapshot) {
        bool present =
            std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == entry.id; });
        if (entry.type == type && present) {
            entry.action(eventData);
        }
    }
}

} // namespace engine
