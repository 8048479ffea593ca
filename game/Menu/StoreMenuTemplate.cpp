// SPDX-License-Identifier: MIT
#include "game/Menu/StoreMenuTemplate.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Menu/LocalizedText.h"
#include "framework/Menu/MenuWidgets.h"
#include "game/Menu/ShopWidgets.h"
#include "game/Menu/StatusDisplayTemplates.h"
#include "game/Menu/StoreMenu.h"
#include "game/Menu/StoreMenuCoinsPackElement.h"

namespace {

using Orvalis::MenuWidgets;

constexpr float cellHeight = 420.0f;
constexpr float iconSize = 220.0f;
constexpr float awningHeight = 230.0f;
constexpr int awningStripes = 8;
constexpr float gridTop = 420.0f;
constexpr engine::Color stripeCream{0.99f, 0.97f, 0.93f, 1.0f};

engine::RectTransform* RectOf(engine::GameObject* object)
{
    return object->GetComponent<engine::RectTransform>();
}

// The shop's striped awning along the top edge; its stripes are laid out by the holder's row.
engine::RectTransform* Awning(engine::Transform* root)
{
    engine::GameObject* awning = MenuWidgets::CreateRect("AwningHolder", root);
    engine::RectTransform* rect = RectOf(awning);
    ShopWidgets::TopSpan(rect, 0.0f, 0.0f, 0.0f, awningHeight);
    auto* row = awning->AddComponent<engine::HorizontalLayoutGroup>();
    row->childControlWidth(false);
    row->childControlHeight(true);
    const float stripe = MenuWidgets::referenceWidth / static_cast<float>(awningStripes);
    for (int i = 0; i < awningStripes; ++i) {
        engine::Image* band = MenuWidgets::CreateImage("Stripe", awning->transform(),
                                                       i % 2 == 0 ? MenuWidgets::accent : stripeCream);
        band->raycastTarget(false);
        band->rectTransform()->sizeDelta({stripe, awningHeight});
        // The scalloped edge: a round end under every stripe.
        engine::Image* scallop = MenuWidgets::CreateImage("Scallop", band->transform(), band->color());
        scallop->sprite("Icons/Interface/disc");
        scallop->raycastTarget(false);
        MenuWidgets::Place(scallop->rectTransform(), {0.5f, 0.0f}, {stripe, stripe * 0.6f});
    }
    return rect;
}

} // namespace

engine::GameObject* BuildStoreMenuCoinsPackElement(engine::Transform* parent)
{
    engine::Button* card = ShopWidgets::Card("StoreMenuCoinsPackElement", parent, {320.0f, cellHeight});
    engine::Transform* cell = card->transform();
    StoreMenuCoinsPackElement::Parts parts;
    parts.actionButton = card;

    parts.iconImage = MenuWidgets::CreateImage("IconImage", cell, MenuWidgets::light);
    parts.iconImage->preserveAspect(true);
    parts.iconImage->raycastTarget(false);
    MenuWidgets::Place(parts.iconImage->rectTransform(), {0.5f, 1.0f}, {iconSize, iconSize},
                       {0.0f, -20.0f - iconSize / 2.0f});

    parts.nameText = MenuWidgets::CreateText("NameText", cell, 42, MenuWidgets::ink,
                                             engine::Alignment::MiddleCenter, engine::FontStyle::Bold);
    parts.nameText->raycastTarget(false);
    engine::RectTransform* nameRect = parts.nameText->rectTransform();
    nameRect->anchorMin({0.0f, 0.0f});
    nameRect->anchorMax({1.0f, 0.0f});
    nameRect->pivot({0.5f, 0.5f});
    nameRect->offsetMin({12.0f, 90.0f});
    nameRect->offsetMax({-12.0f, 170.0f});

    engine::GameObject* price =
        ShopWidgets::PriceBadge("PriceBadge", cell, "Icons/Interface/gem", &parts.priceText);
    MenuWidgets::Place(RectOf(price), {0.5f, 0.0f}, {130.0f, 64.0f}, {0.0f, 50.0f});

    card->gameObject()->AddComponent<StoreMenuCoinsPackElement>()->parts(parts);
    return card->gameObject();
}

StoreMenu* BuildStoreMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("StoreMenu", canvas);
    MenuWidgets::Stretch(
        MenuWidgets::CreateImage("Background", root->transform(), MenuWidgets::background)->rectTransform());
    engine::RectTransform* awning = Awning(root->transform());

    engine::Text* title = ShopWidgets::Title(root->transform());
    title->gameObject()->AddComponent<Orvalis::LocalizedText>()->entry("Menu", "menu_store");
    title->color(MenuWidgets::ink);
    engine::Button* close = MenuWidgets::CreateCloseButton(root->transform(), 60.0f);
    if (auto* face = close->gameObject()->GetComponent<engine::Image>()) {
        face->color(MenuWidgets::ink);
    }
    ResourcesScreen* wallet =
        StatusDisplayTemplates::BuildResourcesScreen(root->transform(), {0.5f, 1.0f}, false);
    RectOf(wallet->gameObject())->anchoredPosition({0.0f, -320.0f});

    engine::GameObject* holder = MenuWidgets::CreateRect("CoinsHolder", root->transform());
    engine::RectTransform* holderRect = RectOf(holder);
    ShopWidgets::TopSpan(holderRect, ShopWidgets::margin, ShopWidgets::margin, gridTop, 0.0f);
    auto* grid = holder->AddComponent<engine::GridLayoutGroup>();
    // The width follows the screen at every update; the height is the cell's own.
    grid->cellSize({320.0f, cellHeight});
    grid->spacing({20.0f, 30.0f});
    grid->constraint(engine::GridConstraint::FixedColumnCount);
    grid->constraintCount(StoreMenu::gridColumns);
    grid->padding({0.0f, 0.0f, 30.0f, 30.0f});
    grid->childAlignment(engine::Alignment::UpperCenter);
    holder->AddComponent<engine::ContentSizeFitter>()->verticalFit(engine::FitMode::PreferredSize);

    auto* menu = root->AddComponent<StoreMenu>();
    menu->parts({close, awning, wallet, holderRect,
                 engine::Template("StoreMenuCoinsPackElement", BuildStoreMenuCoinsPackElement)});
    return menu;
}
