// SPDX-License-Identifier: MIT
#include "game/Menu/GiftMenuTemplate.h"

#include "base/Log.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/VerticalLayoutGroup.h"
#include "framework/Menu/LocalizedText.h"
#include "framework/Menu/MenuWidgets.h"
#include "game/Menu/GiftMenu.h"
#include "game/Menu/GiftRewardMenu.h"

using Orvalis::MenuWidgets;

namespace {

// The translation table that the keys in this file are looked up in.
constexpr const char* table = "Gift";
constexpr engine::Vector2 wideButton{560.0f, 150.0f};

engine::RectTransform* RectOf(engine::GameObject* object)
{
    return object->GetComponent<engine::RectTransform>();
}

// The dimming backdrop is created first and stretched over the whole root, so it lies behind the
// card. Only the card is returned, since the callers hang their widgets on it.
engine::Image* Card(engine::GameObject* root, engine::Vector2 size)
{
    MenuWidgets::Stretch(
        MenuWidgets::CreateImage("Backdrop", root->transform(), MenuWidgets::dim)->rectTransform());
    engine::Image* card = MenuWidgets::CreateImage("Panel", root->transform(), MenuWidgets::panel);
    card->sprite("Icons/Interface/panel");
    MenuWidgets::Place(card->rectTransform(), {0.5f, 0.5f}, size);
    return card;
}

// Shrunk to its box on one line, whatever the language.
void FitOneLine(engine::Text* text)
{
    // With wrapping on, a long translation could break into a second line instead of shrinking.
    // The minimum size sets the floor for that shrinking.
    text->wrapping(false);
    text->bestFit(true);
    text->minFontSize(MenuWidgets::minimumLabelSize);
}

// The text itself comes from the translation entry, not from the caller, so its length is not
// known here and it is fitted to one line. The caller still has to place it and thereby give it
// its box.
engine::Text* Label(const std::string& name, engine::Transform* parent, int size, const char* key)
{
    engine::Text* text = MenuWidgets::CreateText(name, parent, size, MenuWidgets::ink);
    text->gameObject()->AddComponent<Orvalis::LocalizedText>()->entry(table, key);
    FitOneLine(text);
    return text;
}

// The button's own label, translated by key.
engine::Button* WideButton(const std::string& name, engine::Transform* parent, engine::Color color,
                           const char* key)
{
    // Position is left to the caller: a layout column arranges the button, or Place is called on
    // it afterwards. Without a text child the button is returned untranslated.
    engine::Button* button = MenuWidgets::CreateButton(name, parent, color, wideButton);
    if (auto* text = button->gameObject()->GetComponentInChildren<engine::Text>()) {
        text->color(MenuWidgets::light);
        text->gameObject()->AddComponent<Orvalis::LocalizedText>()->entry(table, key);
    }
    return button;
}

// A missing sound is not an error for the menu: it is logged at debug level and null is returned,
// so the screen is built all the same and whoever plays the clip has to expect null.
Orvalis::AudioManager::Clip Sound(const std::string& path)
{
    engine::Result<std::shared_ptr<engine::AudioClip>> clip = engine::AudioClip::Load(path);
    if (!clip) {
        engine::Log::Debug("GiftMenuTemplate: no sound {}: {}", path, clip.error());
        return nullptr;
    }
    return std::move(clip).value();
}

} // namespace

