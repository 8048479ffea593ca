// SPDX-License-Identifier: MIT
#include "game/Menu/ClothMenuElement.h"

#include "game/Data/ClothData.h"
#include "game/Management/GameManager.h"
#include "game/Pet/Character.h"
#include "game/Pet/CharacterBody.h"

// Ties a catalogue row to a cloth: Setup keeps the cloth's address and fills the row, and the
// function from Applying later hands that cloth to the pet's body and saves the game.
void ClothMenuElement::Setup(const ClothData& clothData, Callback callback)
{
    chosen = &clothData;
    SetupRow(clothData, "Cloth", std::move(callback));
}

const CatalogueBuyFlow::Screen& ClothMenuElement::screen() const
{
    static const CatalogueBuyFlow::Screen clothes{
        "purchase_cloth", {"achievement_cloth_1", "achievement_cloth_2", "achievement_cloth_3"}};
    return clothes;
}

CatalogueMenuElement::Callback ClothMenuElement::Applying() const
{
    return [cloth = chosen] {
        // With no pet or no body the cloth is not put on, but the save below still runs.
        if (Character* pet = Character::instance(); pet != nullptr && pet->body() != nullptr) {
            pet->body()->SetCloth(cloth);
        }
        if (GameManager* game = GameManager::instance()) {
            game->Save();
        }
    };
}
