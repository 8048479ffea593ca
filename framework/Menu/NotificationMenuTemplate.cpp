// SPDX-License-Identifier: MIT
#include "framework/Menu/NotificationMenuTemplate.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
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
    engine::GameObject* root = MenuWidgets::CreateMenuObject("NotificationMenu", canvas);

    engine::Image* panelImage = MenuWidgets::CreateImage("Panel", root->transform(), MenuWidgets::ink);
    engine::RectTransform* panel = panelImage->rectTransform();
    panel->anchorMin({0.5f, 1.0f});
    panel->anchorMax({0.5f, 1.0f});
    panel->pivot({0.5f, 1.0f});
    panel->sizeDelta({960.0f, 160.0f});
    panel->anchoredPosition({0.0f, -120.0f});
    auto* column = panelImage->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->padding({48.0f, 48.0f, 40.0f, 40.0f});
    column->childControlWidth(true);
    column->childControlHeight(true);
    panelImage->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit(engine::FitMode::PreferredSize);
    auto* button = panelImage->gameObject()->AddComponent<engine::Button>();

    engine::Text* message = MenuWidgets::CreateText("MessageText", panel, MenuWidgets::bodySize, MenuWidgets::light);

    auto* menu = root->AddComponent<NotificationMenu>();
    menu->parts(NotificationMenu::Parts{panel, button, message});
    return menu;
}

} // namespace Orvalis
