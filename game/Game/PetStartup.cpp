// SPDX-License-Identifier: MIT
#include "game/Game/PetStartup.h"

#include "base/Log.h"
#include "game/Management/GameManager.h"
#include "game/Pet/Character.h"
#include "game/Pet/CharacterDeath.h"

// Dresses the pet from the saved game and reports through the callback, which also runs when there
// is no saved game, so the set-up waiting on it can continue; an empty callback is allowed.
void PetStartup::Setup(std::function<void()> callback)
{
    Character* pet = Character::instance();
    if (!GameManager::instance()->hasGameData()) {
        engine::Log::Error("PetStartup: no saved game to dress the pet from");
        if (callback) {
            callback();
        }
        return;
    }
    pet->Setup([pet, callback = std::move(callback)] {
        if (CharacterDeath* death = pet->deathController()) {
            // Set only now that the pet's own set-up has finished, and before the check that
            // follows.
            death->isSetup = true;
            death->CheckDeathState();
        }
        const CharacterBodyGameData& look = GameManager::instance()->gameData().character.body;
        engine::Log::Info("PetStartup: the pet stands dressed in {} with {} clothes and {} complements",
                          look.skin, look.cloth.size(), look.complements.size());
        if (callback) {
            callback();
        }
    });
}
