// SPDX-License-Identifier: MIT
#include "game/Menu/SkinMenuElement.h"

#include "game/Data/SkinData.h"
#include "game/Management/GameManager.h"
#include "game/Pet/Character.h"
#include "game/Pet/CharacterBody.h"

// Ties a catalogue row to one skin and supplies what the base row needs to sell and apply it. The
// row keeps the record's address, not a copy, so the catalogue must outlive it.
void SkinMenuElement::Setup(const SkinData& skinData, Callback callback)
{
    chosen = &skinData;
    SetupRow(skinData, "Skin", std::move(callback));
}

const CatalogueBuyFlow::Screen& SkinMenuElement::screen() const
{
    static const CatalogueBuyFlow::Screen skins{"purchase_skin", {}};
    return skins;
}

CatalogueMenuElement::Callback SkinMenuElement::Applying() const
{
    // Captures the skin pointer instead of the row, so the action does not depend on the row still
    // existing.
    return [skin = chosen] {
        if (Character* pet = Character::instance(); pet != nullptr && pet->body() != nullptr) {
            pet->body()->SetSkin(*skin);
        }
        if (GameManager* game = GameManager::instance()) {
            game->Save();
        }
    };
}
