// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Handle.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

class AnimationClip;
class Transform;

// Applies clips to the parts of one model and remembers how each part stood before any clip moved it,
// so a value the next clip leaves alone goes back to rest instead of keeping the last clip's pose.
// Owned by an Animator.
class AnimatedPose {
public:
    // Poses the parts under root from clip, `seconds` into the state (wrapped for a looping clip, held
    // at the end otherwise). A null clip only puts parts back to rest.
    void Apply(Transform* root, const AnimationClip* clip, float seconds);
    // Every part back to rest, and forgets them.
    void RestoreAll();

private:
    struct Rest {
        Handle<Transform> part;
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 scale{1.0f};
        unsigned moved = 0; // bit per AnimatedProperty
    };

    Rest* Find(Transform* root, const std::string& name);
    static void Restore(Rest& rest, unsigned properties);

    std::map<std::string, Rest, std::less<>> parts;
    const AnimationClip* lastClip = nullptr;
};

} // namespace engine
