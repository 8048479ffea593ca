// SPDX-License-Identifier: MIT
#include "engine/Tween/AxisTween.h"

#include "engine/Tween/PositionTween.h"

namespace engine {

AxisTween::AxisTween(Handle<Transform> target, Axis axis, float to, Space space)
    : PropertyTween(
          target,
          [axis, space](Transform& transform) {
              return PositionTween::Read(transform, space)[static_cast<int>(axis)];
          },
          [axis, space](Transform& transform, float value) {
              // The other coordinates are read again at every write, not kept from the start.
              Vector3 position = PositionTween::Read(transform, space);
              position[static_cast<int>(axis)] = value;
              PositionTween::Write(transform, space, position);
          },
          to)
{
}

} // namespace engine