// Widgets are built from back to front, and their pointers are gathered in Parts until the
// GiftMenu component is added at the end. Texts and states that depend on the player, such as the
// gift count and the countdown, are left for the menu to fill in.
GiftMenu* BuildGiftMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("GiftMenu", canvas);
    engine::Image* card = Card(root, {900.0f, 1180.0f});
    GiftMenu::Parts parts;

    engine::Text* title = Label("TitleText", card->transform(), 96, "gift_title");
    MenuWidgets::Place(title->rectTransform(), {0.5f, 1.0f}, {640.0f, 130.0f}, {0.0f, -120.0f});

    engine::Button* close =
        MenuWidgets::CreateButton("CloseButton", card->transform(), MenuWidgets::accent, {130.0f, 130.0f});
    close->gameObject()->GetComponent<engine::Image>()->sprite("Icons/Interface/disc");
    MenuWidgets::Place(RectOf(close->gameObject()), {1.0f, 1.0f}, {130.0f, 130.0f}, {-95.0f, -95.0f});
    if (auto* cross = close->gameObject()->GetComponentInChildren<engine::Text>()) {
        // A plain sign that reads the same in each language, so it gets no translation entry.
        cross->text("\u00d7");
        cross->fontSize(96);
        cross->color(MenuWidgets::light);
    }
    parts.closeButton = close;

    engine::Image* gift = MenuWidgets::CreateImage("GiftIcon", card->transform(), MenuWidgets::light);
    gift->sprite("Icons/Interface/gift");
    gift->preserveAspect(true);
    gift->raycastTarget(false);
    MenuWidgets::Place(gift->rectTransform(), {0.5f, 1.0f}, {340.0f, 340.0f}, {0.0f, -400.0f});
    parts.giftsText = MenuWidgets::CreateText("GiftsText", card->transform(), 84, MenuWidgets::ink);
    MenuWidgets::Place(parts.giftsText->rectTransform(), {0.5f, 1.0f}, {300.0f, 110.0f}, {0.0f, -630.0f});

    // Holds the two wide buttons: 150 + 40 + 150 = 340, within the height of 360. When GiftMenu
    // hides the open button, the middle alignment centres the advert button alone.
    engine::GameObject* content = MenuWidgets::CreateRect("ContentHolder", card->transform());
    MenuWidgets::Place(RectOf(content), {0.5f, 0.0f}, {600.0f, 360.0f}, {0.0f, 250.0f});
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing(40.0f);
    column->childAlignment(engine::Alignment::MiddleCenter);
    parts.contentHolder = RectOf(content);

    parts.openButton = WideButton("OpenButton", content->transform(), MenuWidgets::accent, "gift_open");
    // Put together here rather than through WideButton, because the label's object is needed below
    // for GiftMenu to switch on and off.
    engine::Button* advert =
        MenuWidgets::CreateButton("AdButton", content->transform(), MenuWidgets::background, wideButton);
    // The advert button's own label says what it gives; the countdown takes its place while spent.
    if (auto* label = advert->gameObject()->GetComponentInChildren<engine::Text>()) {
        label->color(MenuWidgets::light);
        label->gameObject()->AddComponent<Orvalis::LocalizedText>()->entry(table, "gift_advert");
        // Handed over as an object, not as a text: the menu only shows or hides it, and its
        // wording stays with the translation.
        parts.adButtonText = label->gameObject();
    }
    // Created after the label was looked up, so the search among the button's children could not
    // pick the countdown by mistake. It is stretched over the whole button, in the label's place.
    parts.adCooldownText =
        MenuWidgets::CreateText("AdCooldownText", advert->transform(), 60, MenuWidgets::light);
    MenuWidgets::Stretch(parts.adCooldownText->rectTransform());
    // It covers the button, so it must let presses through to it.
    parts.adCooldownText->raycastTarget(false);
    parts.adButton = advert;

    auto* menu = root->AddComponent<GiftMenu>();
    menu->parts(parts);
    return menu;
}

// Same pattern as BuildGiftMenu, on a smaller card. The picture, name and amount stay empty here,
// since they depend on the reward that is shown.
GiftRewardMenu* BuildGiftRewardMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("GiftRewardMenu", canvas);
    engine::Image* card = Card(root, {820.0f, 1000.0f});
    GiftRewardMenu::Parts parts;
    parts.coinIcon = "Icons/Interface/coin";
    parts.gemIcon = "Icons/Interface/gem";
    // Both sounds are loaded while the menu is built, not when a gift is opened; either may be
    // null.
    parts.giftLoadAudio = Sound("Audio/Gift/suspense.ogg");
    parts.rewardAudio = Sound("Audio/Gift/reward.ogg");

    engine::Text* title = Label("TitleText", card->transform(), 84, "gift_reward_title");
    MenuWidgets::Place(title->rectTransform(), {0.5f, 1.0f}, {640.0f, 120.0f}, {0.0f, -110.0f});

    engine::GameObject* content = MenuWidgets::CreateRect("ContentHolder", card->transform());
    MenuWidgets::Place(RectOf(content), {0.5f, 0.5f}, {700.0f, 560.0f}, {0.0f, 40.0f});
    // Stacks picture, name and amount in the order they are created below, so changing that order
    // changes the screen.
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing(24.0f);
    column->childAlignment(engine::Alignment::MiddleCenter);
    parts.contentHolder = RectOf(content);

    parts.iconImage = MenuWidgets::CreateImage("IconImage", content->transform(), MenuWidgets::light);
    parts.iconImage->preserveAspect(true);
    parts.iconImage->raycastTarget(false);
    // Only a size is set, here and for the two texts: the column decides the position, so Place is
    // not used.
    RectOf(parts.iconImage->gameObject())->sizeDelta({320.0f, 320.0f});
    parts.nameText = MenuWidgets::CreateText("NameText", content->transform(), 64, MenuWidgets::ink);
    RectOf(parts.nameText->gameObject())->sizeDelta({680.0f, 100.0f});
    // Reward names differ in length, so the name shrinks to fit; the amount keeps its fixed size.
    FitOneLine(parts.nameText);
    parts.amountText = MenuWidgets::CreateText("AmountText", content->transform(), 72, MenuWidgets::ink);
    RectOf(parts.amountText->gameObject())->sizeDelta({300.0f, 100.0f});

    // A child of the card and not of the column, so it keeps its place at the bottom when the
    // content above is laid out again.
    parts.getButton = WideButton("GetButton", card->transform(), MenuWidgets::accent, "gift_get");
    MenuWidgets::Place(RectOf(parts.getButton->gameObject()), {0.5f, 0.0f}, wideButton, {0.0f, 130.0f});

    auto* menu = root->AddComponent<GiftRewardMenu>();
    menu->parts(parts);
    return menu;
}
