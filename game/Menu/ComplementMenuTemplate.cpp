// SPDX-License-Identifier: MIT
#include "game/Menu/ComplementMenuTemplate.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/Menu/LocalizedText.h"
#include "game/Menu/CatalogueMenuTemplate.h"
#include "game/Menu/ComplementMenu.h"
#include "game/Menu/ComplementMenuElement.h"

#include <array>

namespace {

// Builds the complements screen and its row from the shared CatalogueMenuTemplate pieces.
// BuildComplementMenu creates the screen, gives its title a localized entry, adds one filter per
// layout and the search field under the root, and only then attaches ComplementMenu and passes it
// everything through parts. BuildComplementMenuElement serves as the template for the rows.
struct FilterLayout {
    const char* name;
    const char* labelKey;
    ComplementType type;
};

} // namespace

engine::GameObject* BuildComplementMenuElement(engine::Transform* parent)
{
    return CatalogueMenuTemplate::BuildElement<ComplementMenuElement>("ComplementMenuElement", parent);
}

ComplementMenu* BuildComplementMenu(engine::Transform* canvas)
{
    // Set by BuildScreen through its last argument; everything below hangs from it.
    engine::GameObject* root = nullptr;
    CatalogueScreen::Parts screen = CatalogueMenuTemplate::BuildScreen(
        "ComplementMenu", canvas, CatalogueMenuTemplate::wardrobeListTop,
        engine::Template("ComplementMenuElement", BuildComplementMenuElement), &root);
    // The screen sets no title of its own: the layout carries it.
    screen.nameText->gameObject()->AddComponent<Orvalis::LocalizedText>()->entry("Menu", "ComplementMenu");
    // The position in this array places the button: Hat is 0 of 3, Back is 2 of 3.
    const std::array<FilterLayout, 3> layouts{{
        {"HatsButton", "complement_filter_hat", ComplementType::Hat},
        {"FaceButton", "complement_filter_face", ComplementType::Face},
        {"BackButton", "complement_filter_back", ComplementType::Back},
    }};
    std::vector<ComplementMenu::ComplementButton> filters;
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        const CatalogueMenuTemplate::Filter filter =
            CatalogueMenuTemplate::BuildFilter(layouts[i].name, layouts[i].labelKey, root->transform(),
                                               static_cast<int>(i), static_cast<int>(layouts.size()));
        // ComplementMenu reads and toggles the active state of an object, so it is given the
        // image's game object and not the image.
        filters.push_back({filter.button, layouts[i].type, filter.activatedImage->gameObject()});
    }
    engine::InputField* search =
        CatalogueMenuTemplate::BuildSearchField(root->transform(), "complement_search");

    auto* menu = root->AddComponent<ComplementMenu>();
    menu->parts({std::move(screen), search, std::move(filters)});
    return menu;
}
