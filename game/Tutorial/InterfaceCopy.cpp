// SPDX-License-Identifier: MIT
#include "game/Tutorial/InterfaceCopy.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/Tutorial/TutorialObject.h"

namespace {

// Duplicates a piece of interface as new objects. CopyTree walks the source from parent to
// children, makes a rectangle object for each node and lets CopyRect and CopyComponents transfer
// the settings. Make starts the walk and then fixes the top object's size and place, since its new
// parent may differ from the old one. The result is a snapshot: later changes to the original's
// sprites or texts don't reach it, and only button clicks lead back.
void CopyGraphic(const engine::Graphic& from, engine::Graphic& to)
{
    to.color(from.color());
    to.raycastTarget(from.raycastTarget());
}

// Works by type: each kind of component found on the source is added anew and filled property by
// property. A property not listed here keeps its default in the copy.
void CopyComponents(const engine::GameObject& from, engine::GameObject& to)
{
    if (const auto* image = from.GetComponent<engine::Image>()) {
        auto* copy = to.AddComponent<engine::Image>();
        CopyGraphic(*image, *copy);
        copy->sprite(image->sprite());
        copy->type(image->type());
        copy->fillMethod(image->fillMethod());
        copy->fillOrigin(image->fillOrigin());
        copy->fillAmount(image->fillAmount());
        copy->preserveAspect(image->preserveAspect());
    }
    if (const auto* text = from.GetComponent<engine::Text>()) {
        auto* copy = to.AddComponent<engine::Text>();
        CopyGraphic(*text, *copy);
        copy->text(text->text());
        copy->font(text->font());
        copy->fontSize(text->fontSize());
        copy->fontStyle(text->fontStyle());
        copy->alignment(text->alignment());
        copy->wrapping(text->wrapping());
        copy->overflow(text->overflow());
        copy->bestFit(text->bestFit());
        copy->minFontSize(text->minFontSize());
    }
    if (const auto* group = from.GetComponent<engine::CanvasGroup>()) {
        auto* copy = to.AddComponent<engine::CanvasGroup>();
        copy->alpha(group->alpha());
        copy->interactable(group->interactable());
        copy->blocksRaycasts(group->blocksRaycasts());
        copy->ignoreParentGroups(group->ignoreParentGroups());
    }
    if (auto* button = from.GetComponent<engine::Button>()) {
        auto* copy = to.AddComponent<engine::Button>();
        copy->interactable(button->interactable());
        // A handle instead of a raw pointer, because the original may be destroyed while the copy
        // is still on screen. A click then does nothing.
        engine::Handle<engine::Button> original(button);
        copy->onClick().AddTemplateListener([original] {
            if (engine::Button* target = original.get()) {
                target->onClick().Invoke();
            }
        });
    }
    if (const auto* mark = from.GetComponent<TutorialObject>()) {
        to.AddComponent<TutorialObject>()->Setup(mark->tutorial(), mark->type());
    }
}

// The size delta and anchored position only have meaning relative to the anchors and pivot, so all
// five are carried over together.
void CopyRect(const engine::RectTransform& from, engine::RectTransform& to)
{
    to.anchorMin(from.anchorMin());
    to.anchorMax(from.anchorMax());
    to.pivot(from.pivot());
    to.sizeDelta(from.sizeDelta());
    to.anchoredPosition(from.anchoredPosition());
}

engine::GameObject* CopyTree(const engine::GameObject& from, engine::Transform* parent)
{
    engine::GameObject* copy = engine::GameObject::Create<engine::RectTransform>(from.name(), parent);
    // A source node without a rectangle still gets one in the copy, with default values, so the
    // hierarchy keeps its shape.
    if (const auto* rect = from.GetComponent<engine::RectTransform>()) {
        CopyRect(*rect, *copy->GetComponent<engine::RectTransform>());
    }
    CopyComponents(from, *copy);
    for (const engine::Transform* child : from.transform()->children()) {
        engine::GameObject* childCopy = CopyTree(*child->gameObject(), copy->transform());
        // Hidden children stay hidden. Only children are handled here, so the top object keeps the
        // state it was created with, whatever the source's is.
        childCopy->SetActive(child->gameObject()->activeSelf());
    }
    return copy;
}

} // namespace

engine::GameObject* InterfaceCopy::Make(const engine::GameObject& source, engine::Transform* parent)
{
    const auto* rect = source.GetComponent<engine::RectTransform>();
    // Checked before anything is created, so a refused source leaves no half-made copy under the
    // parent.
    if (rect == nullptr) {
        return nullptr;
    }
    engine::GameObject* copy = CopyTree(source, parent);
    // Centred anchors make the size absolute, whatever the original's anchors meant in its own parent.
    auto* copyRect = copy->GetComponent<engine::RectTransform>();
    const engine::Rect place = rect->rect();
    // A source stretched over an 800 x 600 parent has a size delta of 0 x 0, which would become
    // 1920 x 1080 under a parent of that size. With both anchors in one point, a delta of 800 x
    // 600 is the size itself.
    copyRect->anchorMin({0.5f, 0.5f});
    copyRect->anchorMax({0.5f, 0.5f});
    copyRect->sizeDelta({place.width, place.height});
    // Set last, as changing the anchors can move the rectangle. The pivot was copied, so equal
    // positions make the two rectangles coincide.
    copyRect->position(rect->position());
    return copy;
}
