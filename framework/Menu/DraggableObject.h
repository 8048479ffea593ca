// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Event.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/PointerEventData.h"
#include "engine/UI/RectTransform.h"
#include "framework/Menu/EventableObject.h"

#include <string>
#include <vector>

namespace Orvalis {

class DroppableObject;

// An interface item that the player drags between slots (DroppableObject) of its type. Its starting
// slot is the nearest one on itself or above it. While dragged it hangs under its canvas, drawn above
// the rest; a drop on a slot of its type moves it there (swapping with the slot's occupant), any other
// drop snaps it back. An item without a slot ignores drags.
class DraggableObject : public EventableObject {
public:
    const std::string& type() const { return itemType; }
    void type(std::string value) { itemType = std::move(value); }
    engine::RectTransform* canvasRectTransform() const { return canvasRect.get(); }
    engine::RectTransform* rectTransform() const { return ownRect.get(); }
    DroppableObject* droppableObject() const { return slot.get(); }
    bool isDragging() const { return dragging; }

    // Moves the item into newDroppableObject when it is another slot of the same type; the old slot
    // is left as it was (the end of a drag clears or refills it).
    virtual bool SetDroppableObject(DroppableObject* newDroppableObject);

    // Raised after the item has moved into a new slot.
    engine::Event<DraggableObject&> onUpdated;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual bool OnBeginDrag(engine::PointerEventData& pointerEventData);
    virtual bool OnDrag(engine::PointerEventData& pointerEventData);
    virtual bool OnEndDrag(engine::PointerEventData& pointerEventData);
    // Back under the slot, at the slot's place.
    virtual void ResetPosition();

private:
    std::string itemType;
    engine::Handle<engine::RectTransform> canvasRect;
    engine::Handle<engine::RectTransform> ownRect;
    engine::Handle<DroppableObject> slot;
    bool dragging = false;
    // The trigger entries of this enabling, removed when disabled so that a re-enabled item handles
    // each event once.
    std::vector<engine::ListenerId> entries;
};

} // namespace Orvalis
