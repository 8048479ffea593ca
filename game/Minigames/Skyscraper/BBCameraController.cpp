// SPDX-License-Identifier: MIT
#include "game/Minigames/Skyscraper/BBCameraController.h"

#include "engine/Animation/SmoothDamp.h"
#include "engine/App/Application.h"
#include "engine/App/FramePhase.h"
#include "engine/App/Time.h"
#include "engine/Scene/Transform.h"

namespace {

// Below this distance the camera counts as arrived and stops smoothing.
constexpr float arrived = 1e-4f;

} // namespace

void BBCameraController::Start()
{
    originalPosition = transform()->position();
    target = originalPosition;
    if (background) {
        originalBackgroundPosition = background->position();
        backgroundTarget = originalBackgroundPosition;
    }
    recorded = true;
}

void BBCameraController::OnEnable()
{
    afterFrame =
        engine::Application::AddPhaseHook(engine::FramePhase::AfterFrame, [this] { FollowTargets(); });
}

void BBCameraController::OnDisable()
{
    afterFrame.Reset();
}

void BBCameraController::UpdateCamera(float addedOffset)
{
    if (!recorded) {
        Start();
    }
    added += addedOffset;
    target = originalPosition + engine::Vector3(0.0f, added, 0.0f);
    backgroundTarget = {originalBackgroundPosition.x, originalPosition.y + added - backgroundDrop,
                        originalBackgroundPosition.z};
}

void BBCameraController::FollowTargets()
{
    // Glides until it is there, also when the target is back at the start height.
    if (!recorded) {
        return;
    }
    engine::Transform* camera = transform();
    if (glm::length(target - camera->position()) < arrived) {
        return;
    }
    const float delta = engine::Time::deltaTime();
    camera->position(engine::SmoothDamp(camera->position(), target, velocity, smoothTime, delta));
    if (background && camera->position().y >= backgroundFollowHeight) {
        // The background shares the camera's smoothing state, as it always has.
        background->position(
            engine::SmoothDamp(background->position(), backgroundTarget, velocity, smoothTime, delta));
    }
}
