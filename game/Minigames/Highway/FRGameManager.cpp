// SPDX-License-Identifier: MIT
#include "game/Minigames/Highway/FRGameManager.h"

#include "base/Log.h"
#include "game/Management/GameManager.h"
#include "game/Minigames/MinigameManager.h"
#include "game/Pet/CharacterBody.h"

// Keeps the round's on/off flag and dresses the pet, once at Start and again when the host's
// OnInitialize event arrives. The flag is static and outlives this object, so OnEnable clears it
// before subscribing.
void FRGameManager::characterBody(CharacterBody* value)
{
    body = value;
}

void FRGameManager::OnEnable()
{
    _initialized = false;
    started = MinigameManager::OnInitialize.Add([this] { OnInitialize(); });
}

void FRGameManager::OnDisable()
{
    started.Reset();
}

void FRGameManager::Start()
{
    // Dressed already behind the start screen, so the road there shows the player's own pet.
    Dress();
}

void FRGameManager::OnInitialize()
{
    _initialized = true;
    Dress();
}

void FRGameManager::Dress()
{
    GameManager* game = GameManager::instance();
    // Without saved data or a body the pet keeps the look it has.
    if (body && game->hasGameData()) {
        body->Setup(game->gameData().character.body);
    } else {
        engine::Log::Warning("FRGameManager: no saved look to dress the pet in");
    }
}
