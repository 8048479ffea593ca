// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "framework/Menu/Menu.h"
#include "game/Data/ClothModel.h"
#include "game/Menu/CatalogueScreen.h"

#include <vector>

class ClothMenuElement;

// The clothes screen of the wardrobe: one row per cloth that the filter buttons that are on let
// through and whose name, in the current language, holds the search text. The filters and the text
// stay as the player left them from one open to the next. Built by BuildClothMenu.
class ClothMenu : public Orvalis::Menu<ClothMenu> {
public:
    // One filter button and the body models it stands for; the filter is on while its indicator is.
    struct ClothButton {
        engine::Handle<engine::Button> button;
        std::vector<ClothModel> types;
        engine::Handle<engine::Image> activatedImage;
    };

    // The screen's own open: `callback` runs once the screen has closed after a choice or the close
    // button.
    void Open(Callback callback = {}) override;
    void Close(Callback callback = {}) override;

    // Rebuilds the rows from the filters and the search text.
    void Search();
    // Turns one filter on or off and searches again.
    void ActivateButton(const ClothButton& filter);

    struct Parts {
        CatalogueScreen::Parts screen;
        engine::InputField* searchTextField = nullptr;
        std::vector<ClothButton> clothSearchButtons;
    };
    void parts(const Parts& value);

    static constexpr const char* closingStep = "tutorial_31_bedroom_chest";

    engine::Button* closeButton() const { return list.closeButton(); }
    engine::InputField* searchTextField() const { return searchField.get(); }
    const std::vector<ClothButton>& clothSearchButtons() const { return filters; }
    const std::vector<ClothModel>& typeList() const { return types; }
    // The rows of the latest search, in catalogue order.
    std::vector<ClothMenuElement*> elements() const;

private:
    void CloseAndCallBack();

    CatalogueScreen list;
    std::vector<ClothModel> types;
    engine::Handle<engine::InputField> searchField;
    std::vector<ClothButton> filters;
    Callback closingCallback;
};
