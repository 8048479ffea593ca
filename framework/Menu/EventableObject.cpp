// SPDX-License-Identifier: MIT
#include "framework/Menu/EventableObject.h"

#include "engine/Scene/GameObject.h"

namespace Orvalis {

// Finds or adds the object's event trigger on first use and keeps a handle to it, looking again if
// that trigger has been destroyed. Adding an entry goes through this lookup, while removing one
// uses only the kept handle.
engine::EventTrigger* EventableObject::eventTrigger()
{
    if (!trigger) {
        engine::EventTrigger* found = gameObject()->GetComponent<engine::EventTrigger>();
        trigger = found != nullptr ? found : gameObject()->AddComponent<engine::EventTrigger>();
    }
    return trigger.get();
}

engine::ListenerId EventableObject::AddTrigger(engine::EventTriggerType eventTriggerType,
                                               engine::EventTrigger::Action action)
{
    // Returning early also avoids adding a trigger that would have no entry.
    if (!action) {
        return 0;
    }
    return eventTrigger()->AddEntry(eventTriggerType, std::move(action));
}

void EventableObject::RemoveTrigger(engine::ListenerId entryId)
{
    // Calling eventTrigger() here could add a fresh trigger just to remove an entry from it.
    if (engine::EventTrigger* kept = trigger.get()) {
        kept->RemoveEntry(entryId);
    }
}

} // namespace Orvalis
