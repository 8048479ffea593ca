// SPDX-License-Identifier: MIT
#include "framework/Menu/User/UserUpdateAvatarMenuTemplate.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Menu/LocalizedText.h"
#include "framework/Menu/MenuWidgets.h"
#include "framework/Menu/User/UserUpdateAvatarMenu.h"
#include "framework/Menu/User/UserUpdateAvatarMenuElement.h"

namespace Orvalis {
namespace {

constexpr float cellSize = 280.0f;
constexpr float margin = 40.0f;
constexpr engine::Color lockShade{0.16f, 0.17f, 0.22f, 0.6f};

void Corner(engine::RectTransform* rect, engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 offset)
{
    rect->anchorMin(anchor);
    rect->anchorMax(anchor);
    rect->pivot(anchor);
    rect->sizeDelta(size);
    rect->anchoredPosition(offset);
}

} // namespace

engine::GameObject* BuildUserUpdateAvatarMenuElement(engine::Transform* parent)
{
    engine::GameObject* cell = MenuWidgets::CreateRect("UserUpdateAvatarMenuElement", parent);
    cell->GetComponent<engine::RectTransform>()->sizeDelta({cellSize, cellSize});

    engine::Button* select = MenuWidgets::CreateButton("SelectButton", cell->transform(), MenuWidgets::panel,
                                                       {cellSize - 24.0f, cellSize - 24.0f});
    select->gameObject()->GetComponent<engine::Image>()->sprite("Icons/Interface/disc");
    MenuWidgets::Place(select->gameObject()->GetComponent<engine::RectTransform>(), {0.5f, 0.5f},
                       {cellSize - 24.0f, cellSize - 24.0f});

    engine::Image* picture = MenuWidgets::CreateImage("AvatarImage", select->transform(), MenuWidgets::light);
    picture->preserveAspect(true);
    picture->raycastTarget(false);
    MenuWidgets::Stretch(picture->rectTransform(), 14.0f);

    engine::Image* locked = MenuWidgets::CreateImage("LockedIndicator", select->transform(), lockShade);
    locked->sprite("Icons/Interface/disc");
    locked->raycastTarget(false);
    MenuWidgets::Stretch(locked->rectTransform());
    engine::Image* padlock = MenuWidgets::CreateImage("Padlock", locked->transform(), MenuWidgets::light);
    padlock->sprite("Icons/Interface/lock");
    padlock->preserveAspect(true);
    padlock->raycastTarget(false);
    MenuWidgets::Place(padlock->rectTransform(), {0.5f, 0.5f}, {110.0f, 110.0f});

    // Above the tile: a ring round its edge and a check badge at its lower right.
    engine::Image* selected =
        MenuWidgets::CreateImage("SelectedIndicator", cell->transform(), MenuWidgets::accent);
    selected->sprite("Icons/Interface/ring");
    selected->raycastTarget(false);
    MenuWidgets::Stretch(selected->rectTransform());
    engine::Image* check =
        MenuWidgets::CreateImage("SelectedCheck", selected->transform(), MenuWidgets::accent);
    check->sprite("Icons/Interface/disc");
    check->raycastTarget(false);
    Corner(check->rectTransform(), {1.0f, 0.0f}, {96.0f, 96.0f}, {0.0f, 0.0f});
    engine::Image* tick = MenuWidgets::CreateImage("Tick", check->transform(), MenuWidgets::light);
    tick->sprite("Icons/Achievement/completed");
    tick->raycastTarget(false);
    MenuWidgets::Stretch(tick->rectTransform(), 16.0f);

    auto* element = cell->AddComponent<UserUpdateAvatarMenuElement>();
    element->parts({select, picture, locked->gameObject(), selected->gameObject()});
    return cell;
}

UserUpdateAvatarMenu* BuildUserUpdateAvatarMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("UserUpdateAvatarMenu", canvas);
    engine::Image* background =
        MenuWidgets::CreateImage("Background", root->transform(), MenuWidgets::background);
    MenuWidgets::Stretch(background->rectTransform());

    // On the background, so the title reads as standing on it rather than under it.
    engine::Text* title =
        MenuWidgets::CreateText("TitleText", background->transform(), 90, MenuWidgets::light,
                                engine::Alignment::MiddleCenter, engine::FontStyle::Bold);
    Corner(title->rectTransform(), {0.5f, 1.0f}, {680.0f, 140.0f}, {-20.0f, -70.0f});
    // One line between the screen's left edge and the close button, shrunk to fit in any language.
    title->wrapping(false);
    title->bestFit(true);
    title->minFontSize(MenuWidgets::minimumLabelSize);
    title->gameObject()->AddComponent<LocalizedText>()->entry("Menu", "user_update_avatar_title");

    engine::Button* close = MenuWidgets::CreateCloseButton(root->transform(), 75.0f);
    engine::RectTransform* holderRect = MenuWidgets::CreateScrollList(
        root->transform(), "AvatarHolder", 250.0f, margin, {1.0f, 1.0f, 1.0f, 0.0f});
    auto* grid = holderRect->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize({cellSize, cellSize});
    grid->spacing({40.0f, 40.0f});
    grid->constraint(engine::GridConstraint::FixedColumnCount);
    grid->constraintCount(3);
    grid->padding({40.0f, 40.0f, 30.0f, 30.0f});
    grid->childAlignment(engine::Alignment::UpperCenter);

    auto* menu = root->AddComponent<UserUpdateAvatarMenu>();
    menu->parts({holderRect,
                 engine::Template("UserUpdateAvatarMenuElement", BuildUserUpdateAvatarMenuElement), close});
    return menu;
}

} // namespace Orvalis
