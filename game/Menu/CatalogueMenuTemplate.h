// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Template.h"
#include "game/Menu/CatalogueMenuElement.h"
#include "game/Menu/CatalogueScreen.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Transform;
} // namespace engine

class PlayerMenu;
class SkinMenu;
class SlotMenu;
class SurfaceMenu;

// The look every catalogue screen shares: a teal full-screen page with its title and close button at
// the top, the wallet under them, and a scrolling grid of cards (icon, name, lock and prices) below.
class CatalogueMenuTemplate {
public:
    // Where the grid starts, from the top, on a screen with nothing between the wallet and the list.
    static constexpr float listTop = 400.0f;

    // A card under `parent`, named `name`; the row component is the caller's to add and give the parts.
    static CatalogueMenuElement::Parts BuildCard(const std::string& name, engine::Transform* parent);
    // Builds a row of type T from a card.
    template <typename T>
    static engine::GameObject* BuildElement(const std::string& name, engine::Transform* parent)
    {
        const CatalogueMenuElement::Parts parts = BuildCard(name, parent);
        engine::GameObject* card = parts.actionButton->gameObject();
        card->AddComponent<T>()->parts(parts);
        return card;
    }

    // A filter button of a wardrobe screen, the `index`th of `count` in the row under the wallet, with
    // its label from table "Menu" and the lit band under it that marks the filter on.
    struct Filter {
        engine::Button* button = nullptr;
        engine::Image* activatedImage = nullptr;
    };
    static Filter BuildFilter(const std::string& name, const std::string& labelKey, engine::Transform* parent,
                              int index, int count);
    // The search box of a wardrobe screen, under its filters, with the hint from table "Menu".
    static engine::InputField* BuildSearchField(engine::Transform* parent, const std::string& hintKey);
    // Where the grid starts on a wardrobe screen, under its filters and search box.
    static constexpr float wardrobeListTop = 680.0f;

    // The page of a screen named `name` under `canvas`, with its grid `listTop` units from the top and
    // the rows built by `element`. The menu component is the caller's to add once the rest is built.
    static CatalogueScreen::Parts BuildScreen(const std::string& name, engine::Transform* canvas, float top,
                                              engine::Template element, engine::GameObject** root);
};

SlotMenu* BuildSlotMenu(engine::Transform* canvas);
SurfaceMenu* BuildSurfaceMenu(engine::Transform* canvas);
SkinMenu* BuildSkinMenu(engine::Transform* canvas);
PlayerMenu* BuildPlayerMenu(engine::Transform* canvas);
