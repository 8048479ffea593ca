// SPDX-License-Identifier: MIT
#include "engine/UI/Dropdown.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

#include <algorithm>

namespace engine {
namespace {

RectTransform* MakeRect(const std::string& name, Transform* parent)
{
    return static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
}

void Place(RectTransform* rect, Vector2 anchor, Vector2 pivot, Vector2 anchored, Vector2 size)
{
    rect->anchorMin(anchor);
    rect->anchorMax(anchor);
    rect->pivot(pivot);
    rect->sizeDelta(size);
    rect->anchoredPosition(anchored);
}

} // namespace

void Dropdown::options(std::vector<std::string> value)
{
    choices = std::move(value);
    Set(chosen, false);
}

void Dropdown::AddOptions(const std::vector<std::string>& more)
{
    std::vector<std::string> all = choices;
    all.insert(all.end(), more.begin(), more.end());
    options(std::move(all));
}

void Dropdown::ClearOptions()
{
    options({});
}

void Dropdown::value(int index)
{
    Set(index, true);
}

void Dropdown::SetValueWithoutNotify(int index)
{
    Set(index, false);
}

void Dropdown::captionText(Handle<Text> value)
{
    caption = value;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue()
{
    if (Text* shown = caption.get()) {
        shown->text(choices.empty() ? std::string() : choices[static_cast<std::size_t>(chosen)]);
    }
}

void Dropdown::Show()
{
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    RectTransform* self = rectTransform();
    if (isExpanded() || !IsInteractable() || canvas == nullptr || self == nullptr) {
        return;
    }
    RectTransform* root = canvas->rootCanvas()->rectTransform();
    // The dropdown's corners in the root's units, whatever scale lies between.
    auto corners = self->GetWorldCorners();
    Vector2 bottomLeft = root->ScreenToLocalPoint(Vector2(corners[0]));
    Vector2 topRight = root->ScreenToLocalPoint(Vector2(corners[2]));
    Vector2 rowSize = topRight - bottomLeft;
    Rect area = root->rect();
    float listHeight = rowSize.y * static_cast<float>(choices.size());
    bool below = bottomLeft.y - listHeight >= area.y || topRight.y + listHeight > area.y + area.height;

    RectTransform* blocker = MakeRect("Blocker", root);
    blocker->anchorMin({0.0f, 0.0f});
    blocker->anchorMax({1.0f, 1.0f});
    blocker->sizeDelta({0.0f, 0.0f});
    blocker->anchoredPosition({0.0f, 0.0f});
    blocker->gameObject()->AddComponent<Image>()->color(Color::Clear());
    Handle<Dropdown> selfHandle(this);
    (void)blocker->gameObject()->AddComponent<Button>()->onClick().AddListener([selfHandle] {
        if (Dropdown* dropdown = selfHandle.get()) {
            dropdown->Hide();
        }
    });
    blockerObject = blocker->gameObject();

    RectTransform* list = MakeRect("Dropdown List", root);
    Vector2 corner = below ? bottomLeft : Vector2(bottomLeft.x, topRight.y);
    Place(list, {0.0f, 0.0f}, {0.0f, below ? 1.0f : 0.0f}, corner - area.min(), {rowSize.x, listHeight});
    list->gameObject()->AddComponent<Image>();
    listObject = list->gameObject();

    Text* style = caption.get();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        RectTransform* row = MakeRect("Item " + std::to_string(i), list);
        Place(row, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, -rowSize.y * static_cast<float>(i)}, rowSize);
        auto* background = row->gameObject()->AddComponent<Image>();
        if (static_cast<int>(i) == chosen) {
            background->color({0.85f, 0.85f, 0.85f, 1.0f});
        }
        int index = static_cast<int>(i);
        (void)row->gameObject()->AddComponent<Button>()->onClick().AddListener([selfHandle, index] {
            if (Dropdown* dropdown = selfHandle.get()) {
                dropdown->Hide();
                dropdown->value(index);
            }
        });
        RectTransform* label = MakeRect("Item Label", row);
        label->anchorMin({0.0f, 0.0f});
        label->anchorMax({1.0f, 1.0f});
        label->sizeDelta({0.0f, 0.0f});
        auto* text = label->gameObject()->AddComponent<Text>();
        text->raycastTarget(false);
        text->text(choices[i]);
        text->alignment(Alignment::MiddleLeft);
        if (style != nullptr) {
            text->font(style->font());
            text->fontSize(style->fontSize());
            text->fontStyle(style->fontStyle());
            text->color(style->color());
        } else {
            text->color(Color::Black());
        }
    }
}

void Dropdown::Hide()
{
    // Deactivated first so the list is neither drawn nor pressed for the rest of this frame.
    for (GameObject* shown : {listObject.get(), blockerObject.get()}) {
        if (shown != nullptr) {
            shown->SetActive(false);
            Object::Destroy(shown);
        }
    }
    listObject.reset();
    blockerObject.reset();
}

void Dropdown::OnPointerClick(PointerEventData& eventData)
{
    (void)eventData;
    if (IsInteractable()) {
        Show();
    }
}

void Dropdown::OnDisable()
{
    Hide();
}

void Dropdown::Set(int index, bool notify)
{
    int last = static_cast<int>(choices.size()) - 1;
    int clamped = std::max(0, std::min(index, last));
    bool differs = clamped != chosen;
    chosen = clamped;
    RefreshShownValue();
    if (differs && notify) {
        changed.Invoke(chosen);
    }
}

} // namespace engine
