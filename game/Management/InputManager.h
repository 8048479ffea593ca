// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Math.h"
#include "framework/Base/Singleton.h"
#include "game/Management/GestureClassifier.h"

#include <cstdint>

// The one source of touch gestures for the house scene and the minigames beside it. It follows the
// primary touch from the moment the finger comes down to its lift and then raises exactly one of a
// swipe, a tap or a long press as a static event; it also forwards the pointer delta and the joystick,
// and keeps whether the pointer is over the interface. A service of the house scene.
class InputManager : public Orvalis::Singleton<InputManager> {
public:
    // The phase an input action reports, as the touch-press action uses them: performed when a finger
    // touches the screen, cancelled when it is lifted.
    enum class ActionPhase { Waiting, Started, Performed, Canceled };

    static constexpr float minDragDistance = GestureClassifier::minDragDistance;
    static constexpr float minDragTime = GestureClassifier::minDragTime;

    // Listeners run synchronously inside the call that raises, in the order they subscribed.
    static inline engine::Event<engine::Vector2> OnDelta;
    static inline engine::Event<engine::Vector2> OnJoystick;
    // A swipe's direction rounded to one of eight grid vectors (GestureClassifier::RoundDirection).
    static inline engine::Event<engine::Vector2> OnDeltaDrag;
    // A swipe's unit vector, raised just before OnDeltaDrag for the same swipe.
    static inline engine::Event<engine::Vector2> OnDeltaDragRaw;
    static inline engine::Event<> OnTap;
    static inline engine::Event<> OnPress;

    // The touch-press action: a press records where and when; a lift classifies the touch. A lift
    // with no press recorded before it is ignored; other phases are too.
    void InputTouch(ActionPhase phase);
    // The pointer-delta and joystick actions: every report, whatever its phase, is forwarded.
    void InputDelta(ActionPhase phase, engine::Vector2 value);
    void InputJoystick(ActionPhase phase, engine::Vector2 value);

    // Whether the pointer was over the interface in the latest frame; world-input listeners ignore
    // gestures while it is.
    bool isPointerOverGUI() const { return pointerOverGUI; }

protected:
    // Refreshes the interface flag, then drives the touch-press and pointer-delta actions from the
    // primary touch.
    void Update() override;

private:
    bool pointerOverGUI = false;
    bool touchDown = false;
    bool deltaReported = false;
    engine::Vector2 deltaDragOrigin{0.0f, 0.0f};
    float timeDragOrigin = 0.0f;
    std::int64_t frameDragOrigin = 0;
};
