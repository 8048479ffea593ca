// SPDX-License-Identifier: MIT
#include "game/Menu/CatalogueMenuTemplate.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Menu/LocalizedText.h"
#include "framework/Menu/MenuWidgets.h"
#include "game/Menu/PlayerMenu.h"
#include "game/Menu/PlayerMenuElement.h"
#include "game/Menu/SkinMenu.h"
#include "game/Menu/SkinMenuElement.h"
#include "game/Menu/SlotMenu.h"
#include "game/Menu/SlotMenuElement.h"
#include "game/Menu/StatusDisplayTemplates.h"
#include "game/Menu/SurfaceMenu.h"
#include "game/Menu/SurfaceMenuElement.h"

namespace {

using Orvalis::MenuWidgets;

// Lays out the widgets of the catalogue pages and ties them to menu and row components.
// BuildScreen makes the page and returns its parts, among them the row template; for the simple
// screens that template builds a card through BuildCard and hands its parts to the row component.
// BuildSimpleScreen joins these steps, while BuildFilter and BuildSearchField add the controls a
// wardrobe page has between wallet and grid. Siblings made later are drawn over earlier ones, so
// the order of creation matters.
constexpr engine::Vector2 cardSize{300.0f, 400.0f};
constexpr float iconSize = 220.0f;
constexpr float margin = MenuWidgets::screenMargin;
// Filters are 110 high, so a centre of 440 has them run from 385 to 495; the search box takes 530
// to 640, and wardrobeListTop starts the grid at 680. Moving one affects the others.
constexpr float filterCentre = 440.0f;
constexpr float searchTop = 530.0f;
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
    // Both offsets are measured from the parent's top edge, where y grows upwards, hence the minus
    // signs: top 530 and height 110 give -640 for the lower edge and -530 for the upper.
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
    MenuWidgets::Place(pill->rectTransform(), {0.5f, 0.0f}, {140.0f, 64.0f}, offset);
    engine::Image* icon = MenuWidgets::CreateImage("Icon", pill->transform(), MenuWidgets::light);
    icon->sprite(sprite);
    icon->raycastTarget(false);
    MenuWidgets::Place(icon->rectTransform(), {0.0f, 0.5f}, {44.0f, 44.0f}, {28.0f, 0.0f});
    // Four digits fit between the icon and the pill's end.
    engine::Text* text = MenuWidgets::CreateText("Amount", pill->transform(), 38, MenuWidgets::light,
                                                 engine::Alignment::MiddleCenter, engine::FontStyle::Bold);
    text->raycastTarget(false);
    // Measured from the pill's left end, the icon covers 6 to 50 and the amount 53 to 137 of its
    // 140 units.
    MenuWidgets::Place(text->rectTransform(), {0.5f, 0.5f}, {84.0f, 60.0f}, {25.0f, 0.0f});
    *amount = text;
    return pill->gameObject();
}

// Builds a whole screen with menu type M and row type E. Both need a parts() that takes the struct
// the shared builders return, since that call is what connects the widgets to them.
template <typename M, typename E>
M* BuildSimpleScreen(const std::string& name, const std::string& elementName, engine::Transform* canvas)
{
    engine::GameObject* root = nullptr;
    // The template's function captures the element name by value because it can run after this
    // call has returned.
    const CatalogueScreen::Parts parts = CatalogueMenuTemplate::BuildScreen(
        name, canvas, CatalogueMenuTemplate::listTop,
        engine::Template(elementName,
                         [elementName](engine::Transform* parent) {
                             return CatalogueMenuTemplate::BuildElement<E>(elementName, parent);
                         }),
        &root);
    auto* menu = root->AddComponent<M>();
    menu->parts(parts);
    return menu;
}

} // namespace

