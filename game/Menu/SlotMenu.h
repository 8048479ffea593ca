// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Menu/Menu.h"
#include "game/Menu/CatalogueScreen.h"

#include <vector>

class Slot;
class SlotMenuElement;

// The furniture screen of one slot: every piece made for that slot, to place or buy. Opened by a
// slot's edit interaction; built by BuildSlotMenu.
class SlotMenu : public Orvalis::Menu<SlotMenu> {
public:
    // `callback` runs once the screen has closed after a choice or the close button.
    void Open(Slot* slot, Callback callback);
    void Close(Callback callback = {}) override;

    void parts(const CatalogueScreen::Parts& value) { list.parts(value); }
    const CatalogueScreen& screen() const { return list; }
    // The rows of the latest open, in catalogue order.
    std::vector<SlotMenuElement*> elements() const;

    static constexpr const char* closingStep = "tutorial_38_surfaceEdition";

private:
    CatalogueScreen list;
};
