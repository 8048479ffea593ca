// SPDX-License-Identifier: MIT
#include "game/Menu/PromptMenuTemplates.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "engine/UI/VerticalLayoutGroup.h"
#include "framework/Menu/LocalizedText.h"
#include "framework/Menu/MenuWidgets.h"
#include "game/Menu/DeathMenu.h"
#include "game/Menu/EventImage.h"
#include "game/Menu/EventMenu.h"
#include "game/Menu/ReviewMenu.h"
#include "game/Menu/ShopWidgets.h"

namespace {

using Orvalis::MenuWidgets;

// Builds the death, event and review prompts out of the same small helpers. Each builder creates a
// root, lets Panel add the backdrop and the column, and fills that column from top to bottom, so
// the order of the calls is the order on screen. The menu component is added last and receives the
// finished widgets through parts. Fixed wording comes from the "Menu" text table by key, and the
// panel's height follows its content, so another line needs no new panel size.
constexpr float panelWidth = 920.0f;

// The dimmed house and a cream panel whose height follows its column of children. `anchor` and
// `offset` place the panel's centre.
engine::RectTransform* Panel(engine::GameObject* root, engine::Vector2 anchor, engine::Vector2 offset)
{
    MenuWidgets::Stretch(
        MenuWidgets::CreateImage("Backdrop", root->transform(), MenuWidgets::dim)->rectTransform());
    engine::Image* face = MenuWidgets::CreateImage("Panel", root->transform(), MenuWidgets::panel);
    face->sprite("Icons/Interface/panel");
    engine::RectTransform* panel = face->rectTransform();
    // The height of 600 is only a starting value; the size fitter below replaces it with the
    // column's preferred height.
    MenuWidgets::Place(panel, anchor, {panelWidth, 600.0f}, offset);
    auto* column = face->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // With 64 on either side, the 920 wide panel leaves 792 for its children. Wider rows would not
    // fit.
    column->padding({64.0f, 64.0f, 64.0f, 64.0f});
    column->spacing(40.0f);
    // The column sets its children's width and height, so a child that needs a fixed size has to
    // sit inside a Row.
    column->childControlWidth(true);
    column->childControlHeight(true);
    face->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit(
        engine::FitMode::PreferredSize);
    return panel;
}

engine::Text* Line(const char* name, engine::RectTransform* panel, const char* key, int size,
                   engine::FontStyle style = engine::FontStyle::Normal)
{
    engine::Text* text =
        MenuWidgets::CreateText(name, panel, size, MenuWidgets::ink, engine::Alignment::MiddleCenter, style);
    // Lines are for reading only and shouldn't catch touches.
    text->raycastTarget(false);
    // A null key leaves the text without a LocalizedText, for wording that is set from code.
    if (key != nullptr) {
        text->gameObject()->AddComponent<Orvalis::LocalizedText>()->entry("Menu", key);
    }
    return text;
}

// A row of buttons centred in the panel, each at its own size.
engine::Transform* Row(const char* name, engine::RectTransform* panel)
{
    engine::GameObject* row = MenuWidgets::CreateRect(name, panel);
    auto* line = row->AddComponent<engine::HorizontalLayoutGroup>();
    line->spacing(40.0f);
    line->childAlignment(engine::Alignment::MiddleCenter);
    return row->transform();
}

engine::Button* LabelledButton(const char* name, engine::Transform* row, engine::Color color,
                               engine::Vector2 size, const char* key)
{
    engine::Button* button = MenuWidgets::CreateButton(name, row, color, size);
    // Relies on the button having a Text among its children; the result isn't checked.
    button->gameObject()
        ->GetComponentInChildren<engine::Text>()
        ->gameObject()
        ->AddComponent<Orvalis::LocalizedText>()
        ->entry("Menu", key);
    return button;
}

// A picture of a fixed size centred in the panel's column.
engine::Image* Picture(const char* name, engine::RectTransform* panel, engine::Vector2 size)
{
    // The row stands between the column and the image: the column stretches the row, while the
    // image keeps the size given here.
    engine::Transform* row = Row(name, panel);
    engine::Image* image = MenuWidgets::CreateImage("Image", row, MenuWidgets::light);
    // A sprite of another shape is fitted inside the size without distortion.
    image->preserveAspect(true);
    image->raycastTarget(false);
    image->rectTransform()->sizeDelta(size);
    return image;
}

} // namespace

