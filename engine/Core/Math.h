// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// World units, y up. Angles handed to game code are degrees; glm works in radians underneath.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    friend bool operator==(const Color&, const Color&) = default;
};

// Rotation from Euler angles in degrees, applied as the editor does: z, then x, then y.
Quaternion QuaternionFromEuler(Vector3 degrees);
Vector3 EulerFromQuaternion(Quaternion rotation);

Color Lerp(Color from, Color to, float t);

} // namespace engine
