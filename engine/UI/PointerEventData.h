// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Handle.h"

namespace engine {

class GameObject;
class Graphic;

// One hit of a UI ray cast.
struct RaycastResult {
    Handle<GameObject> gameObject;
    Handle<Graphic> graphic;
    Vector2 screenPosition{0.0f, 0.0f};
    // The root canvas's sorting order; hits come topmost first.
    int sortingOrder = 0;
};

// What a handler learns about the pointer that reached it. Positions are screen pixels, origin
// bottom-left, y up.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0.0f, 0.0f};
    // Movement since the previous event of this pointer.
    Vector2 delta{0.0f, 0.0f};
    Vector2 pressPosition{0.0f, 0.0f};
    // Under the pointer now, and where it came down.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object that took the press (down or click handler) and the one being dragged.
    Handle<GameObject> pointerPress;
    Handle<GameObject> pointerDrag;
    bool dragging = false;
    // Cleared when a drag begins on another object than the press, so a list scrolled from a button
    // does not click it.
    bool eligibleForClick = true;
};

} // namespace engine