// Makes the card's widgets without any behaviour. The shade is made after the icon and name so
// that it dims them, and the badges after the shade so that the prices stay bright.
CatalogueMenuElement::Parts CatalogueMenuTemplate::BuildCard(const std::string& name,
                                                             engine::Transform* parent)
{
    engine::Button* card = MenuWidgets::CreateButton(name, parent, MenuWidgets::light, cardSize);
    engine::Transform* row = card->transform();
    // The button's own label is not used: the name has its own text under the icon.
    if (engine::Text* unused = card->gameObject()->GetComponentInChildren<engine::Text>()) {
        unused->gameObject()->SetActive(false);
    }

    engine::Image* icon = MenuWidgets::CreateImage("IconImage", row, MenuWidgets::light);
    icon->preserveAspect(true);
    icon->raycastTarget(false);
    // The offset goes to the icon's centre: -20 - 220 / 2 = -130, which leaves 20 units above the
    // icon and ends it 240 below the card's top.
    MenuWidgets::Place(icon->rectTransform(), {0.5f, 1.0f}, {iconSize, iconSize},
                       {0.0f, -20.0f - iconSize / 2.0f});

    engine::Text* itemName = MenuWidgets::CreateText(
        "NameText", row, 38, MenuWidgets::ink, engine::Alignment::MiddleCenter, engine::FontStyle::Bold);
    itemName->raycastTarget(false);
    MenuWidgets::Place(itemName->rectTransform(), {0.5f, 0.0f}, {cardSize.x - 24.0f, 100.0f}, {0.0f, 120.0f});

    engine::Image* shade = MenuWidgets::CreateImage("LockedFilter", row, lockShade);
    shade->raycastTarget(false);
    MenuWidgets::Stretch(shade->rectTransform());
    // The padlock is a child of the shade, so switching the shade off for an owned item hides
    // both.
    engine::Image* lock = MenuWidgets::CreateImage("Lock", shade->transform(), MenuWidgets::light);
    lock->sprite("Icons/Interface/lock");
    lock->raycastTarget(false);
    MenuWidgets::Place(lock->rectTransform(), {1.0f, 1.0f}, {70.0f, 70.0f}, {-45.0f, -45.0f});

    engine::Text* coinsText = nullptr;
    engine::Text* gemsText = nullptr;
    // Centres 71 units either side of the middle leave 2 units between the two 140-wide pills and
    // 9 at each edge of the card.
    engine::GameObject* coins =
        PriceBadge("CoinsPrice", row, "Icons/Interface/coin", {-71.0f, 42.0f}, &coinsText);
    engine::GameObject* gems = PriceBadge("GemsPrice", row, "Icons/Interface/gem", {71.0f, 42.0f}, &gemsText);
    // Positional: the order has to match the fields of CatalogueMenuElement::Parts. Swapping the
    // two price texts, for one, would still compile.
    return {icon, itemName, shade->gameObject(), coins, coinsText, gems, gemsText, card};
}

// Splits the width between the screen margins into `count` equal buttons and places the one at
// `index`, counted from 0. `count` has to be at least 1, because the width is divided by it.
CatalogueMenuTemplate::Filter CatalogueMenuTemplate::BuildFilter(const std::string& name,
                                                                 const std::string& labelKey,
                                                                 engine::Transform* parent, int index,
                                                                 int count)
{
    const float gap = 20.0f;
    // With 4 filters there are 3 gaps, so 60 units come off before the rest is divided by 4; the
    // last button then ends one margin from the right edge.
    const float width = (MenuWidgets::referenceWidth - 2.0f * margin - static_cast<float>(count - 1) * gap) /
                        static_cast<float>(count);
    const float x = margin + static_cast<float>(index) * (width + gap);
    engine::Button* button = MenuWidgets::CreateButton(name, parent, filterFace, {width, 110.0f});
    MenuWidgets::Place(RectOf(button->gameObject()), {0.0f, 1.0f}, {width, 110.0f},
                       {x + width / 2.0f, -filterCentre});
    engine::Text* label = button->gameObject()->GetComponentInChildren<engine::Text>();
    label->gameObject()->AddComponent<Orvalis::LocalizedText>()->entry("Menu", labelKey);
    label->fontSize(44);
    // The active state of this image's object is the filter's on/off state, which ClothMenu reads
    // and flips.
    engine::Image* lit = MenuWidgets::CreateImage("ActivatedImage", button->transform(), MenuWidgets::accent);
    lit->raycastTarget(false);
    lit->rectTransform()->anchorMin({0.0f, 0.0f});
    lit->rectTransform()->anchorMax({1.0f, 0.0f});
    lit->rectTransform()->pivot({0.5f, 0.0f});
    // A band 14 units high, from 8 to 22 above the button's bottom edge, and 10 short of the
    // button at either side.
    lit->rectTransform()->offsetMin({10.0f, 8.0f});
    lit->rectTransform()->offsetMax({-10.0f, 22.0f});
    return {button, lit};
}

