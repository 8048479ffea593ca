// SPDX-License-Identifier: MIT
#include "game/Menu/SupermarketMenuTemplate.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Menu/LocalizedText.h"
#include "framework/Menu/MenuWidgets.h"
#include "game/Menu/ShopWidgets.h"
#include "game/Menu/StatusDisplayTemplates.h"
#include "game/Menu/SupermarketMenu.h"
#include "game/Menu/SupermarketMenuElement.h"

namespace {

using Orvalis::MenuWidgets;

constexpr engine::Vector2 cardSize{300.0f, 430.0f};
constexpr float iconSize = 200.0f;
constexpr float listTop = 400.0f;
constexpr engine::Color fullShade{0.16f, 0.17f, 0.22f, 0.55f};

engine::RectTransform* RectOf(engine::GameObject* object)
{
    return object->GetComponent<engine::RectTransform>();
}

} // namespace

engine::GameObject* BuildSupermarketMenuElement(engine::Transform* parent)
{
    engine::Button* card = ShopWidgets::Card("SupermarketMenuElement", parent, cardSize);
    engine::Transform* row = card->transform();
    SupermarketMenuElement::Parts parts;
    parts.actionButton = card;

    parts.iconImage = MenuWidgets::CreateImage("IconImage", row, MenuWidgets::light);
    parts.iconImage->preserveAspect(true);
    parts.iconImage->raycastTarget(false);
    MenuWidgets::Place(parts.iconImage->rectTransform(), {0.5f, 1.0f}, {iconSize, iconSize},
                       {0.0f, -30.0f - iconSize / 2.0f});

    // The amount held, on a round navy badge over the icon's top-left corner.
    engine::Image* held = MenuWidgets::CreateImage("Amount", row, ShopWidgets::badgeFace);
    held->sprite("Icons/Interface/disc");
    held->raycastTarget(false);
    MenuWidgets::Place(held->rectTransform(), {0.0f, 1.0f}, {84.0f, 84.0f}, {58.0f, -58.0f});
    parts.amountText = MenuWidgets::CreateText("AmountText", held->transform(), 40, MenuWidgets::light,
                                               engine::Alignment::MiddleCenter, engine::FontStyle::Bold);
    parts.amountText->raycastTarget(false);
    parts.amountText->wrapping(false);
    MenuWidgets::Stretch(parts.amountText->rectTransform(), 4.0f);

    parts.nameText = MenuWidgets::CreateText("NameText", row, 38, MenuWidgets::ink,
                                             engine::Alignment::MiddleCenter, engine::FontStyle::Bold);
    parts.nameText->raycastTarget(false);
    MenuWidgets::Place(parts.nameText->rectTransform(), {0.5f, 0.0f}, {cardSize.x - 24.0f, 100.0f},
                       {0.0f, 135.0f});

    // The prices, centred on the card whichever of the two it has.
    engine::GameObject* prices = MenuWidgets::CreateRect("Prices", row);
    MenuWidgets::Place(RectOf(prices), {0.5f, 0.0f}, {cardSize.x - 20.0f, 64.0f}, {0.0f, 48.0f});
    auto* line = prices->AddComponent<engine::HorizontalLayoutGroup>();
    line->spacing(10.0f);
    line->childAlignment(engine::Alignment::MiddleCenter);
    parts.coinsPrice =
        ShopWidgets::PriceBadge("CoinsPrice", prices->transform(), "Icons/Interface/coin", &parts.coinsText);
    parts.gemsPrice =
        ShopWidgets::PriceBadge("GemsPrice", prices->transform(), "Icons/Interface/gem", &parts.gemsText);

    // A full stock: the card dims and says so; buying goes on.
    engine::Image* shade = MenuWidgets::CreateImage("LockedFilter", row, fullShade);
    shade->raycastTarget(false);
    MenuWidgets::Stretch(shade->rectTransform());
    engine::Text* full = MenuWidgets::CreateText("FullText", shade->transform(), 46, MenuWidgets::light,
                                                 engine::Alignment::MiddleCenter, engine::FontStyle::Bold);
    full->raycastTarget(false);
    full->gameObject()->AddComponent<Orvalis::LocalizedText>()->entry("Menu", "menu_supermarket_full");
    MenuWidgets::Place(full->rectTransform(), {0.5f, 1.0f}, {cardSize.x - 20.0f, 80.0f},
                       {0.0f, -30.0f - iconSize / 2.0f});
    parts.lockedFilter = shade->gameObject();

    card->gameObject()->AddComponent<SupermarketMenuElement>()->parts(parts);
    return card->gameObject();
}

SupermarketMenu* BuildSupermarketMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("SupermarketMenu", canvas);
    MenuWidgets::Stretch(
        MenuWidgets::CreateImage("Background", root->transform(), MenuWidgets::background)->rectTransform());
    engine::Text* title = ShopWidgets::Title(root->transform());
    engine::Button* close = MenuWidgets::CreateCloseButton(root->transform(), 60.0f);
    ResourcesScreen* wallet =
        StatusDisplayTemplates::BuildResourcesScreen(root->transform(), {0.5f, 1.0f}, false);
    RectOf(wallet->gameObject())->anchoredPosition({0.0f, -250.0f});

    engine::RectTransform* holderRect = MenuWidgets::CreateScrollList(
        root->transform(), "ElementHolder", listTop, ShopWidgets::margin, {1.0f, 1.0f, 1.0f, 0.12f});
    auto* grid = holderRect->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize(cardSize);
    grid->spacing({20.0f, 24.0f});
    grid->constraint(engine::GridConstraint::FixedColumnCount);
    grid->constraintCount(3);
    grid->padding({20.0f, 20.0f, 24.0f, 24.0f});

    auto* menu = root->AddComponent<SupermarketMenu>();
    menu->parts({title, wallet, holderRect,
                 engine::Template("SupermarketMenuElement", BuildSupermarketMenuElement), close});
    return menu;
}
