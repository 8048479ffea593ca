// SPDX-License-Identifier: MIT
#include "engine/Script/ScreenText.h"

#include "engine/Platform/Screen.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/EventHandlers.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/ExecuteEvents.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/Text.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// The part of the text's rectangle that is on screen and not clipped away; none when nothing is left.
std::optional<Rect> VisibleArea(const Text& text)
{
    const RectTransform* rect = text.rectTransform();
    if (rect == nullptr) {
        return std::nullopt;
    }
    Rect area = rect->worldRect();
    Rect bounds{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (std::optional<Rect> clip = text.clipRect()) {
        const float left = std::max(bounds.x, clip->x);
        const float bottom = std::max(bounds.y, clip->y);
        bounds = {left, bottom, std::min(bounds.x + bounds.width, clip->x + clip->width) - left,
                  std::min(bounds.y + bounds.height, clip->y + clip->height) - bottom};
    }
    const float left = std::max(area.x, bounds.x);
    const float bottom = std::max(area.y, bounds.y);
    const float right = std::min(area.x + area.width, bounds.x + bounds.width);
    const float top = std::min(area.y + area.height, bounds.y + bounds.height);
    if (right <= left || top <= bottom) {
        return std::nullopt;
    }
    return Rect{left, bottom, right - left, top - bottom};
}

// A text under groups still fading in reads as not shown yet, so a screenshot taken after a wait shows
// the screen settled.
constexpr float shownAlpha = 0.99f;

// A live, drawn, not wholly transparent text with these words on a screen canvas.
bool Shows(const Text& text, std::string_view wanted)
{
    if (!text.isActiveAndEnabled() || text.color().a <= 0.0f || text.groupAlpha() <= 0.0f) {
        return false;
    }
    const Canvas* canvas = text.canvas();
    if (canvas == nullptr || canvas->rootCanvas() == nullptr ||
        canvas->rootCanvas()->renderMode() != RenderMode::ScreenSpaceOverlay) {
        return false;
    }
    return text.text() == wanted || text.displayText() == wanted;
}

bool IsWithin(const GameObject* object, const GameObject* ancestor)
{
    for (const Transform* node = object->transform(); node != nullptr; node = node->parent()) {
        if (node->gameObject() == ancestor) {
            return true;
        }
    }
    return false;
}

// The object a touch at point would press, as the event system picks it; null when none.
GameObject* TakerAt(Vector2 point, int* sortingOrder)
{
    const std::vector<RaycastResult> hits = EventSystem::RaycastAll(point);
    if (hits.empty()) {
        return nullptr;
    }
    GameObject* top = hits.front().gameObject.get();
    *sortingOrder = hits.front().sortingOrder;
    GameObject* taker = ExecuteEvents::GetEventHandler<IPointerDownHandler>(top);
    return taker != nullptr ? taker : ExecuteEvents::GetEventHandler<IPointerClickHandler>(top);
}

bool TakesTouches(const GameObject* taker)
{
    if (const Selectable* control = taker->GetComponent<Selectable>()) {
        return control->IsInteractable();
    }
    return CanvasGroup::AllowsInteraction(taker);
}

struct Candidate {
    Vector2 point;
    int sortingOrder;
};

} // namespace

TextPresence ScreenText::Presence(std::string_view text)
{
    TextPresence best = TextPresence::Absent;
    for (const Text* each : Object::FindObjectsOfType<Text>()) {
        if (!Shows(*each, text)) {
            continue;
        }
        const std::optional<Rect> area = VisibleArea(*each);
        if (!area) {
            continue;
        }
        TextPresence presence = TextPresence::Fading;
        if (each->groupAlpha() >= shownAlpha) {
            const std::vector<RaycastResult> hits = EventSystem::RaycastAll(area->center());
            const GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.get();
            // What the text stands on (its panel, its button) or holds does not hide it; anything else does.
            const bool covered =
                top != nullptr && !IsWithin(each->gameObject(), top) && !IsWithin(top, each->gameObject());
            presence = covered ? TextPresence::Covered : TextPresence::Shown;
        }
        best = std::min(best, presence);
    }
    return best;
}

std::optional<Vector2> ScreenText::TapPoint(std::string_view text)
{
    std::optional<Candidate> best;
    const std::vector<Text*> texts = Object::FindObjectsOfType<Text>();
    // Later objects are drawn above earlier ones among equals, so they are tried first.
    for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
        const Text& each = **it;
        if (!Shows(each, text)) {
            continue;
        }
        const std::optional<Rect> area = VisibleArea(each);
        if (!area) {
            continue;
        }
        int order = 0;
        GameObject* taker = TakerAt(area->center(), &order);
        if (taker == nullptr || !IsWithin(each.gameObject(), taker) || !TakesTouches(taker)) {
            continue;
        }
        // The control's own centre when a touch there reaches it too (a label may sit off-centre).
        Vector2 point = area->center();
        if (const auto* control = dynamic_cast<const RectTransform*>(taker->transform())) {
            const Vector2 centre = control->worldRect().center();
            int centreOrder = 0;
            if (TakerAt(centre, &centreOrder) == taker) {
                point = centre;
            }
        }
        if (!best || order > best->sortingOrder) {
            best = Candidate{point, order};
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return best->point;
}

} // namespace engine
