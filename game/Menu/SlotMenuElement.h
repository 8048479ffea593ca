// SPDX-License-Identifier: MIT
#pragma once

#include "game/Menu/CatalogueMenuElement.h"

#include "engine/Scene/Handle.h"

class Slot;
struct FurnitureData;

// One row of a slot's furniture screen; choosing it puts the piece in the slot and saves the room. Built by
// BuildSlotMenuElement.
class SlotMenuElement : public CatalogueMenuElement {
public:
    // `callback` closes the screen once the piece stands in the slot.
    void Setup(Slot* slot, const FurnitureData& furnitureData, Callback callback);

    const FurnitureData* furniture() const { return chosen; }

protected:
    const CatalogueBuyFlow::Screen& screen() const override;
    Callback Applying() const override;

private:
    engine::Handle<Slot> place;
    const FurnitureData* chosen = nullptr;
};
