// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Input/Touch.h"

#include <optional>
#include <string>
#include <vector>

union SDL_Event;

namespace engine {

// The touch and keyboard-entry service: one per process, main thread only. Raw events (SDL's or
// injected ones) queue up between frames; Update, called once in the frame's input phase, turns them
// into this frame's touches and text edits, which stay fixed for the rest of the frame.
class Input {
public:
    // Queues one SDL event. Mouse button 1 is finger 0; real fingers take the lowest free id. Events SDL
    // synthesises from the other device (mouse from touch, touch from mouse) are dropped so nothing
    // counts twice. Events that are not input are ignored.
    static void ProcessEvent(const SDL_Event& event);

    // Applies queued events to this frame's state. A finger that goes down and up between two frames
    // is seen as Began in one frame and Ended in the next, so no press is ever lost.
    static void Update();

    static int touchCount() { return static_cast<int>(touches().size()); }
    static const std::vector<Touch>& touches();
    // Precondition: 0 <= index < touchCount().
    static const Touch& GetTouch(int index);
    static std::optional<Touch> FindTouch(int fingerId);

    // Where finger 0 (the mouse, or the first finger) was last seen, pressed or not; false before any.
    static Vector2 pointerPosition();
    static bool hasPointerPosition();

    static const std::vector<TextEdit>& textEdits();

    // Test and tool injection, in screen pixels (bottom-left origin). Began, Moved, Ended and Canceled
    // press, move and lift a finger; Stationary is the same as a move to the current place.
    static void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
    static void InjectText(std::string utf8);
    static void InjectKey(TextEditKind key);

    // Shows or hides the platform's text entry (the on-screen keyboard on a phone).
    static void SetTextInputActive(bool active);

    // Forgets every touch, queued event and edit. For tests and scene resets.
    static void Reset();
};

} // namespace engine
