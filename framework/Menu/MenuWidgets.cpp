// SPDX-License-Identifier: MIT
#include "framework/Menu/MenuWidgets.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Text.h"

namespace Orvalis {

namespace {

// Builds the menus' UI pieces with functions that keep no state: each helper that creates an
// object goes through CreateRect, then adds components and sets the rectangle. Larger pieces are
// made from smaller ones, so a button is an image with a stretched text inside, and the close
// button and the scroll list reuse the same helpers. A change to CreateText, Stretch or
// CreateButton therefore reaches whatever is built on them.
constexpr float labelInset = 28.0f;

} // namespace

engine::Canvas* MenuWidgets::CreateCanvas(const std::string& name, engine::Transform* parent)
{
    engine::GameObject* object = CreateRect(name, parent);
    auto* canvas = object->AddComponent<engine::Canvas>();
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler->referenceResolution({referenceWidth, referenceHeight});
    // Phones differ more in height than in width; a blend keeps both margins and text sizes sane.
    scaler->matchWidthOrHeight(0.5f);
    return canvas;
}

engine::GameObject* MenuWidgets::CreateRect(const std::string& name, engine::Transform* parent)
{
    return engine::GameObject::Create<engine::RectTransform>(name, parent);
}

void MenuWidgets::Stretch(engine::RectTransform* rect, float margin)
{
    rect->anchorMin({0.0f, 0.0f});
    rect->anchorMax({1.0f, 1.0f});
    rect->pivot({0.5f, 0.5f});
    rect->anchoredPosition({0.0f, 0.0f});
    // With the anchors on the parent's corners, sizeDelta is the difference from the parent's
    // size, so the margin comes off twice on each axis. Margin 30 gives -60, and a 130 unit square
    // parent leaves a 70 unit square.
    rect->sizeDelta({-2.0f * margin, -2.0f * margin});
}

void MenuWidgets::Place(engine::RectTransform* rect, engine::Vector2 anchor, engine::Vector2 size,
                        engine::Vector2 offset)
{
    rect->anchorMin(anchor);
    // Equal anchors make sizeDelta the size itself instead of a difference from the parent, so the
    // rectangle keeps its size when the parent's changes.
    rect->anchorMax(anchor);
    rect->pivot({0.5f, 0.5f});
    rect->sizeDelta(size);
    rect->anchoredPosition(offset);
}

engine::Image* MenuWidgets::CreateImage(const std::string& name, engine::Transform* parent,
                                        engine::Color color)
{
    auto* image = CreateRect(name, parent)->AddComponent<engine::Image>();
    image->color(color);
    return image;
}

engine::Text* MenuWidgets::CreateText(const std::string& name, engine::Transform* parent, int size,
                                      engine::Color color, engine::Alignment alignment,
                                      engine::FontStyle style)
{
    auto* text = CreateRect(name, parent)->AddComponent<engine::Text>();
    text->fontSize(size);
    text->color(color);
    text->alignment(alignment);
    text->fontStyle(style);
    text->wrapping(true);
    // Text catches no rays, so a press on a label reaches the button face behind it.
    text->raycastTarget(false);
    return text;
}

engine::Button* MenuWidgets::CreateButton(const std::string& name, engine::Transform* parent,
                                          engine::Color color, engine::Vector2 size)
{
    engine::Image* face = CreateImage(name, parent, color);
    face->rectTransform()->sizeDelta(size);
    auto* button = face->gameObject()->AddComponent<engine::Button>();
    engine::Text* label = CreateText("Label", face->transform(), buttonLabelSize, light,
                                     engine::Alignment::MiddleCenter, engine::FontStyle::Bold);
    Stretch(label->rectTransform());
    // Room at the ends so a label shrunk to the width does not touch the face's edges.
    label->rectTransform()->offsetMin({labelInset, 8.0f});
    // These offsets replace the zero margin from Stretch, so they must follow it. On a 380 x 150
    // button the label gets 380 - 56 = 324 by 150 - 16 = 134 units.
    label->rectTransform()->offsetMax({-labelInset, -8.0f});
    // One line, shrunk until it fits: a label broken over two lines reads worse than a smaller one.
    label->wrapping(false);
    label->bestFit(true);
    label->minFontSize(minimumLabelSize);
    return button;
}

engine::GameObject* MenuWidgets::CreateMenuObject(const std::string& name, engine::Transform* parent)
{
    engine::GameObject* object = CreateRect(name, parent);
    Stretch(object->GetComponent<engine::RectTransform>());
    object->AddComponent<engine::CanvasGroup>();
    return object;
}

engine::Button* MenuWidgets::CreateCloseButton(engine::Transform* parent, float top)
{
    engine::Button* close = CreateButton("CloseButton", parent, accent, {closeButtonSize, closeButtonSize});
    auto* rect = close->gameObject()->GetComponent<engine::RectTransform>();
    rect->anchorMin({1.0f, 1.0f});
    rect->anchorMax({1.0f, 1.0f});
    rect->pivot({1.0f, 1.0f});
    // Anchors and pivot are both at the top-right corner, so the offset runs from corner to
    // corner; both parts are negative because the button lies to the left of the parent's corner
    // and below it.
    rect->anchoredPosition({-screenMargin, -top});
    // The cross says what the button does in every language; the label stays empty.
    if (engine::Text* unused = close->gameObject()->GetComponentInChildren<engine::Text>()) {
        unused->gameObject()->SetActive(false);
    }
    engine::Image* cross = CreateImage("Cross", close->transform(), light);
    cross->sprite("Icons/Achievement/close");
    cross->raycastTarget(false);
    Stretch(cross->rectTransform(), 30.0f);
    return close;
}

engine::RectTransform* MenuWidgets::CreateScrollList(engine::Transform* parent, const std::string& holderName,
                                                     float top, float margin, engine::Color tint)
{
    engine::GameObject* viewport = CreateRect("Viewport", parent);
    auto* viewRect = viewport->GetComponent<engine::RectTransform>();
    viewRect->anchorMin({0.0f, 0.0f});
    viewRect->anchorMax({1.0f, 1.0f});
    viewRect->pivot({0.5f, 1.0f});
    // The anchors span the parent, so the offsets are insets from its edges. In a 1080 x 1920
    // parent with top 240 and margin 40 the viewport is 1000 wide and 1920 - 240 - 40 = 1640 high.
    viewRect->offsetMin({margin, margin});
    viewRect->offsetMax({-margin, -top});
    viewport->AddComponent<engine::RectMask>();
    // The background is created before the holder, so the rows draw over it.
    Stretch(CreateImage("ViewportBackground", viewport->transform(), tint)->rectTransform());

    engine::GameObject* holder = CreateRect(holderName, viewport->transform());
    auto* holderRect = holder->GetComponent<engine::RectTransform>();
    holderRect->anchorMin({0.0f, 1.0f});
    holderRect->anchorMax({1.0f, 1.0f});
    holderRect->pivot({0.5f, 1.0f});
    holderRect->offsetMin({0.0f, 0.0f});
    holderRect->offsetMax({0.0f, 0.0f});
    // Only the height follows the content; the width stays tied to the viewport by the anchors and
    // zero offsets. With the pivot at the top, added rows extend the holder downwards.
    holder->AddComponent<engine::ContentSizeFitter>()->verticalFit(engine::FitMode::PreferredSize);

    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->content(holderRect);
    scroll->vertical(true);
    return holderRect;
}

} // namespace Orvalis
