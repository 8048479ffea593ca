// SPDX-License-Identifier: MIT
#include "engine/UI/Graphic.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/RectTransform.h"

#include <algorithm>

namespace engine {

// Works out where a graphic can be seen and whether a screen point hits it. The canvas and clip
// searches walk from the graphic's own object up through its parents, while alpha and ray blocking
// are asked of CanvasGroup. IsRaycastHit joins the graphic's own state and rectangle with the clip
// and the groups' answer.
RectTransform* Graphic::rectTransform() const
{
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const
{
    for (Transform* node = transform(); node != nullptr; node = node->parent()) {
        auto* found = node->gameObject()->GetComponent<Canvas>();
        if (found != nullptr && found->enabled()) {
            return found;
        }
    }
    return nullptr;
}

float Graphic::groupAlpha() const
{
    return CanvasGroup::EffectiveAlpha(gameObject());
}

std::optional<Rect> Graphic::clipRect() const
{
    std::optional<Rect> clip;
    // The walk starts at the graphic's own node, so a mask on the same object clips it too.
    for (Transform* node = transform(); node != nullptr; node = node->parent()) {
        auto* mask = node->gameObject()->GetComponent<RectMask>();
        auto* rect = dynamic_cast<RectTransform*>(node);
        if (mask == nullptr || !mask->enabled() || rect == nullptr) {
            continue;
        }
        Rect area = rect->worldRect();
        if (clip) {
            Vector2 lo = glm::max(clip->min(), area.min());
            // Holding hi at or above lo keeps the size from turning negative: spans 0..10 and
            // 20..30 give lo 20 and hi 20, an area of no width.
            Vector2 hi = glm::max(lo, glm::min(clip->max(), area.max()));
            area = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        }
        clip = area;
    }
    return clip;
}

bool Graphic::IsRaycastHit(Vector2 screenPoint) const
{
    RectTransform* rect = rectTransform();
    if (!isActiveAndEnabled() || !raycastTargetFlag || rect == nullptr ||
        !rect->ContainsScreenPoint(screenPoint)) {
        return false;
    }
    if (auto clip = clipRect(); clip && !clip->Contains(screenPoint)) {
        return false;
    }
    return CanvasGroup::AllowsRaycasts(gameObject());
}

} // namespace engine
