// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/EventTrigger.h"

namespace Orvalis {

// A component that hears pointer events through an EventTrigger on its object (added when the object
// has none). Subclasses add the kinds they need; the entries they add are theirs to remove.
class EventableObject : public engine::Component {
public:
    engine::EventTrigger* eventTrigger();

protected:
    // Forwards one kind of pointer event to action. Returns the entry's id (0 for an empty action).
    engine::ListenerId AddTrigger(engine::EventTriggerType eventTriggerType,
                                  engine::EventTrigger::Action action);
    // Removes an entry this component added; nothing once the trigger is gone.
    void RemoveTrigger(engine::ListenerId entryId);

private:
    engine::Handle<engine::EventTrigger> trigger;
};

} // namespace Orvalis
