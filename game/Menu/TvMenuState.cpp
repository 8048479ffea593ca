// SPDX-License-Identifier: MIT
#include "game/Menu/TvMenuState.h"

#include "engine/Scene/Transform.h"
#include "engine/UI/Image.h"

// Turns the bubble's parent to the camera's angles before the base menu opens, and swaps the
// bubble's sprite on request; a missing camera, parent or image only skips that step.
void TvMenuState::cameraTransform(engine::Transform* value)
{
    cameraHandle = value;
}

void TvMenuState::iconImage(engine::Image* value)
{
    icon = value;
}

void TvMenuState::Open(Callback callback)
{
    engine::Transform* camera = cameraHandle.get();
    engine::Transform* parent = transform()->parent();
    if (camera != nullptr && parent != nullptr) {
        // Copied once per opening; later camera turns are not followed here.
        parent->eulerAngles(camera->eulerAngles());
    }
    Menu::Open(std::move(callback));
}

void TvMenuState::Set(bool like)
{
    if (engine::Image* image = icon.get()) {
        image->sprite(like ? likeIcon : dislikeIcon);
    }
}
