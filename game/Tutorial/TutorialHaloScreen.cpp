// SPDX-License-Identifier: MIT
#include "game/Tutorial/TutorialHaloScreen.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"

// Moves and fades the spotlight through its rect transform and canvas group. Both are looked up on
// first use and kept in handles, so the lookup repeats only when a handle reads as none.
void TutorialHaloScreen::SetPosition(engine::Vector2 position, float alpha)
{
    rectTransform()->position({position.x, position.y, 0.0f});
    canvasGroup()->alpha(alpha);
}

engine::RectTransform* TutorialHaloScreen::rectTransform()
{
    if (!rect) {
        rect = gameObject()->GetComponent<engine::RectTransform>();
    }
    return rect.get();
}

engine::CanvasGroup* TutorialHaloScreen::canvasGroup()
{
    if (!group) {
        engine::CanvasGroup* found = gameObject()->GetComponent<engine::CanvasGroup>();
        // A missing group is added here, so callers can use the result without a null check.
        group = found != nullptr ? found : gameObject()->AddComponent<engine::CanvasGroup>();
    }
    return group.get();
}
