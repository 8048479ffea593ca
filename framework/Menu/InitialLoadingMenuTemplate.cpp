// SPDX-License-Identifier: MIT
#include "framework/Menu/InitialLoadingMenuTemplate.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "framework/Menu/InitialLoadingMenu.h"
#include "framework/Menu/MenuWidgets.h"

namespace Orvalis {

InitialLoadingMenu* BuildInitialLoadingMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("InitialLoadingMenu", canvas);
    engine::Transform* parent = root->transform();

    MenuWidgets::Stretch(
        MenuWidgets::CreateImage("Background", parent, MenuWidgets::background)->rectTransform());

    // The game's name is its mark, the same in every language, so it is not looked up in a table:
    // this screen shows before the string tables have loaded.
    engine::Text* title = MenuWidgets::CreateText("Title", parent, MenuWidgets::titleSize, MenuWidgets::light,
                                                  engine::Alignment::MiddleCenter, engine::FontStyle::Bold);
    title->text("Pibo");
    MenuWidgets::Place(title->rectTransform(), {0.5f, 0.5f}, {900.0f, 260.0f}, {0.0f, 180.0f});

    engine::GameObject* barObject = MenuWidgets::CreateRect("LoadingBar", parent);
    MenuWidgets::Place(barObject->GetComponent<engine::RectTransform>(), {0.5f, 0.5f}, {760.0f, 56.0f},
                       {0.0f, -260.0f});
    MenuWidgets::Stretch(
        MenuWidgets::CreateImage("Track", barObject->transform(), {0.12f, 0.35f, 0.38f, 1.0f})
            ->rectTransform());
    engine::Image* fill =
        MenuWidgets::CreateImage("Fill", barObject->transform(), {1.0f, 0.84f, 0.30f, 1.0f});
    MenuWidgets::Stretch(fill->rectTransform());
    auto* bar = barObject->AddComponent<engine::Slider>();
    bar->fillRect(fill->rectTransform());
    bar->minValue(0.0f);
    bar->maxValue(1.0f);
    // Shows progress; the player cannot drag it.
    bar->interactable(false);
    bar->value(0.0f);

    auto* menu = root->AddComponent<InitialLoadingMenu>();
    menu->loadingBar(bar);
    return menu;
}

} // namespace Orvalis
