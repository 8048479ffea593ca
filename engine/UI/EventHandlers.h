// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Input/Touch.h"

namespace engine {

struct PointerEventData;

// The interfaces a component implements to receive pointer events from the EventSystem. An event goes
// to the first object, from the one hit up through its ancestors, that has a live component implementing
// the interface, and then to every such component on that object. Handlers may destroy objects (the
// engine frees them after the frame) and may change the UI.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    // Reaches the object that took the press, wherever the pointer is now.
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    // Only when the pointer is lifted over the same object it came down on.
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    // Once the pointer has moved the drag threshold from where it came down.
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // Every frame the dragging pointer moves. Implementing this is what makes an object draggable.
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    // After the drop, when the dragging pointer is lifted or cancelled.
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    // On the object under the pointer when a drag ends by lifting (not by a cancel).
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

class ITextEditHandler {
public:
    virtual ~ITextEditHandler() = default;
    // Typed text and editing keys, delivered to the selected object in the order they were typed.
    virtual void OnTextEdit(const TextEdit& edit) = 0;
};

} // namespace engine
