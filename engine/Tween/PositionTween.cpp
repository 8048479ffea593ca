// SPDX-License-Identifier: MIT
#include "engine/Tween/PositionTween.h"

namespace engine {

// Supplies PropertyTween with accessors that capture the space, so the start value is read and
// each step written in the same one. Read and Write are static and public because AxisTween uses
// them as well.
PositionTween::PositionTween(Handle<Transform> target, Vector3 to, Space space)
    : PropertyTween(
          target, [space](Transform& transform) { return Read(transform, space); },
          [space](Transform& transform, Vector3 value) { Write(transform, space, value); }, to)
{
}

Vector3 PositionTween::Read(const Transform& transform, Space space)
{
    return space == Space::World ? transform.position() : transform.localPosition();
}

void PositionTween::Write(Transform& transform, Space space, Vector3 position)
{
    if (space == Space::World) {
        transform.position(position);
    } else {
        transform.localPosition(position);
    }
}

} // namespace engine
