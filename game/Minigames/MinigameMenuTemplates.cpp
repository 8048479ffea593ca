// SPDX-License-Identifier: MIT
#include "game/Minigames/MinigameMenuTemplates.h"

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
#include "game/Minigames/MinigameMenu.h"
#include "game/Minigames/MinigameResultMenu.h"
#include "game/Minigames/MinigameStartMenu.h"

#include <string>

using Orvalis::MenuWidgets;

namespace {

// Assembles the UI trees for the start, in-round and result screens out of MenuWidgets pieces. The
// helpers in the unnamed namespace make the repeated parts: a localised button, an icon, an
// icon-and-number row, the dialog panel and the button column. Each Build method creates a root
// under the canvas, fills it, adds the menu component to that root and hands it the widget
// pointers through parts. No click handler is attached here; the start and result menus wire their
// buttons when they open.
constexpr const char* table = "Menu";
constexpr engine::Vector2 wideButton{620.0f, 150.0f};
constexpr engine::Color badgeFace{0.16f, 0.17f, 0.22f, 0.78f};
constexpr engine::Color gold{0.99f, 0.80f, 0.25f, 1.0f};

// Binds the text to an entry of the "Menu" table rather than writing a string, so callers pass a
// key such as minigame_button_start and not a finished label.
void Localize(engine::Text* text, const char* key)
{
    text->gameObject()->AddComponent<Orvalis::LocalizedText>()->entry(table, key);
}

// Relies on CreateButton giving the new object an Image and a Text somewhere below it: the sprite
// goes to the first and the localised entry to the second.
engine::Button* LabelledButton(const char* name, engine::Transform* parent, engine::Color color,
                               const char* key, engine::Vector2 size = wideButton)
{
    engine::Button* button = MenuWidgets::CreateButton(name, parent, color, size);
    button->gameObject()->GetComponent<engine::Image>()->sprite("Icons/Interface/pill");
    Localize(button->gameObject()->GetComponentInChildren<engine::Text>(true), key);
    return button;
}

// Makes a square picture. Because the aspect is preserved, a sprite that is not square is fitted
// inside size by size instead of being stretched.
engine::Image* Icon(const std::string& name, engine::Transform* parent, const std::string& sprite, float size)
{
    engine::Image* icon = MenuWidgets::CreateImage(name, parent, MenuWidgets::light);
    icon->sprite(sprite);
    icon->preserveAspect(true);
    // An icon is decoration, so it must not catch touches meant for what lies beneath it.
    icon->raycastTarget(false);
    icon->rectTransform()->sizeDelta({size, size});
    return icon;
}

// A row of an icon and a number; the row is what is shown or hidden.
engine::GameObject* Amount(const std::string& name, engine::Transform* parent, const std::string& sprite,
                           int textSize, engine::Color color, engine::Text** number)
{
    // The row goes back as the return value and the number through the out parameter, because a
    // menu may need both: the row to switch on and off, the text to write to.
    engine::GameObject* row = MenuWidgets::CreateRect(name, parent);
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing(20.0f);
    layout->childAlignment(engine::Alignment::MiddleCenter);
    // Sizes scale with the text. At 72 the height is 72 * 1.4 = 100.8 and the number is 72 * 3 =
    // 216 wide, so the row is 100.8 + 20 + 216 = 336.8 wide.
    const float height = static_cast<float>(textSize) * 1.4f;
    const float numberWidth = static_cast<float>(textSize) * 3.0f;
    // The 20 repeats the spacing set above; change both together, or the row is no longer as wide
    // as icon, gap and number.
    row->GetComponent<engine::RectTransform>()->sizeDelta({height + 20.0f + numberWidth, height});
    Icon("Icon", row->transform(), sprite, height);
    *number = MenuWidgets::CreateText(name + "Text", row->transform(), textSize, color,
                                      engine::Alignment::MiddleLeft, engine::FontStyle::Bold);
    (*number)->rectTransform()->sizeDelta({numberWidth, height});
    (*number)->text("0");
    return row;
}

// The centred dialog panel whose height follows its content.
engine::RectTransform* Panel(engine::Transform* root, float width)
{
    engine::Image* image = MenuWidgets::CreateImage("Panel", root, MenuWidgets::panel);
    engine::RectTransform* panel = image->rectTransform();
    // The 900 is only a starting height, which the fitter below replaces with the column's
    // preferred height. The width stays as given, since only the vertical fit is set.
    MenuWidgets::Place(panel, {0.5f, 0.5f}, {width, 900.0f});
    auto* column = image->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // The side paddings leave 900 - 64 - 64 = 772 units for the content of a 900 wide panel, which
    // is enough for a 620 wide button.
    column->padding({64.0f, 64.0f, 80.0f, 72.0f});
    column->spacing(48.0f);
    column->childAlignment(engine::Alignment::UpperCenter);
    column->childControlWidth(true);
    // Child heights come from the layout, so a longer text makes the column, and with it the
    // panel, taller.
    column->childControlHeight(true);
    image->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit(
        engine::FitMode::PreferredSize);
    return panel;
}

// The buttons get a column of their own so that they sit 32 units apart while the panel's other
// parts keep 48. It sets only the layout; callers add the buttons in the order they should appear.
engine::Transform* ButtonColumn(engine::Transform* parent)
{
    engine::GameObject* buttons = MenuWidgets::CreateRect("Buttons", parent);
    auto* column = buttons->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing(32.0f);
    column->childAlignment(engine::Alignment::MiddleCenter);
    return buttons->transform();
}

} // namespace

