// SPDX-License-Identifier: MIT
#include "engine/Ads/AdvertWidgets.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace engine::AdvertWidgets {

// Creates the canvas, images, labels and buttons that the full-screen advert and the banner are
// made of. Both position their widgets with Stretch or Place, which overwrite the anchors, pivot,
// size and offset of a rect, so a later call replaces an earlier one. The pivot is the centre in
// both, so offsets point at a widget's middle.
GameObject* CreateAdvertCanvas(const std::string& name, int sortingOrder)
{
    GameObject* root = GameObject::Create<RectTransform>(name);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder(sortingOrder);
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->uiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->referenceResolution({1080.0f, 1920.0f});
    // Halfway between matching width and matching height, so a screen of another shape is not
    // scaled by one side alone.
    scaler->matchWidthOrHeight(0.5f);
    return root;
}

void Stretch(RectTransform* rect)
{
    rect->anchorMin({0.0f, 0.0f});
    rect->anchorMax({1.0f, 1.0f});
    rect->pivot({0.5f, 0.5f});
    rect->anchoredPosition({0.0f, 0.0f});
    // With the anchors on opposite corners the size is relative to the parent: zero fills it, and
    // a negative value insets.
    rect->sizeDelta({0.0f, 0.0f});
}

void Place(RectTransform* rect, Vector2 anchor, Vector2 size, Vector2 offset)
{
    // Both anchors on one point make sizeDelta the plain size, whatever the parent measures.
    rect->anchorMin(anchor);
    rect->anchorMax(anchor);
    rect->pivot({0.5f, 0.5f});
    rect->sizeDelta(size);
    rect->anchoredPosition(offset);
}

Image* CreateImage(const std::string& name, Transform* parent, Color color)
{
    auto* image = GameObject::Create<RectTransform>(name, parent)->AddComponent<Image>();
    image->color(color);
    return image;
}

Text* CreateLabel(const std::string& name, Transform* parent, int size, Color color, Alignment alignment,
                  FontStyle style)
{
    auto* text = GameObject::Create<RectTransform>(name, parent)->AddComponent<Text>();
    text->fontSize(size);
    text->color(color);
    text->alignment(alignment);
    text->fontStyle(style);
    // A label on a button must not catch the tap meant for the button's face.
    text->raycastTarget(false);
    return text;
}

Button* CreateButton(const std::string& name, Transform* parent, Color color, Vector2 size)
{
    Image* face = CreateImage(name, parent, color);
    face->rectTransform()->sizeDelta(size);
    return face->gameObject()->AddComponent<Button>();
}

} // namespace engine::AdvertWidgets
