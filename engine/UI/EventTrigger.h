// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/UI/EventHandlers.h"
#include "engine/UI/UIEvent.h"

#include <functional>
#include <vector>

namespace engine {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag, Drop };

// Forwards pointer events of chosen kinds to actions, for code that wires events to an object without
// a component class of its own. Entries run in the order added; an entry removed while an event is
// delivered is not called after its removal.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
public:
    using Action = std::function<void(PointerEventData&)>;

    // Appends an entry; an empty action is refused (id 0).
    ListenerId AddEntry(EventTriggerType type, Action action);
    bool RemoveEntry(ListenerId entryId);
    int entryCount() const { return static_cast<int>(entries.size()); }

    void OnPointerDown(PointerEventData& eventData) override
    {
        Run(EventTriggerType::PointerDown, eventData);
    }
    void OnPointerUp(PointerEventData& eventData) override { Run(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override
    {
        Run(EventTriggerType::PointerClick, eventData);
    }
    void OnBeginDrag(PointerEventData& eventData) override { Run(EventTriggerType::BeginDrag, eventData); }
    void OnDrag(PointerEventData& eventData) override { Run(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Run(EventTriggerType::EndDrag, eventData); }
    void OnDrop(PointerEventData& eventData) override { Run(EventTriggerType::Drop, eventData); }

private:
    struct Entry {
        ListenerId id = 0;
        EventTriggerType type = EventTriggerType::PointerClick;
        Action action;
    };

    void Run(EventTriggerType type, PointerEventData& eventData);

    std::vector<Entry> entries;
    ListenerId lastId = 0;
};

} // namespace engine