// The title and description get no text here, because MinigameStartMenu::Open translates them for
// the chosen minigame. The button labels do not depend on the minigame, so they are localised
// once, here.
MinigameStartMenu* MinigameMenuTemplates::BuildStartMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("MinigameStartMenu", canvas);
    // Created before the panel, so that the panel is drawn over the dimmed screen and not under
    // it.
    MenuWidgets::Stretch(
        MenuWidgets::CreateImage("Backdrop", root->transform(), MenuWidgets::dim)->rectTransform());
    engine::RectTransform* panel = Panel(root->transform(), 900.0f);
    engine::Text* name = MenuWidgets::CreateText("NameText", panel, 96, MenuWidgets::ink,
                                                 engine::Alignment::MiddleCenter, engine::FontStyle::Bold);
    engine::Text* description =
        MenuWidgets::CreateText("DescriptionText", panel, MenuWidgets::bodySize, MenuWidgets::ink);
    engine::Transform* buttons = ButtonColumn(panel);
    engine::Button* start =
        LabelledButton("StartButton", buttons, MenuWidgets::accent, "minigame_button_start");
    engine::Button* close =
        LabelledButton("CloseButton", buttons, MenuWidgets::secondary, "minigame_button_close");

    auto* menu = root->AddComponent<MinigameStartMenu>();
    // Parts is filled by position. Name and description share a type, as do start and close, so a
    // swapped pair would still compile and show up only on screen.
    menu->parts({panel, name, description, start, close});
    return menu;
}

MinigameMenu* MinigameMenuTemplates::BuildMinigameMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("MinigameMenu", canvas);
    // Only the bar takes touches: the rest of the screen is the minigame's.
    engine::Image* bar = MenuWidgets::CreateImage("Bar", root->transform(), badgeFace);
    bar->sprite("Icons/Interface/pill");
    // Hangs the bar from the top centre of the screen, moved down by 150 units.
    MenuWidgets::Place(bar->rectTransform(), {0.5f, 1.0f}, {1000.0f, 150.0f}, {0.0f, -150.0f});
    auto* row = bar->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // The paddings of 15 leave 150 - 30 = 120 units of height, exactly the close button. Across,
    // 80 of padding, 120 of button, two amounts of 336.8 and two gaps of 40 come to 953.6 of the
    // bar's 1000, so larger amounts would soon overflow it.
    row->padding({40.0f, 40.0f, 15.0f, 15.0f});
    row->spacing(40.0f);
    row->childAlignment(engine::Alignment::MiddleLeft);

    engine::Button* close =
        MenuWidgets::CreateButton("CloseButton", bar->transform(), MenuWidgets::secondary, {120.0f, 120.0f});
    close->gameObject()->GetComponent<engine::Image>()->sprite("Icons/Interface/disc");
    // A fixed label, which gets no localisation entry, unlike the buttons made by LabelledButton.
    close->gameObject()->GetComponentInChildren<engine::Text>(true)->text("X");

    engine::Text* score = nullptr;
    engine::Text* coins = nullptr;
    // The returned row is dropped because this menu is given only the number texts, not the rows,
    // through its parts.
    Amount("Score", bar->transform(), "Icons/Interface/star", 72, gold, &score);
    Amount("Coins", bar->transform(), "Icons/Interface/coin", 72, MenuWidgets::light, &coins);

    auto* menu = root->AddComponent<MinigameMenu>();
    menu->parts({score, coins, close});
    return menu;
}

// Shares the backdrop, panel and button column with the start screen, and adds one row per kind of
// winnings. The rows are children of the panel's column, so they stack between the score and the
// buttons.
MinigameResultMenu* MinigameMenuTemplates::BuildResultMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("MinigameResultMenu", canvas);
    MenuWidgets::Stretch(
        MenuWidgets::CreateImage("Backdrop", root->transform(), MenuWidgets::dim)->rectTransform());
    engine::RectTransform* panel = Panel(root->transform(), 900.0f);
    engine::Text* title = MenuWidgets::CreateText("TitleText", panel, 80, MenuWidgets::ink,
                                                  engine::Alignment::MiddleCenter, engine::FontStyle::Bold);
    Localize(title, "minigame_result_title");
    engine::Text* score =
        MenuWidgets::CreateText("ScoreText", panel, MenuWidgets::titleSize, MenuWidgets::accent,
                                engine::Alignment::MiddleCenter, engine::FontStyle::Bold);
    engine::Text* coins = nullptr;
    engine::Text* gems = nullptr;
    engine::Text* gifts = nullptr;
    // The holder is kept along with the number, because MinigameResultMenu::Show hides the whole
    // row, icon included, when the round earned none of that kind.
    engine::GameObject* coinsHolder =
        Amount("Coins", panel, "Icons/Interface/coin", 72, MenuWidgets::ink, &coins);
    engine::GameObject* gemsHolder =
        Amount("Gems", panel, "Icons/Interface/gem", 72, MenuWidgets::ink, &gems);
    engine::GameObject* giftsHolder =
        Amount("Gifts", panel, "Icons/Interface/gift", 72, MenuWidgets::ink, &gifts);

    engine::Transform* buttons = ButtonColumn(panel);
    engine::Button* reward = LabelledButton("RewardButton", buttons, gold, "minigame_button_reward");
    engine::Button* restart =
        LabelledButton("RestartButton", buttons, MenuWidgets::accent, "minigame_button_restart");
    engine::Button* exit =
        LabelledButton("ExitButton", buttons, MenuWidgets::secondary, "minigame_button_exit");

    auto* menu = root->AddComponent<MinigameResultMenu>();
    // Filled by position, with each holder just before its own text and the buttons as reward,
    // restart, exit. The order must follow the Parts struct.
    menu->parts({score, coinsHolder, coins, gemsHolder, gems, giftsHolder, gifts, reward, restart, exit});
    return menu;
}
