// SPDX-License-Identifier: MIT
#include "engine/Tween/ShakeTween.h"

#include "engine/Core/Numeric.h"
#include "engine/Core/Random.h"
#include "engine/Scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Builds a shake as a list of random offsets around a resting point and moves the target along
// straight lines between them. Begin has to run before Apply: it stores the resting position and
// fills the points that Apply interpolates.
Vector3 RandomDirection()
{
    for (;;) {
        Vector3 v(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        float length = glm::length(v);
        // Rejecting points outside the unit ball keeps the cube's corners from being favoured;
        // rejecting tiny ones avoids dividing by almost zero.
        if (length > 0.01f && length <= 1.0f) {
            return v / length;
        }
    }
}

// The opposite of previous, turned by a random angle of at most maxDegrees about a random axis
// square to it.
Vector3 NextDirection(Vector3 previous, float maxDegrees)
{
    Vector3 axis(0.0f);
    // A random direction nearly parallel to previous gives a cross product too short to normalise,
    // so another is drawn.
    while (glm::length(axis) < 0.01f) {
        axis = glm::cross(previous, RandomDirection());
    }
    float angle = glm::radians(Random::Range(-maxDegrees, maxDegrees));
    return glm::angleAxis(angle, glm::normalize(axis)) * -previous;
}

} // namespace

ShakeTween::ShakeTween(Handle<Transform> target, Settings settings)
    : transform(target), owner(target.get()), shake(settings)
{
}

bool ShakeTween::Begin()
{
    Transform* target = transform.get();
    if (target == nullptr) {
        return false;
    }
    origin = target->localPosition();
    // At least two points, so the fade never divides by zero. The last point stays zero.
    int count = std::max(2, RoundToInt(static_cast<double>(shake.vibrato) * shake.duration));
    points.assign(static_cast<std::size_t>(count), Vector3(0.0f));
    Vector3 direction = RandomDirection();
    for (int i = 0; i + 1 < count; ++i) {
        if (i > 0) {
            direction = NextDirection(direction, shake.randomness);
        }
        // With 10 points the first gets 9/9 of the strength and the ninth 1/9.
        float reach =
            shake.fadeOut ? static_cast<float>(count - 1 - i) / static_cast<float>(count - 1) : 1.0f;
        points[static_cast<std::size_t>(i)] = direction * (shake.strength * reach);
    }
    return true;
}

bool ShakeTween::Apply(float t)
{
    Transform* target = transform.get();
    if (target == nullptr) {
        return false;
    }
    // Has to come before the lookup, where t = 1 would index one past the last point.
    if (t >= 1.0f) {
        target->localPosition(origin);
        return true;
    }
    // With 10 points, t = 0.25 gives 2.5: halfway from points[1] to points[2].
    float along = std::max(t, 0.0f) * static_cast<float>(points.size());
    auto index = static_cast<std::size_t>(along);
    Vector3 from = index == 0 ? Vector3(0.0f) : points[index - 1];
    target->localPosition(origin + from + (points[index] - from) * (along - static_cast<float>(index)));
    return true;
}

} // namespace engine
