// SPDX-License-Identifier: MIT
#include "game/House/CameraController.h"

#include "engine/Render/Camera.h"
#include "engine/Render/CameraTweens.h"
#include "engine/Tween/Tweens.h"

// Eases the house view by changing two things together, the rig's position and the child camera's
// orthographic size. The two shorter Move overloads fill in the half they were not given and end
// in the full one, where the position tween alone carries the callback. Setup supplies the camera,
// the resting zoom and the duration that the moves use.
engine::Camera* CameraController::cameraObject() const
{
    return camera.get();
}

void CameraController::Setup(engine::Camera* cameraComponent, float defaultZoom, float transitionTime)
{
    camera = cameraComponent;
    zoom = defaultZoom;
    seconds = transitionTime;
    if (cameraComponent != nullptr) {
        cameraComponent->orthographic(true);
        cameraComponent->orthographicSize(defaultZoom);
    }
}

void CameraController::Move(engine::Vector3 position, float size, Callback callback)
{
    engine::Handle<engine::Transform> rig(transform());
    // A killed move never calls back: only the newest caller hears the arrival.
    engine::Tweens::Kill(rig);
    engine::Tweens::Move(rig, position, seconds).OnComplete([callback = std::move(callback)] {
        if (callback) {
            callback();
        }
    });
    // The size tween is left running; a later one overrides it while both run.
    if (engine::Camera* view = camera.get()) {
        engine::CameraTweens::Zoom(view, size, seconds);
    }
}

// Goes back to the resting zoom as well, so it also ends an earlier close-up.
void CameraController::Move(engine::Vector3 position, Callback callback)
{
    Move(position, zoom, std::move(callback));
}

// The target is the rig's position at the call. The full overload kills a move under way, so a rig
// halfway to a room stays halfway.
void CameraController::Move(float size, Callback callback)
{
    Move(transform()->position(), size, std::move(callback));
}

void CameraController::Shake()
{
    engine::Camera* view = camera.get();
    if (view == nullptr) {
        return;
    }
    engine::ShakeTween::Settings shake;
    shake.duration = 0.2f;
    shake.strength = 3.0f;
    shake.vibrato = 10;
    shake.randomness = 90.0f;
    shake.fadeOut = true;
    // The tween runs on the camera's own transform, while Move kills and starts its position tween
    // on the rig's.
    engine::Tweens::ShakePosition(engine::Handle<engine::Transform>(view->transform()), shake);
}
