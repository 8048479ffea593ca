// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Handle.h"
#include "framework/Base/Singleton.h"

#include <functional>

namespace engine {
class Camera;
}

// The house camera rig: an orthographic camera, child of the rig, that every view change of the house
// (room views, close-ups, the television view, the city map) moves and zooms with one timed move. A
// new move kills the running one, so only the newest move's callback is ever called.
class CameraController : public Orvalis::Singleton<CameraController> {
public:
    using Callback = std::function<void()>;

    // The rig is this object; the camera a child looking down at it.
    void Setup(engine::Camera* camera, float defaultZoom, float transitionTime);

    engine::Camera* cameraObject() const;
    float defaultZoom() const { return zoom; }
    float transitionTime() const { return seconds; }

    // Moves the rig to `position` and the camera's size to `size`, both over transitionTime; calls back
    // when the rig arrives.
    void Move(engine::Vector3 position, float size, Callback callback = {});
    void Move(engine::Vector3 position, Callback callback = {});
    void Move(float size, Callback callback = {});
    // A short fading shake of the camera (0.2 s, strength 3, 10 vibrations).
    void Shake();

private:
    engine::Handle<engine::Camera> camera;
    float zoom = 10.0f;
    float seconds = 0.5f;
};
