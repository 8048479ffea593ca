// SPDX-License-Identifier: MIT
#include "engine/Tween/AxisTween.h"

#include "engine/Tween/PositionTween.h"

namespace engine {

AxisTween::AxisTween(Handle<Transform> target, Coordinate coordinate, float to, Space space)
    : PropertyTween(
          target,
          [coordinate, space](Transform& transform) {
              return PositionTween::Read(transform, space)[static_cast<int>(coordinate)];
          },
          [coordinate, space](Transform& transform, float value) {
              // The other coordinates are read again at every write, not kept from the start.
              Vector3 position = PositionTween::Read(transform, space);
              position[static_cast<int>(coordinate)] = value;
              PositionTween::Write(transform, space, position);
          },
          to)
{
}

} // namespace engine
