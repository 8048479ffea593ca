// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

// What one finished touch was: a swipe, a tap or a long press. Only the places and times where the
// finger came down and was lifted count, never the path between them.
enum class GestureKind { Tap, Press, Swipe };

struct Gesture {
    GestureKind kind = GestureKind::Tap;
    engine::Vector2 direction{0.0f, 0.0f}; // swipes: the unit vector from the start to the lift
    engine::Vector2 rounded{0.0f, 0.0f};   // swipes: one of the eight grid vectors of RoundDirection
};

// The pure rules InputManager applies at a lift. Positions are screen pixels (origin bottom-left, y up,
// never scaled by density); times are seconds of the game clock.
class GestureClassifier {
public:
    // At or beyond this distance from the start a touch is a swipe, however long it lasted.
    static constexpr float minDragDistance = 30.0f;
    // A touch that is no swipe and lasted this long or longer is a long press.
    static constexpr float minDragTime = 0.25f;

    static Gesture Classify(engine::Vector2 origin, float originTime, engine::Vector2 lift, float liftTime);

    // One of (1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1), (0, -1), (1, -1): the diagonals are
    // left unnormalised because listeners compare with these exact vectors.
    static engine::Vector2 RoundDirection(engine::Vector2 delta);
    // The same from an angle in degrees in [0, 360). Each direction owns 45 degrees centred on it; an
    // angle on a border goes to the even sector, which is always an axis (22.5 gives right).
    static engine::Vector2 DirectionForAngle(float degrees);
};
