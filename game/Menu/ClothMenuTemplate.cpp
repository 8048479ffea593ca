// SPDX-License-Identifier: MIT
#include "game/Menu/ClothMenuTemplate.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Text.h"
#include "framework/Menu/LocalizedText.h"
#include "framework/Menu/MenuWidgets.h"
#include "game/Menu/ClothMenu.h"
#include "game/Menu/ClothMenuElement.h"
#include "game/Menu/StatusDisplayTemplates.h"

#include <array>
#include <string>

namespace {

using Orvalis::MenuWidgets;

constexpr engine::Vector2 cardSize{300.0f, 400.0f};
constexpr float iconSize = 220.0f;
constexpr float margin = 40.0f;
constexpr float filterCentre = 440.0f;
constexpr float searchTop = 530.0f;
constexpr float listTop = 680.0f;
constexpr engine::Color lockShade{0.16f, 0.17f, 0.22f, 0.45f};
constexpr engine::Color badgeFace{0.16f, 0.17f, 0.22f, 0.85f};
constexpr engine::Color filterFace{0.20f, 0.47f, 0.51f, 1.0f};

engine::RectTransform* RectOf(engine::GameObject* object)
{
    return object->GetComponent<engine::RectTransform>();
}

// Anchored by its top edge to the parent's top, spanning its width between insets.
void TopSpan(engine::RectTransform* rect, float left, float right, float top, float height)
{
    rect->anchorMin({0.0f, 1.0f});
    rect->anchorMax({1.0f, 1.0f});
    rect->pivot({0.5f, 1.0f});
    rect->offsetMin({left, -top - height});
    rect->offsetMax({-right, -top});
}

// A price on a dark pill: the coin or gem icon, then the amount.
engine::GameObject* PriceBadge(const std::string& name, engine::Transform* parent, const std::string& sprite,
                               engine::Vector2 offset, engine::Text** amount)
{
    engine::Image* pill = MenuWidgets::CreateImage(name, parent, badgeFace);
    pill->sprite("Icons/Interface/pill");
    pill->raycastTarget(false);
    MenuWidgets::Place(pill->rectTransform(), {0.5f, 0.0f}, {130.0f, 64.0f}, offset);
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

struct FilterLayout {
    const char* name;
    const char* labelKey;
    std::vector<ClothModel> types;
};

ClothMenu::ClothButton FilterButton(const FilterLayout& layout, engine::Transform* parent, float x,
                                    float width)
{
    engine::Button* button = MenuWidgets::CreateButton(layout.name, parent, filterFace, {width, 110.0f});
    MenuWidgets::Place(RectOf(button->gameObject()), {0.0f, 1.0f}, {width, 110.0f},
                       {x + width / 2.0f, -filterCentre});
    engine::Text* label = button->gameObject()->GetComponentInChildren<engine::Text>();
    label->gameObject()->AddComponent<Orvalis::LocalizedText>()->entry("Menu", layout.labelKey);
    label->fontSize(44);
    // The lit band under the label marks a filter that is on.
    engine::Image* lit = MenuWidgets::CreateImage("ActivatedImage", button->transform(), MenuWidgets::accent);
    lit->raycastTarget(false);
    lit->rectTransform()->anchorMin({0.0f, 0.0f});
    lit->rectTransform()->anchorMax({1.0f, 0.0f});
    lit->rectTransform()->pivot({0.5f, 0.0f});
    lit->rectTransform()->offsetMin({10.0f, 8.0f});
    lit->rectTransform()->offsetMax({-10.0f, 22.0f});
    return {engine::Handle<engine::Button>(button), layout.types, engine::Handle<engine::Image>(lit)};
}

engine::InputField* SearchField(engine::Transform* parent)
{
    engine::Image* box = MenuWidgets::CreateImage("SearchTextField", parent, MenuWidgets::panel);
    TopSpan(box->rectTransform(), margin, margin, searchTop, 110.0f);
    box->gameObject()->AddComponent<engine::RectMask>();
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    engine::Text* text = MenuWidgets::CreateText("Text", box->transform(), 50, MenuWidgets::ink,
                                                 engine::Alignment::MiddleLeft);
    text->wrapping(false);
    MenuWidgets::Stretch(text->rectTransform(), 28.0f);
    engine::Text* hint = MenuWidgets::CreateText("Placeholder", box->transform(), 50, MenuWidgets::secondary,
                                                 engine::Alignment::MiddleLeft, engine::FontStyle::Italic);
    hint->wrapping(false);
    MenuWidgets::Stretch(hint->rectTransform(), 28.0f);
    hint->gameObject()->AddComponent<Orvalis::LocalizedText>()->entry("Menu", "cloth_search");
    engine::Image* caret = MenuWidgets::CreateImage("Caret", text->transform(), MenuWidgets::ink);
    caret->rectTransform()->sizeDelta({5.0f, 58.0f});
    caret->raycastTarget(false);
    field->textComponent(engine::Handle<engine::Text>(text));
    field->placeholder(engine::Handle<engine::Graphic>(hint));
    field->caret(engine::Handle<engine::Graphic>(caret));
    return field;
}

} // namespace

engine::GameObject* BuildClothMenuElement(engine::Transform* parent)
{
    engine::Button* card =
        MenuWidgets::CreateButton("ClothMenuElement", parent, MenuWidgets::light, cardSize);
    engine::Transform* row = card->transform();
    // The button's own label is not used: the name has its own text under the icon.
    if (engine::Text* unused = card->gameObject()->GetComponentInChildren<engine::Text>()) {
        unused->gameObject()->SetActive(false);
    }

    engine::Image* icon = MenuWidgets::CreateImage("IconImage", row, MenuWidgets::light);
    icon->preserveAspect(true);
    icon->raycastTarget(false);
    MenuWidgets::Place(icon->rectTransform(), {0.5f, 1.0f}, {iconSize, iconSize},
                       {0.0f, -20.0f - iconSize / 2.0f});

    engine::Text* name = MenuWidgets::CreateText("NameText", row, 38, MenuWidgets::ink,
                                                 engine::Alignment::MiddleCenter, engine::FontStyle::Bold);
    name->raycastTarget(false);
    MenuWidgets::Place(name->rectTransform(), {0.5f, 0.0f}, {cardSize.x - 24.0f, 100.0f}, {0.0f, 120.0f});

    engine::Image* shade = MenuWidgets::CreateImage("LockedFilter", row, lockShade);
    shade->raycastTarget(false);
    MenuWidgets::Stretch(shade->rectTransform());
    engine::Image* lock = MenuWidgets::CreateImage("Lock", shade->transform(), MenuWidgets::light);
    lock->sprite("Icons/Interface/lock");
    lock->raycastTarget(false);
    MenuWidgets::Place(lock->rectTransform(), {1.0f, 1.0f}, {70.0f, 70.0f}, {-45.0f, -45.0f});

    engine::Text* coinsText = nullptr;
    engine::Text* gemsText = nullptr;
    engine::GameObject* coins =
        PriceBadge("CoinsPrice", row, "Icons/Interface/coin", {-70.0f, 42.0f}, &coinsText);
    engine::GameObject* gems = PriceBadge("GemsPrice", row, "Icons/Interface/gem", {70.0f, 42.0f}, &gemsText);

    auto* element = card->gameObject()->AddComponent<ClothMenuElement>();
    element->parts({icon, name, shade->gameObject(), coins, coinsText, gems, gemsText, card});
    return card->gameObject();
}

ClothMenu* BuildClothMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("ClothMenu", canvas);
    MenuWidgets::Stretch(
        MenuWidgets::CreateImage("Background", root->transform(), MenuWidgets::background)->rectTransform());

