// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Menu/Menu.h"
#include "game/Menu/CatalogueScreen.h"

#include <vector>

class PlayerMenuElement;

// The music player's screen: every track, to play or buy. Playing one changes the house's music until the
// game ends; the choice is not saved. Built by BuildPlayerMenu.
class PlayerMenu : public Orvalis::Menu<PlayerMenu> {
public:
    // `callback` runs once the screen has closed after a choice or the close button.
    void Open(Callback callback = {}) override;

    void parts(const CatalogueScreen::Parts& value) { list.parts(value); }
    const CatalogueScreen& screen() const { return list; }
    // The rows of the latest open, in catalogue order.
    std::vector<PlayerMenuElement*> elements() const;

private:
    CatalogueScreen list;
};
