// SPDX-License-Identifier: MIT
#include "game/Menu/ComplementMenuElement.h"

#include "game/Data/ComplementData.h"
#include "game/Management/GameManager.h"
#include "game/Pet/Character.h"
#include "game/Pet/CharacterBody.h"

// Fills a complements row and supplies what the shared buying flow needs from it: the screen
// settings and the action that puts the chosen piece on the pet.
void ComplementMenuElement::Setup(const ComplementData& complementData, Callback callback)
{
    chosen = &complementData;
    SetupRow(complementData, "Complement", std::move(callback));
}

const CatalogueBuyFlow::Screen& ComplementMenuElement::screen() const
{
    static const CatalogueBuyFlow::Screen complements{"purchase_complement", {}};
    return complements;
}

CatalogueMenuElement::Callback ComplementMenuElement::Applying() const
{
    // Captures the data pointer, not the row, so the action still works after Search has cleared
    // the rows.
    return [complement = chosen] {
        if (Character* pet = Character::instance(); pet != nullptr && pet->body() != nullptr) {
            pet->body()->SetComplement(*complement, true);
        }
        if (GameManager* game = GameManager::instance()) {
            game->Save();
        }
    };
}