    engine::Text* title = MenuWidgets::CreateText("NameText", root->transform(), 90, MenuWidgets::light,
                                                  engine::Alignment::MiddleCenter, engine::FontStyle::Bold);
    TopSpan(title->rectTransform(), 200.0f, 200.0f, 60.0f, 130.0f);
    // Drawn over the background, the title is what a touch there finds first.
    title->raycastTarget(true);

    engine::Button* close =
        MenuWidgets::CreateButton("CloseButton", root->transform(), MenuWidgets::accent, {130.0f, 130.0f});
    MenuWidgets::Place(RectOf(close->gameObject()), {1.0f, 1.0f}, {130.0f, 130.0f},
                       {-margin - 65.0f, -60.0f - 65.0f});
    if (engine::Text* unused = close->gameObject()->GetComponentInChildren<engine::Text>()) {
        unused->gameObject()->SetActive(false);
    }
    engine::Image* cross = MenuWidgets::CreateImage("Cross", close->transform(), MenuWidgets::light);
    cross->sprite("Icons/Achievement/close");
    cross->raycastTarget(false);
    MenuWidgets::Stretch(cross->rectTransform(), 30.0f);

    ResourcesScreen* wallet =
        StatusDisplayTemplates::BuildResourcesScreen(root->transform(), {0.5f, 1.0f}, false);
    RectOf(wallet->gameObject())->anchoredPosition({0.0f, -250.0f});

