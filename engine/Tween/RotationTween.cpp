// SPDX-License-Identifier: MIT
#include "engine/Tween/RotationTween.h"

namespace engine {

// Picks world or parent rotation inside the accessors, so start and end are compared in one space.
// The quaternion overload of Interpolate does the turning and takes the shorter way.
RotationTween::RotationTween(Handle<Transform> target, Quaternion to, Space space)
    : PropertyTween(
          target,
          [space](Transform& transform) {
              return space == Space::World ? transform.rotation() : transform.localRotation();
          },
          [space](Transform& transform, Quaternion value) {
              if (space == Space::World) {
                  transform.rotation(value);
              } else {
                  transform.localRotation(value);
              }
          },
          to)
{
}

} // namespace engine
