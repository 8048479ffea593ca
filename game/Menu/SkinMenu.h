// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Menu/Menu.h"
#include "game/Menu/CatalogueScreen.h"

#include <vector>

class SkinMenuElement;

// The mirror's screen: every coat the pet can have, to put on or buy. Built by BuildSkinMenu.
class SkinMenu : public Orvalis::Menu<SkinMenu> {
public:
    // `callback` runs once the screen has closed after a choice or the close button.
    void Open(Callback callback = {}) override;
    void Close(Callback callback = {}) override;

    static constexpr const char* closingStep = "tutorial_27_bathroom_exit";

    void parts(const CatalogueScreen::Parts& value) { list.parts(value); }
    const CatalogueScreen& screen() const { return list; }
    // The rows of the latest open, in catalogue order.
    std::vector<SkinMenuElement*> elements() const;

private:
    CatalogueScreen list;
};
