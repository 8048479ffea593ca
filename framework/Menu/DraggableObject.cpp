// SPDX-License-Identifier: MIT
#include "framework/Menu/DraggableObject.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "framework/Menu/DroppableObject.h"

namespace Orvalis {

// Runs a drag from pickup to drop. Enabling finds the canvas and the home slot and registers the
// three drag handlers; disabling removes them. During a drag the item hangs under the canvas while
// its slot handle still remembers home, so any failed drop can return there. A successful drop
// changes the slot, then settles the slot left behind.
void DraggableObject::OnEnable()
{
    engine::GameObject* parent =
        transform()->parent() != nullptr ? transform()->parent()->gameObject() : nullptr;
    // The search starts at the parent, so a canvas on the item itself is not picked.
    engine::Canvas* canvas = parent != nullptr ? parent->GetComponentInParent<engine::Canvas>() : nullptr;
    canvasRect = canvas != nullptr ? dynamic_cast<engine::RectTransform*>(canvas->transform()) : nullptr;
    ownRect = dynamic_cast<engine::RectTransform*>(transform());

    entries.push_back(AddTrigger(engine::EventTriggerType::BeginDrag,
                                 [this](engine::PointerEventData& data) { OnBeginDrag(data); }));
    entries.push_back(
        AddTrigger(engine::EventTriggerType::Drag, [this](engine::PointerEventData& data) { OnDrag(data); }));
    entries.push_back(AddTrigger(engine::EventTriggerType::EndDrag,
                                 [this](engine::PointerEventData& data) { OnEndDrag(data); }));

    slot = gameObject()->GetComponentInParent<DroppableObject>(true);
}

void DraggableObject::OnDisable()
{
    for (engine::ListenerId entry : entries) {
        RemoveTrigger(entry);
    }
    entries.clear();
    dragging = false;
}

bool DraggableObject::OnBeginDrag(engine::PointerEventData& pointerEventData)
{
    (void)pointerEventData;
    if (!slot) {
        return false;
    }
    dragging = true;
    if (canvasRect) {
        transform()->SetParent(canvasRect.get(), true);
        // The last sibling is drawn on top, which keeps the dragged item above the other children
        // of the canvas.
        transform()->SetAsLastSibling();
    }
    return true;
}

bool DraggableObject::OnDrag(engine::PointerEventData& pointerEventData)
{
    if (!slot) {
        return false;
    }
    if (dragging) {
        // The pointer position is used directly as the world position, without conversion.
        transform()->position(
            engine::Vector3{pointerEventData.position.x, pointerEventData.position.y, 0.0f});
    }
    return true;
}

bool DraggableObject::OnEndDrag(engine::PointerEventData& pointerEventData)
{
    if (!slot) {
        return false;
    }
    dragging = false;
    // Both the old slot and the target's occupant must be read before the move, which overwrites
    // them.
    engine::Handle<DroppableObject> oldSlot = slot;
    for (const engine::RaycastResult& hit : engine::EventSystem::RaycastAll(pointerEventData.position)) {
        engine::GameObject* object = hit.gameObject.get();
        DroppableObject* target = object != nullptr ? object->GetComponent<DroppableObject>() : nullptr;
        // The hits can include the dragged item itself and plain graphics; these are skipped, as
        // is a slot that refuses the item, and the search goes on beneath them.
        if (target == nullptr) {
            continue;
        }
        engine::Handle<DraggableObject> occupant = target->draggableObject();
        if (!SetDroppableObject(target)) {
            continue;
        }
        // If A leaves slot 1 for slot 2 holding B, slot 2 now has A and B moves into slot 1. If
        // slot 2 was empty, slot 1 is emptied instead.
        if (occupant && occupant.get() != this) {
            occupant->SetDroppableObject(oldSlot.get());
        } else if (oldSlot) {
            oldSlot->draggableObject(nullptr);
        }
        return true;
    }
    ResetPosition();
    return false;
}

bool DraggableObject::SetDroppableObject(DroppableObject* newDroppableObject)
{
    if (newDroppableObject == nullptr || newDroppableObject == slot.get() ||
        newDroppableObject->type() != itemType) {
        return false;
    }
    // The slot is set first because ResetPosition reads it, and because listeners to the slot's
    // event then already see the item in its new place.
    slot = newDroppableObject;
    newDroppableObject->draggableObject(this);
    ResetPosition();
    onUpdated.Raise(*this);
    return true;
}

void DraggableObject::ResetPosition()
{
    DroppableObject* home = slot.get();
    if (home == nullptr) {
        return;
    }
    transform()->SetParent(home->transform(), true);
    transform()->position(home->transform()->position());
}

} // namespace Orvalis
