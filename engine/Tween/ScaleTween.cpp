// SPDX-License-Identifier: MIT
#include "engine/Tween/ScaleTween.h"

namespace engine {

// Hands PropertyTween accessors for the local scale; the start value is read at Begin, not at
// construction.
ScaleTween::ScaleTween(Handle<Transform> target, Vector3 to)
    : PropertyTween(
          target, [](Transform& transform) { return transform.localScale(); },
          [](Transform& transform, Vector3 value) { transform.localScale(value); }, to)
{
}

} // namespace engine