DeathMenu* PromptMenuTemplates::BuildDeathMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("DeathMenu", canvas);
    // Low on the screen, so the pet lying in the room stays in sight above it.
    engine::RectTransform* panel = Panel(root, {0.5f, 0.0f}, {0.0f, 520.0f});
    Line("TitleText", panel, "death_title", 84, engine::FontStyle::Bold);
    Line("DescriptionText", panel, "death_description", MenuWidgets::bodySize);

    // Each button has a row of its own, which puts reset below revive instead of beside it.
    engine::Transform* revive = Row("ResurrectRow", panel);
    engine::Button* resurrect =
        LabelledButton("ResurrectButton", revive, MenuWidgets::accent, {600.0f, 150.0f}, "death_revive");
    // PriceBadge hands back its text through this pointer, and the menu needs it to show the
    // price.
    engine::Text* priceText = nullptr;
    engine::GameObject* price =
        ShopWidgets::PriceBadge("PriceBadge", resurrect->transform(), "Icons/Interface/gem", &priceText);
    // Anchored to the middle of the button's right edge: centred 90 inside it and 130 wide, the
    // badge covers the stretch from 155 to 25 before the edge.
    MenuWidgets::Place(price->GetComponent<engine::RectTransform>(), {1.0f, 0.5f}, {130.0f, 64.0f},
                       {-90.0f, 0.0f});
    // The label keeps to the left of the price.
    engine::RectTransform* label =
        resurrect->gameObject()->GetComponentInChildren<engine::Text>()->rectTransform();
    // Ending the label 170 before the edge leaves a gap of 15 to the badge. The vertical offset is
    // kept as it was.
    label->offsetMax({-170.0f, label->offsetMax().y});

    engine::Transform* again = Row("ResetRow", panel);
    engine::Button* reset =
        LabelledButton("ResetButton", again, MenuWidgets::secondary, {600.0f, 130.0f}, "death_reset");

    auto* menu = root->AddComponent<DeathMenu>();
    // The values are matched to the fields of Parts by position. The two buttons share a type, so
    // swapping them would still compile and exchange their roles.
    menu->parts({resurrectionPrice, priceText, panel, resurrect, reset});
    return menu;
}

EventMenu* PromptMenuTemplates::BuildEventMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("EventMenu", canvas);
    engine::RectTransform* panel = Panel(root, {0.5f, 0.5f}, {0.0f, 0.0f});
    // The logo and the illustration differ only in name and size; both go through Picture and so
    // keep their proportions.
    engine::Image* logo = Picture("Logo", panel, {260.0f, 260.0f});
    // A gift until the event in force puts its own logo there.
    logo->sprite("Icons/Interface/gift");
    auto* logoOfEvent = logo->gameObject()->AddComponent<EventImage>();
    // Marks which of the event's pictures this component is for, before it is given the image to
    // work on.
    logoOfEvent->type = EventImage::Type::Logo;
    logoOfEvent->image(logo);
    // The name and the description have no key here, since their wording depends on the event;
    // EventMenu receives both texts through parts.
    engine::Text* name = Line("NameText", panel, nullptr, 90, engine::FontStyle::Bold);
    // No sprite is set here, unlike the logo, which has a default.
    engine::Image* illustration = Picture("Illustration", panel, {560.0f, 560.0f});
    engine::Text* description = Line("DescriptionText", panel, nullptr, MenuWidgets::bodySize);
    engine::Button* accept = LabelledButton("AcceptButton", Row("AcceptRow", panel), MenuWidgets::accent,
                                            {520.0f, 150.0f}, "event_accept");

    auto* menu = root->AddComponent<EventMenu>();
    menu->parts({panel, name, description, illustration, accept});
    return menu;
}

ReviewMenu* PromptMenuTemplates::BuildReviewMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("ReviewMenu", canvas);
    engine::RectTransform* panel = Panel(root, {0.5f, 0.5f}, {0.0f, 0.0f});
    engine::Image* heart = Picture("Heart", panel, {180.0f, 180.0f});
    heart->sprite("Icons/Interface/heart");
    Line("TitleText", panel, "review_title", 84, engine::FontStyle::Bold);
    Line("DescriptionText", panel, "review_description", MenuWidgets::bodySize);
    // Both answers share one row: two buttons of 376 and the spacing of 40 make 792, exactly the
    // panel's inner width. A wider button or a third answer would overflow it.
    engine::Transform* answers = Row("Answers", panel);
    engine::Button* negative = LabelledButton("NegativeButton", answers, MenuWidgets::secondary,
                                              {376.0f, 150.0f}, "review_negative");
    engine::Button* positive =
        LabelledButton("PositiveButton", answers, MenuWidgets::accent, {376.0f, 150.0f}, "review_positive");

    auto* menu = root->AddComponent<ReviewMenu>();
    // The positive button comes first here although it is created second. Both have the same type,
    // so the compiler wouldn't notice a mix-up.
    menu->parts({panel, positive, negative, reviewLaunch});
    return menu;
}
