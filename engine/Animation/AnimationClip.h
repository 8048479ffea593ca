// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Which local value of a part a track drives. Rotations are Euler angles in degrees, applied in the
// engine's usual order, so keys can be read as an editor would show them.
enum class AnimatedProperty { Position, Rotation, Scale };

struct Keyframe {
    float time = 0.0f; // seconds from the clip's start
    Vector3 value{0.0f};
};

// A named callback at a point of the clip, as a share of its length (0 = start, 1 = end).
struct AnimationEvent {
    float normalizedTime = 0.0f;
    std::string name;
};

// A procedural pose of a model over time: each track moves one named part of the model (a transform
// under the animated object) by keys or by a function of time. Clips are shared, immutable data once
// built; an Animator samples them.
class AnimationClip {
public:
    struct Track {
        std::string part;
        AnimatedProperty property = AnimatedProperty::Position;
        std::vector<Keyframe> keys;             // sorted by time; linear between keys
        std::function<Vector3(float)> function; // used instead of keys when set; takes seconds
    };

    AnimationClip(std::string name, float length, bool loop);

    // Keys may come in any order; they are kept sorted by time.
    AnimationClip& AddKeys(std::string part, AnimatedProperty property, std::vector<Keyframe> keys);
    AnimationClip& AddFunction(std::string part, AnimatedProperty property, std::function<Vector3(float)> function);
    AnimationClip& AddEvent(float normalizedTime, std::string eventName);

    const std::string& name() const { return clipName; }
    float length() const { return clipLength; }
    bool loop() const { return looping; }
    const std::vector<Track>& tracks() const { return clipTracks; }
    const std::vector<AnimationEvent>& events() const { return clipEvents; }

    // The track's value `seconds` into the clip. Keys hold their first and last values outside their
    // range; a track with neither keys nor function gives zero.
    static Vector3 Sample(const Track& track, float seconds);

private:
    std::string clipName;
    float clipLength;
    bool looping;
    std::vector<Track> clipTracks;
    std::vector<AnimationEvent> clipEvents;
};

} // namespace engine