    const std::array<FilterLayout, 3> layouts{{
        {"TopsButton", "cloth_filter_tops", {ClothModel::Shirt, ClothModel::Christmas_Jacket}},
        {"BottomsButton", "cloth_filter_bottoms", {ClothModel::Pants, ClothModel::Christmas_Pants}},
        {"DressesButton", "cloth_filter_dresses", {ClothModel::Dress, ClothModel::Halloween_Tunic}},
    }};
    const float gap = 20.0f;
    const float width = (1080.0f - 2.0f * margin - 2.0f * gap) / 3.0f;
    std::vector<ClothMenu::ClothButton> filters;
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        filters.push_back(FilterButton(layouts[i], root->transform(),
                                       margin + static_cast<float>(i) * (width + gap), width));
    }
    engine::InputField* search = SearchField(root->transform());

    engine::GameObject* viewport = MenuWidgets::CreateRect("Viewport", root->transform());
    engine::RectTransform* viewRect = RectOf(viewport);
    viewRect->anchorMin({0.0f, 0.0f});
    viewRect->anchorMax({1.0f, 1.0f});
    viewRect->pivot({0.5f, 1.0f});
    viewRect->offsetMin({margin, margin});
    viewRect->offsetMax({-margin, -listTop});
    viewport->AddComponent<engine::RectMask>();
    MenuWidgets::Stretch(
        MenuWidgets::CreateImage("ViewportBackground", viewport->transform(), {1.0f, 1.0f, 1.0f, 0.12f})
            ->rectTransform());

    engine::GameObject* holder = MenuWidgets::CreateRect("ElementHolder", viewport->transform());
    engine::RectTransform* holderRect = RectOf(holder);
    TopSpan(holderRect, 0.0f, 0.0f, 0.0f, 0.0f);
    auto* grid = holder->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize(cardSize);
    grid->spacing({20.0f, 24.0f});
    grid->constraint(engine::GridConstraint::FixedColumnCount);
    grid->constraintCount(3);
    grid->padding({20.0f, 20.0f, 24.0f, 24.0f});
    holder->AddComponent<engine::ContentSizeFitter>()->verticalFit(engine::FitMode::PreferredSize);
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->content(holderRect);
    scroll->vertical(true);

    auto* menu = root->AddComponent<ClothMenu>();
    menu->parts({title, wallet, holderRect, engine::Template("ClothMenuElement", BuildClothMenuElement),
                 search, std::move(filters), close});
    return menu;
}
