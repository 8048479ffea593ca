// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/InputField.h"
#include "framework/Menu/Menu.h"
#include "game/Data/ComplementType.h"
#include "game/Menu/CatalogueScreen.h"

#include <vector>

class ComplementMenuElement;

// The complements screen of the wardrobe (hats, face and back pieces): one row per complement that the
// filter buttons that are on let through and whose name, in the current language, holds the search
// text. The filters and the text
// stay as the player left them from one open to the next. Built by BuildComplementMenu.
class ComplementMenu : public Orvalis::Menu<ComplementMenu> {
public:
    // One filter button and where on the pet its complements go; the filter is on while its indicator
    // object is active.
    struct ComplementButton {
        engine::Handle<engine::Button> button;
        ComplementType type = ComplementType::Hat;
        engine::Handle<engine::GameObject> activatedImage;
    };

    // The screen's own open: `callback` runs once the screen has closed after a choice or the close
    // button.
    void Open(Callback callback = {}) override;
    void Close(Callback callback = {}) override;

    // Rebuilds the rows from the filters and the search text.
    void Search();
    // Turns one filter on or off and searches again.
    void ActivateButton(const ComplementButton& filter);

    struct Parts {
        CatalogueScreen::Parts screen;
        engine::InputField* searchTextField = nullptr;
        std::vector<ComplementButton> complementSearchButtons;
    };
    void parts(const Parts& value);

    static constexpr const char* closingStep = "tutorial_32_bedroom_bed";

    engine::Button* closeButton() const { return list.closeButton(); }
    engine::InputField* searchTextField() const { return searchField.get(); }
    const std::vector<ComplementButton>& complementSearchButtons() const { return filters; }
    const std::vector<ComplementType>& typeList() const { return types; }
    // The rows of the latest search, in catalogue order.
    std::vector<ComplementMenuElement*> elements() const;

private:
    void CloseAndCallBack();

    CatalogueScreen list;
    std::vector<ComplementType> types;
    engine::Handle<engine::InputField> searchField;
    std::vector<ComplementButton> filters;
    Callback closingCallback;
};
