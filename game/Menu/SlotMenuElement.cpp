// SPDX-License-Identifier: MIT
#include "game/Menu/SlotMenuElement.h"

#include "game/Data/FurnitureData.h"
#include "game/House/Furniture.h"
#include "game/House/Slot.h"

// Ties a catalogue row to a piece of furniture and the slot it goes into. The piece is kept by
// address and must outlive the row.
void SlotMenuElement::Setup(Slot* slot, const FurnitureData& furnitureData, Callback callback)
{
    place = slot;
    chosen = &furnitureData;
    SetupRow(furnitureData, "Furniture", std::move(callback));
}

const CatalogueBuyFlow::Screen& SlotMenuElement::screen() const
{
    // Static, because the caller receives a reference; it is built once and shared by all
    // furniture rows.
    static const CatalogueBuyFlow::Screen furniture{"purchase_furniture",
                                                    {"achievement_furniture_1", "achievement_furniture_2",
                                                     "achievement_furniture_3", "achievement_furniture_4"}};
    return furniture;
}

CatalogueMenuElement::Callback SlotMenuElement::Applying() const
{
    // The slot is looked up again when the action runs: if it is gone or holds no furniture
    // object, nothing is changed or saved.
    return [place = place, piece = chosen] {
        Slot* slot = place.get();
        Furniture* standing = slot != nullptr ? slot->furniture() : nullptr;
        if (standing == nullptr) {
            return;
        }
        standing->SetFurniture(piece);
        standing->Save();
    };
}
