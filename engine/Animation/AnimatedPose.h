// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Handle.h"

#include <map>
#include <string>

namespace engine {

class AnimationClip;
class Transform;

// Applies clips to the parts of one model and remembers how each part stood before any clip moved it,
// so a value the playing clips leave alone goes back to rest instead of keeping an old clip's pose.
// During a cross-fade two clips are sampled and blended part by part. Owned by an Animator.
class AnimatedPose {
public:
    // One clip played `seconds` into its state (wrapped for a looping clip, held at the end
    // otherwise). A null clip stands for the rest pose.
    struct Source {
        const AnimationClip* clip = nullptr;
        float seconds = 0.0f;
    };

    // Poses the parts under root from clip. A null clip only puts parts back to rest.
    void Apply(Transform* root, const AnimationClip* clip, float seconds);
    // Poses the parts under root part way from `from` to `to`: weight 0 is all `from`, 1 all `to`.
    void Blend(Transform* root, Source from, Source to, float weight);
    // Every part back to rest, and forgets them.
    void RestoreAll();

private:
    struct Sampled {
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 scale{1.0f};
        unsigned set = 0; // bit per AnimatedProperty
    };
    struct Rest {
        Handle<Transform> part;
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 scale{1.0f};
        unsigned moved = 0; // bit per AnimatedProperty
        Sampled sampled[2];
    };

    Rest* Find(Transform* root, const std::string& name);
    void Sample(Transform* root, Source source, int slot);
    static void Restore(Rest& rest, unsigned properties);

    std::map<std::string, Rest, std::less<>> parts;
};

} // namespace engine
