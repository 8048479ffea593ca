// SPDX-License-Identifier: MIT
#include "framework/Menu/LoadingMenuTemplate.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "framework/Menu/LoadingMenu.h"
#include "framework/Menu/MenuWidgets.h"

namespace Orvalis {

LoadingMenu* BuildLoadingMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("LoadingMenu", canvas);
    engine::Transform* parent = root->transform();
    // The dimmed backdrop is a ray target, so touches stop here while a request runs.
    MenuWidgets::Stretch(MenuWidgets::CreateImage("Backdrop", parent, MenuWidgets::dim)->rectTransform());
    for (int i = 0; i < 3; ++i) {
        engine::Image* dot = MenuWidgets::CreateImage("Dot", parent, MenuWidgets::light);
        MenuWidgets::Place(dot->rectTransform(), {0.5f, 0.5f}, {44.0f, 44.0f},
                           {static_cast<float>(i - 1) * 90.0f, 0.0f});
    }
    return root->AddComponent<LoadingMenu>();
}

} // namespace Orvalis
