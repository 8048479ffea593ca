// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"

// The spotlight layer of the tutorial overlay: a dimmed screen with a clear hole at its own position,
// moved onto the screen point of a step's target in the 3D scene.
class TutorialHaloScreen : public engine::Component {
public:
    // Screen pixels, origin at the bottom-left corner.
    void SetPosition(engine::Vector2 position, float alpha);

    engine::RectTransform* rectTransform();
    engine::CanvasGroup* canvasGroup();

private:
    engine::Handle<engine::RectTransform> rect;
    engine::Handle<engine::CanvasGroup> group;
};