engine::InputField* CatalogueMenuTemplate::BuildSearchField(engine::Transform* parent,
                                                            const std::string& hintKey)
{
    engine::Image* box = MenuWidgets::CreateImage("SearchTextField", parent, MenuWidgets::panel);
    TopSpan(box->rectTransform(), margin, margin, searchTop, 110.0f);
    // Text and hint do not wrap, so the mask is what cuts a long search off at the edge of the
    // box.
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
    hint->gameObject()->AddComponent<Orvalis::LocalizedText>()->entry("Menu", hintKey);
    engine::Image* caret = MenuWidgets::CreateImage("Caret", text->transform(), MenuWidgets::ink);
    caret->rectTransform()->sizeDelta({5.0f, 58.0f});
    caret->raycastTarget(false);
    field->textComponent(engine::Handle<engine::Text>(text));
    field->placeholder(engine::Handle<engine::Graphic>(hint));
    field->caret(engine::Handle<engine::Graphic>(caret));
    return field;
}

// `top` moves only the grid; the rest of the page is placed the same for each caller. The page
// object comes back through `root`, which must not be null, so that the caller can add to it.
CatalogueScreen::Parts CatalogueMenuTemplate::BuildScreen(const std::string& name, engine::Transform* canvas,
                                                          float top, engine::Template element,
                                                          engine::GameObject** root)
{
    engine::GameObject* page = MenuWidgets::CreateMenuObject(name, canvas);
    MenuWidgets::Stretch(
        MenuWidgets::CreateImage("Background", page->transform(), MenuWidgets::background)->rectTransform());

    engine::Text* title = MenuWidgets::CreateText("NameText", page->transform(), 90, MenuWidgets::light,
                                                  engine::Alignment::MiddleCenter, engine::FontStyle::Bold);
    TopSpan(title->rectTransform(), 200.0f, 200.0f, 60.0f, 130.0f);
    // One line between the close button and the other edge, shrunk to fit in any language.
    title->wrapping(false);
    title->bestFit(true);
    title->minFontSize(MenuWidgets::minimumLabelSize);
    // Drawn over the background, the title is what a touch there finds first.
    title->raycastTarget(true);

    engine::Button* close = MenuWidgets::CreateCloseButton(page->transform(), 60.0f);

    ResourcesScreen* wallet =
        StatusDisplayTemplates::BuildResourcesScreen(page->transform(), {0.5f, 1.0f}, false);
    RectOf(wallet->gameObject())->anchoredPosition({0.0f, -250.0f});

    engine::RectTransform* holder = MenuWidgets::CreateScrollList(page->transform(), "ElementHolder", top,
                                                                  margin, {1.0f, 1.0f, 1.0f, 0.12f});
    auto* grid = holder->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize(cardSize);
    grid->spacing({20.0f, 24.0f});
    grid->constraint(engine::GridConstraint::FixedColumnCount);
    // Three cards of 300 and two gaps of 20 take 940 units before padding, so a wider card or a
    // fourth column has to be checked against the page width.
    grid->constraintCount(3);
    grid->padding({20.0f, 20.0f, 24.0f, 24.0f});

    *root = page;
    return {title, wallet, holder, std::move(element), close};
}

// This builder and the three after it differ only in their types and names; a change to the page
// they share belongs in BuildSimpleScreen or BuildScreen.
SlotMenu* BuildSlotMenu(engine::Transform* canvas)
{
    return BuildSimpleScreen<SlotMenu, SlotMenuElement>("SlotMenu", "SlotMenuElement", canvas);
}

SurfaceMenu* BuildSurfaceMenu(engine::Transform* canvas)
{
    return BuildSimpleScreen<SurfaceMenu, SurfaceMenuElement>("SurfaceMenu", "SurfaceMenuElement", canvas);
}

SkinMenu* BuildSkinMenu(engine::Transform* canvas)
{
    return BuildSimpleScreen<SkinMenu, SkinMenuElement>("SkinMenu", "SkinMenuElement", canvas);
}

PlayerMenu* BuildPlayerMenu(engine::Transform* canvas)
{
    return BuildSimpleScreen<PlayerMenu, PlayerMenuElement>("PlayerMenu", "PlayerMenuElement", canvas);
}
