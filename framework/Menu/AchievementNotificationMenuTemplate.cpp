// SPDX-License-Identifier: MIT
#include "framework/Menu/AchievementNotificationMenuTemplate.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Menu/AchievementNotificationMenu.h"
#include "framework/Menu/MenuWidgets.h"

namespace Orvalis {

// Assembles the pop-up from a banner holding an icon on the left and a name label filling the
// rest, then attaches the menu component to the root and hands it both widgets. The menu only
// reaches them through that last step, so it must come before the first achievement is shown.
AchievementNotificationMenu* BuildAchievementNotificationMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("AchievementNotificationMenu", canvas);

    engine::Image* banner = MenuWidgets::CreateImage("Banner", root->transform(), MenuWidgets::panel);
    // An open menu's canvas group blocks raycasts, so touches pass only because the images
    // themselves are not ray targets.
    banner->raycastTarget(false);
    MenuWidgets::Place(banner->rectTransform(), {0.5f, 1.0f}, {960.0f, 200.0f}, {0.0f, -190.0f});

    engine::Image* icon = MenuWidgets::CreateImage("IconImage", banner->transform(), MenuWidgets::light);
    icon->preserveAspect(true);
    icon->raycastTarget(false);
    MenuWidgets::Place(icon->rectTransform(), {0.0f, 0.5f}, {150.0f, 150.0f}, {110.0f, 0.0f});

    engine::Text* name = MenuWidgets::CreateText("NameText", banner->transform(), 58, MenuWidgets::ink,
                                                 engine::Alignment::MiddleLeft, engine::FontStyle::Bold);
    engine::RectTransform* nameRect = name->rectTransform();
    nameRect->anchorMin({0.0f, 0.0f});
    nameRect->anchorMax({1.0f, 1.0f});
    // The label stretches with the banner, inset by these offsets: 960 by 200 leaves 705 by 160
    // for the text.
    nameRect->offsetMin({215.0f, 20.0f});
    nameRect->offsetMax({-40.0f, -20.0f});

    auto* menu = root->AddComponent<AchievementNotificationMenu>();
    menu->parts({icon, name});
    return menu;
}

} // namespace Orvalis
