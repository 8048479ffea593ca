// SPDX-License-Identifier: MIT
#include "game/Minigames/Upstream/CJCameraController.h"

#include "engine/Animation/SmoothDamp.h"
#include "engine/App/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/Minigames/Upstream/CJPlayerCharacter.h"

// Moves the camera first, then eases the backdrop; a missing camera or pet skips the frame, a
// missing backdrop only its own part.
void CJCameraController::Update()
{
    engine::Transform* eye = gameCamera.get();
    const CJPlayerCharacter* pet = playerCharacter.get();
    if (eye == nullptr || pet == nullptr) {
        return;
    }
    const engine::Vector3 petPosition = pet->transform()->position();
    engine::Vector3 cameraPosition = eye->position();
    if (petPosition.y > cameraPosition.y) {
        cameraPosition.y = petPosition.y;
        eye->position(cameraPosition);
    }
    engine::Transform* backdrop = background.get();
    if (backdrop != nullptr && petPosition.y > backgroundFrom) {
        // The target takes the pet's height, not the camera's, so above 70 the backdrop also sinks
        // when the pet does. The velocity member must persist between frames for SmoothDamp to
        // ease evenly.
        const engine::Vector3 target{cameraPosition.x, petPosition.y, backgroundDepth};
        backdrop->position(engine::SmoothDamp(backdrop->position(), target, velocity, backgroundSmoothing,
                                              engine::Time::deltaTime()));
    }
}
