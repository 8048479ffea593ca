// SPDX-License-Identifier: MIT
#include "game/Menu/ShopWidgets.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Menu/MenuWidgets.h"

using Orvalis::MenuWidgets;

// Puts together the price badge, title and card of the shop screens from MenuWidgets pieces. The
// badge and the card come back without a position, which is left to the caller, while Title places
// itself through TopSpan. The badge's images and text ignore touches, so that a badge lying on a
// card does not take the card's taps. `amount` is written without a check and must not be null.
engine::GameObject* ShopWidgets::PriceBadge(const std::string& name, engine::Transform* parent,
                                            const std::string& sprite, engine::Text** amount)
{
    engine::Image* pill = MenuWidgets::CreateImage(name, parent, badgeFace);
    pill->sprite("Icons/Interface/pill");
    pill->raycastTarget(false);
    pill->rectTransform()->sizeDelta({130.0f, 64.0f});
    engine::Image* icon = MenuWidgets::CreateImage("Icon", pill->transform(), MenuWidgets::light);
    icon->sprite(sprite);
    icon->raycastTarget(false);
    MenuWidgets::Place(icon->rectTransform(), {0.0f, 0.5f}, {48.0f, 48.0f}, {34.0f, 0.0f});
    engine::Text* text = MenuWidgets::CreateText("Amount", pill->transform(), 40, MenuWidgets::light,
                                                 engine::Alignment::MiddleCenter, engine::FontStyle::Bold);
    text->raycastTarget(false);
    MenuWidgets::Place(text->rectTransform(), {0.5f, 0.5f}, {70.0f, 60.0f}, {24.0f, 0.0f});
    *amount = text;
    return pill->gameObject();
}

engine::Text* ShopWidgets::Title(engine::Transform* root)
{
    engine::Text* title = MenuWidgets::CreateText("NameText", root, 90, MenuWidgets::light,
                                                  engine::Alignment::MiddleCenter, engine::FontStyle::Bold);
    // On a root 1080 wide this leaves the title 680 units, from 60 to 190 below the top edge.
    TopSpan(title->rectTransform(), 200.0f, 200.0f, 60.0f, 130.0f);
    // A long title stays on one line and shrinks to fit, down to the smallest label size.
    title->wrapping(false);
    title->bestFit(true);
    title->minFontSize(MenuWidgets::minimumLabelSize);
    // Drawn over the background, the title is what a touch there finds first.
    title->raycastTarget(true);
    return title;
}

// The label is hidden here, before the caller adds texts of its own, because the search by type
// could no longer tell them apart.
engine::Button* ShopWidgets::Card(const std::string& name, engine::Transform* parent, engine::Vector2 size)
{
    engine::Button* card = MenuWidgets::CreateButton(name, parent, MenuWidgets::light, size);
    if (engine::Text* unused = card->gameObject()->GetComponentInChildren<engine::Text>()) {
        unused->gameObject()->SetActive(false);
    }
    return card;
}

// Both anchors lie on the parent's top edge, so the width follows the parent and the height stays
// fixed. Offsets count upwards and to the right, hence the minus signs: a top of 60 and a height
// of 130 give a lower edge at -190 and an upper edge at -60.
void ShopWidgets::TopSpan(engine::RectTransform* rect, float left, float right, float top, float height)
{
    rect->anchorMin({0.0f, 1.0f});
    rect->anchorMax({1.0f, 1.0f});
    rect->pivot({0.5f, 1.0f});
    rect->offsetMin({left, -top - height});
    rect->offsetMax({-right, -top});
}
