// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Menu/Menu.h"
#include "game/Menu/CatalogueScreen.h"

#include <vector>

class Surface;
class SurfaceMenuElement;

// The coverings screen of a room's walls or floor: every covering of that kind, to lay or buy.
// Opened by the long press on a wall or a floor; built by BuildSurfaceMenu.
class SurfaceMenu : public Orvalis::Menu<SurfaceMenu> {
public:
    // `callback` runs once the screen has closed after a choice or the close button.
    void Open(Surface* surface, Callback callback);
    // Also leads the tour on to its last steps when it has come here from the floor's long press.
    void Close(Callback callback = {}) override;

    void parts(const CatalogueScreen::Parts& value) { list.parts(value); }
    const CatalogueScreen& screen() const { return list; }
    // The rows of the latest open, in catalogue order.
    std::vector<SurfaceMenuElement*> elements() const;

    static constexpr const char* closingStep = "tutorial_39_profile";
    // The tour step that sends the player here.
    static constexpr const char* editionStep = "tutorial_38_surfaceEdition";

private:
    CatalogueScreen list;
};
