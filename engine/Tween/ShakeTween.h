// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Handle.h"
#include "engine/Tween/Tween.h"
#include "engine/Tween/TweenTarget.h"

#include <vector>

namespace engine {

class Transform;

// Shakes a transform's local position about where it stood when the shake began, and leaves it there
// exactly at the end. The shake visits vibrato points per second; each heads off in the direction
// opposite the last one, turned by up to `randomness` degrees. With fadeOut the points come closer in
// as the shake goes on, down to the resting point.
class ShakeTween : public Tween {
public:
    struct Settings {
        float duration = 1.0f;
        float strength = 1.0f; // the largest distance from the resting point, in world units
        int vibrato = 10;
        float randomness = 90.0f;
        bool fadeOut = true;
    };

    ShakeTween(Handle<Transform> target, Settings settings);

    bool Begin() override;
    bool Apply(float t) override;
    bool HasTarget(TweenTarget target) const override { return owner.Matches(target); }

private:
    Handle<Transform> transform;
    TweenOwner owner;
    Settings shake;
    Vector3 origin{0.0f};
    std::vector<Vector3> points; // offsets from the origin; the last is zero
};

} // namespace engine
