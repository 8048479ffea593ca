// SPDX-License-Identifier: MIT
#include "engine/Animation/AnimatedPose.h"

#include "engine/Animation/AnimationClip.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {

// Poses a model's parts from one clip or a blend of two, and puts back whatever the clips no
// longer drive. Blend does the work, and Apply is a blend with full weight on the second source.
// Each source is first sampled into its own slot of every part it names, then a pass over all
// remembered parts mixes the slots, writes the transforms and clears the slots. Bit masks per
// property record what was sampled in this call and what is still away from rest.
unsigned Bit(AnimatedProperty property)
{
    return 1u << static_cast<unsigned>(property);
}

// Has to cover the bit of every AnimatedProperty, or Restore would skip the ones left out.
constexpr unsigned AllProperties = 0x7u;

// A part is named by a slash path from the model ("Body/Head") or, more loosely, by its own name
// anywhere under the model (the first one depth first).
Transform* FindPart(Transform* root, const std::string& name)
{
    if (name.find('/') != std::string::npos) {
        return root->Find(name);
    }
    // A std::function because the lambda calls itself. A child's whole subtree is searched before
    // its next sibling, and the root itself is never matched.
    std::function<Transform*(Transform*)> search = [&](Transform* node) -> Transform* {
        for (Transform* child : node->children()) {
            if (child->gameObject() != nullptr && child->gameObject()->name() == name) {
                return child;
            }
            if (Transform* found = search(child)) {
                return found;
            }
        }
        return nullptr;
    };
    return search(root);
}

float ClipTime(const AnimationClip& clip, float seconds)
{
    float length = clip.length();
    // Also keeps fmod from dividing by zero, which would give NaN.
    if (length <= 0.0f) {
        return 0.0f;
    }
    // Five seconds into a 2 second clip gives 1 when looping and 2 when not.
    return clip.loop() ? std::fmod(seconds, length) : std::min(seconds, length);
}

} // namespace

// Entries are cached by name alone, so root must stay the same model until RestoreAll clears them.
// An entry whose part is gone is looked up again, and its rest pose is recorded afresh.
AnimatedPose::Rest* AnimatedPose::Find(Transform* root, const std::string& name)
{
    auto found = parts.find(name);
    if (found != parts.end() && found->second.part) {
        return &found->second;
    }
    Transform* part = FindPart(root, name);
    if (part == nullptr) {
        return nullptr;
    }
    Rest rest;
    rest.part = part;
    // The rest pose is whatever the part holds now, so this has to run before a clip first writes
    // to it. Blend ensures that by sampling before it writes.
    rest.position = part->localPosition();
    rest.rotation = part->localRotation();
    rest.scale = part->localScale();
    return &(parts[name] = rest);
}

void AnimatedPose::Restore(Rest& rest, unsigned properties)
{
    Transform* part = rest.part.get();
    if (part == nullptr) {
        return;
    }
    // Only properties a clip has moved are written, so values set by other code on untouched
    // properties survive.
    if (properties & rest.moved & Bit(AnimatedProperty::Position)) {
        part->localPosition(rest.position);
    }
    if (properties & rest.moved & Bit(AnimatedProperty::Rotation)) {
        part->localRotation(rest.rotation);
    }
    if (properties & rest.moved & Bit(AnimatedProperty::Scale)) {
        part->localScale(rest.scale);
    }
    // Once restored, a property is left alone until a clip drives it again.
    rest.moved &= ~properties;
}

void AnimatedPose::Sample(Transform* root, Source source, int slot)
{
    // No bits get set for a null clip, which Blend reads as the rest pose.
    if (source.clip == nullptr) {
        return;
    }
    const float at = ClipTime(*source.clip, source.seconds);
    for (const AnimationClip::Track& track : source.clip->tracks()) {
        Rest* rest = Find(root, track.part);
        if (rest == nullptr) {
            continue;
        }
        Sampled& sampled = rest->sampled[slot];
        switch (track.property) {
        case AnimatedProperty::Position:
            sampled.position = AnimationClip::Sample(track, at);
            break;
        case AnimatedProperty::Rotation:
            sampled.rotation = AnimationClip::SampleRotation(track, at);
            break;
        case AnimatedProperty::Scale:
            sampled.scale = AnimationClip::Sample(track, at);
            break;
        }
        sampled.set |= Bit(track.property);
    }
}

void AnimatedPose::Apply(Transform* root, const AnimationClip* clip, float seconds)
{
    Blend(root, {}, {clip, seconds}, 1.0f);
}

void AnimatedPose::Blend(Transform* root, Source from, Source to, float weight)
{
    weight = std::clamp(weight, 0.0f, 1.0f);
    // At full weight the first source cannot show, so it is neither sampled nor counted as driving
    // anything.
    if (weight < 1.0f) {
        Sample(root, from, 0);
    }
    Sample(root, to, 1);
    for (auto& [name, rest] : parts) {
        Sampled& a = rest.sampled[0];
        Sampled& b = rest.sampled[1];
        // A property counts as driven if either clip has a track for it. If only the first clip
        // moves a part, at weight 0.25 the part is a quarter of the way from that clip's position
        // back to rest.
        const unsigned driven = (weight < 1.0f ? a.set : 0u) | b.set;
        Transform* part = rest.part.get();
        if (part != nullptr && driven != 0) {
            // A property one clip leaves alone blends from or to where the part rests.
            if (driven & Bit(AnimatedProperty::Position)) {
                Vector3 start = a.set & Bit(AnimatedProperty::Position) ? a.position : rest.position;
                Vector3 end = b.set & Bit(AnimatedProperty::Position) ? b.position : rest.position;
                part->localPosition(start + (end - start) * weight);
            }
            if (driven & Bit(AnimatedProperty::Rotation)) {
                Quaternion start = a.set & Bit(AnimatedProperty::Rotation) ? a.rotation : rest.rotation;
                Quaternion end = b.set & Bit(AnimatedProperty::Rotation) ? b.rotation : rest.rotation;
                // At full weight the sampled rotation is used as it is, with no interpolation.
                part->localRotation(weight >= 1.0f ? end : glm::normalize(glm::slerp(start, end, weight)));
            }
            if (driven & Bit(AnimatedProperty::Scale)) {
                Vector3 start = a.set & Bit(AnimatedProperty::Scale) ? a.scale : rest.scale;
                Vector3 end = b.set & Bit(AnimatedProperty::Scale) ? b.scale : rest.scale;
                part->localScale(start + (end - start) * weight);
            }
        }
        // Puts back what an earlier call moved and neither clip drives now.
        Restore(rest, AllProperties & ~driven);
        rest.moved |= driven;
        // Without this, the next call would take these samples for its own.
        a.set = 0;
        b.set = 0;
    }
}

void AnimatedPose::RestoreAll()
{
    // Restoring comes before clearing, since the rest poses live in the map. The next sample then
    // records them anew from the restored transforms.
    for (auto& [name, rest] : parts) {
        Restore(rest, AllProperties);
    }
    parts.clear();
}

} // namespace engine
