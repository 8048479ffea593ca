// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/UI/PointerEventData.h"

#include <vector>

namespace engine {

class GameObject;

// Turns this frame's touches into UI events: ray casts each pointer against the screen canvases, topmost
// first, and sends pointer down, up and click, begin-drag, drag, end-drag and drop to the handler
// interfaces of EventHandlers.h; keeps the selected object and hands it the typed text. One per process,
// main thread only. Process runs once per frame in the input phase, after Input::Update.
class EventSystem {
public:
    static constexpr float defaultDragThreshold = 10.0f;

    // Joins the application's input phase: each frame it reports the window's pixel size to Screen,
    // feeds the window's SDL events to Input, then runs Input::Update and Process. The window's events
    // are followed from the first frame after the window opens. Calling it again does nothing.
    static void Install();
    static void Uninstall();

    static void Process();

    // Every graphic hit at a screen point, topmost first: root canvases by descending sorting order
    // (later created first among equals), then within a canvas the last drawn first. Graphics that are
    // not ray targets, that lie outside their clip, or under a group that lets rays through, are skipped.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

    // Whether the pointer (finger 0, or the mouse even when not pressed) is over a UI ray target.
    static bool IsPointerOverUI();
    // The same for one finger that is down now.
    static bool IsPointerOverUI(int fingerId);

    static GameObject* selected();
    // Deselects the old object and selects the new one (null clears); nothing when it is the same.
    static void SetSelected(GameObject* object);

    // Pixels a pressed pointer must travel before a drag begins.
    static float dragThreshold();
    static void dragThreshold(float pixels);

    // Forgets pointers and the selection, calling no handler. For tests and scene resets.
    static void Reset();
};

} // namespace engine
