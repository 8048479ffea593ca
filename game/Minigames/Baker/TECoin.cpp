// SPDX-License-Identifier: MIT
#include "game/Minigames/Baker/TECoin.h"

#include "game/Minigames/Baker/TEPlayerCharacter.h"
#include "game/Minigames/MinigameManager.h"

// Adds one coin to the host's count, then AddScore lays the next pickup and updates the gauge.
void TECoin::Take(TEPlayerCharacter& pet)
{
    MinigameManager* host = MinigameManager::instance();
    host->coins(host->coins() + 1);
    pet.AddScore();
}
