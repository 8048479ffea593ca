// SPDX-License-Identifier: MIT
#include "engine/Render/CameraTweens.h"

#include "engine/Render/Camera.h"
#include "engine/Tween/Tweens.h"

namespace engine {

// Animates a camera's orthographicSize to a target by handing its overloaded getter and setter to
// Tweens::To.
TweenHandle CameraTweens::Zoom(Camera* camera, float size, float duration)
{
    return Tweens::To(camera, &Camera::orthographicSize, &Camera::orthographicSize, size, duration);
}

} // namespace engine
