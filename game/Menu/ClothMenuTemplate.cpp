// SPDX-License-Identifier: MIT
#include "game/Menu/ClothMenuTemplate.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "game/Menu/CatalogueMenuTemplate.h"
#include "game/Menu/ClothMenu.h"
#include "game/Menu/ClothMenuElement.h"

#include <array>

namespace {

// Builds the clothes screen and its row on top of the shared CatalogueMenuTemplate. BuildClothMenu
// asks for the screen first, because the filters and the search field are parented to the root it
// fills in, and it adds ClothMenu last, handing it the finished parts. BuildClothMenuElement is
// passed along as the template from which rows are made.
struct FilterLayout {
    const char* name;
    const char* labelKey;
    std::vector<ClothModel> types;
};

} // namespace

engine::GameObject* BuildClothMenuElement(engine::Transform* parent)
{
    return CatalogueMenuTemplate::BuildElement<ClothMenuElement>("ClothMenuElement", parent);
}

ClothMenu* BuildClothMenu(engine::Transform* canvas)
{
    engine::GameObject* root = nullptr;
    CatalogueScreen::Parts screen = CatalogueMenuTemplate::BuildScreen(
        "ClothMenu", canvas, CatalogueMenuTemplate::wardrobeListTop,
        engine::Template("ClothMenuElement", BuildClothMenuElement), &root);
    // Each filter covers two models, so a Halloween_Tunic is found under the dresses. The order
    // here is also the button position: BuildFilter gets 0, 1 and 2 out of 3.
    const std::array<FilterLayout, 3> layouts{{
        {"TopsButton", "cloth_filter_tops", {ClothModel::Shirt, ClothModel::Christmas_Jacket}},
        {"BottomsButton", "cloth_filter_bottoms", {ClothModel::Pants, ClothModel::Christmas_Pants}},
        {"DressesButton", "cloth_filter_dresses", {ClothModel::Dress, ClothModel::Halloween_Tunic}},
    }};
    std::vector<ClothMenu::ClothButton> filters;
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        const CatalogueMenuTemplate::Filter filter =
            CatalogueMenuTemplate::BuildFilter(layouts[i].name, layouts[i].labelKey, root->transform(),
                                               static_cast<int>(i), static_cast<int>(layouts.size()));
        filters.push_back({filter.button, layouts[i].types, filter.activatedImage});
    }
    engine::InputField* search = CatalogueMenuTemplate::BuildSearchField(root->transform(), "cloth_search");

    auto* menu = root->AddComponent<ClothMenu>();
    menu->parts({std::move(screen), search, std::move(filters)});
    return menu;
}
