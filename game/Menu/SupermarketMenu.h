// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Menu/Content.h"
#include "framework/Menu/Menu.h"
#include "game/Menu/ResourcesScreen.h"

#include <optional>
#include <string>
#include <vector>

class SupermarketMenuElement;

// The supermarket of the city map: one row per consumable of the catalogue, in catalogue order, each
// bought one unit at a time for as long as the wallet allows. The first food row and the first soap
// row are the tour's targets, and so is the close button; the steps come from the tour's data at every
// open. Built by BuildSupermarketMenu.
class SupermarketMenu : public Orvalis::Menu<SupermarketMenu> {
public:
    // The tour's names for the targets on this screen.
    static constexpr const char* foodTarget = "SupermarketMenu.foodRow";
    static constexpr const char* soapTarget = "SupermarketMenu.soapRow";
    static constexpr const char* closeTarget = "SupermarketMenu.closeButton";

    // `callback` runs once the player has closed the screen with its close button.
    void Open(Callback callback = {}) override;

    struct Parts {
        engine::Text* nameText = nullptr;
        ResourcesScreen* resourcesScreen = nullptr;
        engine::RectTransform* elementHolder = nullptr;
        engine::Template elementReference;
        engine::Button* closeButton = nullptr;
    };
    void parts(const Parts& value);

    engine::Button* closeButton() const { return close.get(); }
    // The rows of the latest open, in catalogue order.
    std::vector<SupermarketMenuElement*> elements() const;

private:
    // Tags the first row of each kind with the tour's step for it (none when the tour has none).
    void BuildRows(const std::string& foodStep, const std::string& soapStep);

    engine::Handle<engine::Text> title;
    engine::Handle<ResourcesScreen> resources;
    engine::Handle<engine::RectTransform> holder;
    engine::Template reference;
    engine::Handle<engine::Button> close;
    std::optional<Orvalis::Content> elementContent;
};
