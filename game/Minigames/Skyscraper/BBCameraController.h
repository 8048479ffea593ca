// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Core/Subscription.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace engine {
class Transform;
}

// Keeps the Skyscraper camera on the top of the tower: every dropped block raises its target one unit,
// every lost one lowers it, and it glides there by smooth damping. Once the camera is high enough the
// background follows it, so the sky never runs out. On the camera object of SkyscraperScene.
class BBCameraController : public engine::Component {
public:
    static constexpr float smoothTime = 1.2f;
    // From this camera height on the background follows; it keeps this far below the camera.
    static constexpr float backgroundFollowHeight = 35.0f;
    static constexpr float backgroundDrop = 17.0f;

    // Scene data.
    engine::Handle<engine::Transform> background;

    void UpdateCamera(float addedOffset);

    engine::Vector3 targetPosition() const { return target; }
    engine::Vector3 targetBackgroundPosition() const { return backgroundTarget; }
    float offset() const { return added; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FollowTargets();

    engine::Vector3 originalPosition{0.0f};
    engine::Vector3 originalBackgroundPosition{0.0f};
    engine::Vector3 target{0.0f};
    engine::Vector3 backgroundTarget{0.0f};
    float added = 0.0f;
    engine::Vector3 velocity{0.0f};
    bool recorded = false;
    engine::Subscription afterFrame;
};
