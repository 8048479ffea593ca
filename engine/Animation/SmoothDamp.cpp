// SPDX-License-Identifier: MIT
#include "engine/Animation/SmoothDamp.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Below this the spring constant blows up; the step then lands on the target.
constexpr float MinimumSmoothTime = 0.0001f;

// The exponential decay of a critically damped spring, by its Taylor approximation, which is stable
// for any step length.
float Decay(float omega, float deltaTime)
{
    float x = omega * deltaTime;
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

} // namespace

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed)
{
    if (deltaTime <= 0.0f) {
        return current;
    }
    smoothTime = std::max(MinimumSmoothTime, smoothTime);
    float omega = 2.0f / smoothTime;
    float decay = Decay(omega, deltaTime);

    Vector3 originalTarget = target;
    Vector3 change = current - target;
    float maxChange = maxSpeed * smoothTime;
    float length = glm::length(change);
    if (length > maxChange) {
        change = change / length * maxChange;
    }
    target = current - change;

    Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;

    // Overshoot shows as the step ending on the far side of the target from where it started.
    if (glm::dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed)
{
    // One axis of the vector form: the same spring, the same speed cap and the same landing rule.
    Vector3 velocity3(velocity, 0.0f, 0.0f);
    Vector3 output = SmoothDamp(Vector3(current, 0.0f, 0.0f), Vector3(target, 0.0f, 0.0f), velocity3,
                                smoothTime, deltaTime, maxSpeed);
    velocity = velocity3.x;
    return output.x;
}

} // namespace engine
