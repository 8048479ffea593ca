// SPDX-License-Identifier: MIT
#include "engine/Core/Math.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

// Converts between Euler degrees and quaternions, and blends colours. The way back reads the
// angles from the rotation matrix, so it can return a different triple for the same rotation:
// (100, 0, 0) comes back as (80, 180, 180).
Quaternion QuaternionFromEuler(Vector3 degrees)
{
    Vector3 radians = glm::radians(degrees);
    Quaternion y = glm::angleAxis(radians.y, Vector3(0, 1, 0));
    Quaternion x = glm::angleAxis(radians.x, Vector3(1, 0, 0));
    Quaternion z = glm::angleAxis(radians.z, Vector3(0, 0, 1));
    return y * x * z;
}

Vector3 EulerFromQuaternion(Quaternion rotation)
{
    // Inverse of y * x * z: read the rotated axes back.
    glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the element slightly past 1, where asin would give NaN.
    float x = std::asin(glm::clamp(-m[2][1], -1.0f, 1.0f));
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(m[2][1]) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near ±90 degrees, y and z turn about the same axis, so z stays 0 and y carries
        // the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    Vector3 degrees = glm::degrees(Vector3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        if (degrees[i] < 0.0f) {
            // Brings negative angles into the positive range: -30 becomes 330.
            degrees[i] += 360.0f;
        }
    }
    return degrees;
}

// t is not clamped; values outside 0..1 extrapolate.
Color Lerp(Color from, Color to, float t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace engine
