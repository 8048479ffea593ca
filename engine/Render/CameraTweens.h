// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Tween/TweenHandle.h"

namespace engine {

class Camera;

// Tween shorthands for the camera's own properties, played by Tweens like any other tween.
class CameraTweens {
public:
    // The camera's orthographic size.
    static TweenHandle Zoom(Camera* camera, float size, float duration);
};

} // namespace engine
