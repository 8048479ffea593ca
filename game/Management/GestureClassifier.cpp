// SPDX-License-Identifier: MIT
#include "game/Management/GestureClassifier.h"

#include "engine/Core/Numeric.h"

#include <array>
#include <cmath>

namespace {

// Tells swipes, taps and presses apart from where and when a touch began and ended. Distance
// decides first, so a slow long movement is still a swipe; time only separates the short ones. A
// swipe carries its exact unit direction and the nearest of these eight, listed every 45 degrees
// counterclockwise from the right.
constexpr std::array<engine::Vector2, 8> gridDirections{
    engine::Vector2{1, 0},  engine::Vector2{1, 1},   engine::Vector2{0, 1},  engine::Vector2{-1, 1},
    engine::Vector2{-1, 0}, engine::Vector2{-1, -1}, engine::Vector2{0, -1}, engine::Vector2{1, -1}};

// Radians to degrees in single precision, the factor the sector borders are defined with.
constexpr float degreesPerRadian = 57.29578f;
constexpr float smallestSwipeLength = 0.00001f;

} // namespace

Gesture GestureClassifier::Classify(engine::Vector2 origin, float originTime, engine::Vector2 lift,
                                    float liftTime)
{
    Gesture gesture;
    engine::Vector2 delta = lift - origin;
    float distance = glm::length(delta);
    if (distance >= minDragDistance) {
        gesture.kind = GestureKind::Swipe;
        gesture.rounded = RoundDirection(delta);
        // Avoids dividing by zero when the minimum distance allows a swipe of almost no length.
        gesture.direction = distance > smallestSwipeLength ? delta / distance : engine::Vector2{0.0f, 0.0f};
        return gesture;
    }
    gesture.kind = liftTime - originTime < minDragTime ? GestureKind::Tap : GestureKind::Press;
    return gesture;
}

engine::Vector2 GestureClassifier::RoundDirection(engine::Vector2 delta)
{
    float degrees = std::atan2(delta.y, delta.x) * degreesPerRadian;
    // Brings atan2's negative half into 0 to 360: -90 becomes 270, sector 6, {0, -1}.
    if (degrees < 0.0f) {
        degrees += 360.0f;
    }
    return DirectionForAngle(degrees);
}

engine::Vector2 GestureClassifier::DirectionForAngle(float degrees)
{
    int sector = engine::RoundToInt(degrees / 45.0f);
    // 360 (and anything just below it that rounds up) is sector 8, the same as 0.
    return gridDirections[static_cast<std::size_t>(((sector % 8) + 8) % 8)];
}
