// SPDX-License-Identifier: MIT
#include "framework/Menu/NotificationMenuTemplate.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "engine/UI/VerticalLayoutGroup.h"
#include "framework/Menu/MenuWidgets.h"
#include "framework/Menu/NotificationMenu.h"

namespace Orvalis {

NotificationMenu* BuildNotificationMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateRect("NotificationMenu", canvas);
    // Only the strip, not the whole screen, so the form under a toast stays usable; low on the screen,
    // below the forms' panels, so a toast never covers the title of the form it speaks about.
    MenuWidgets::Place(static_cast<engine::RectTransform*>(root->transform()), {0.5f, 0.07f},
                       {960.0f, 200.0f});
    root->AddComponent<engine::CanvasGroup>();
    engine::Image* strip = MenuWidgets::CreateImage("Panel", root->transform(), MenuWidgets::ink);
    engine::RectTransform* panel = strip->rectTransform();
    MenuWidgets::Place(panel, {0.5f, 0.5f}, {960.0f, 200.0f});
    auto* column = strip->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->padding({48.0f, 48.0f, 40.0f, 40.0f});
    column->childControlWidth(true);
    column->childControlHeight(true);
    strip->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit(
        engine::FitMode::PreferredSize);
    auto* button = strip->gameObject()->AddComponent<engine::Button>();
    engine::Text* message =
        MenuWidgets::CreateText("MessageText", panel, MenuWidgets::bodySize, MenuWidgets::light);

    auto* menu = root->AddComponent<NotificationMenu>();
    menu->parts(NotificationMenu::Parts{panel, button, message});
    return menu;
}

} // namespace Orvalis
