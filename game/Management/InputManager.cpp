// SPDX-License-Identifier: MIT
#include "game/Management/InputManager.h"

#include "engine/App/Time.h"
#include "engine/Input/Input.h"
#include "engine/UI/EventSystem.h"

#include <optional>

namespace {

// The mouse, or the first finger on a touch screen.
constexpr int primaryFinger = 0;

} // namespace

void InputManager::Update()
{
    pointerOverGUI = engine::EventSystem::IsPointerOverUI();

    std::optional<engine::Touch> touch = engine::Input::FindTouch(primaryFinger);
    if (!touch) {
        return;
    }
    const bool lifted =
        touch->phase == engine::TouchPhase::Ended || touch->phase == engine::TouchPhase::Canceled;
    if (touch->phase == engine::TouchPhase::Began) {
        InputTouch(ActionPhase::Performed);
    }
    // The pointer delta reports while it moves and once more, with zero, when it comes to rest.
    const bool moving = !lifted && touch->deltaPosition != engine::Vector2{0.0f, 0.0f};
    if (moving) {
        deltaReported = true;
        InputDelta(ActionPhase::Performed, touch->deltaPosition);
    } else if (deltaReported) {
        deltaReported = false;
        InputDelta(ActionPhase::Canceled, {0.0f, 0.0f});
    }
    if (lifted) {
        InputTouch(ActionPhase::Canceled);
    }
}

void InputManager::InputTouch(ActionPhase phase)
{
    if (phase != ActionPhase::Performed && phase != ActionPhase::Canceled) {
        return;
    }
    // Without a touch screen or a mouse there is no position to read, and so no gesture.
    if (!engine::Input::hasPointerPosition()) {
        return;
    }
    const engine::Vector2 position = engine::Input::pointerPosition();
    if (phase == ActionPhase::Performed) {
        deltaDragOrigin = position;
        timeDragOrigin = engine::Time::time();
        frameDragOrigin = engine::Time::frameCount();
        touchDown = true;
        return;
    }
    // A lift whose press was never seen (the finger came down before this service existed) would
    // measure from a stale or made-up start.
    if (!touchDown) {
        return;
    }
    touchDown = false;
    Gesture gesture =
        GestureClassifier::Classify(deltaDragOrigin, timeDragOrigin, position, engine::Time::time());
    // Lifted in the frame after it came down, a touch is a tap however long that one frame took: only a
    // stalled frame (a busy machine) stretches it past the long-press time.
    if (gesture.kind == GestureKind::Press && engine::Time::frameCount() - frameDragOrigin <= 1) {
        gesture.kind = GestureKind::Tap;
    }
    switch (gesture.kind) {
    case GestureKind::Swipe:
        OnDeltaDragRaw.Raise(gesture.direction);
        OnDeltaDrag.Raise(gesture.rounded);
        break;
    case GestureKind::Tap:
        OnTap.Raise();
        break;
    case GestureKind::Press:
        OnPress.Raise();
        break;
    }
}

void InputManager::InputDelta(ActionPhase phase, engine::Vector2 value)
{
    (void)phase;
    OnDelta.Raise(value);
}

void InputManager::InputJoystick(ActionPhase phase, engine::Vector2 value)
{
    (void)phase;
    OnJoystick.Raise(value);
}
