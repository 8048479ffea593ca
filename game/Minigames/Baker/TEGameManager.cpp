// SPDX-License-Identifier: MIT
#include "game/Minigames/Baker/TEGameManager.h"

#include "base/Log.h"
#include "engine/Scene/Object.h"
#include "game/Management/GameManager.h"
#include "game/Minigames/Baker/TESpawn.h"
#include "game/Minigames/MinigameManager.h"
#include "game/Pet/CharacterBody.h"

void TEGameManager::OnEnable()
{
    started = false;
    roundStart = MinigameManager::OnInitialize.Add([this] { OnInitialized(); });
}

void TEGameManager::OnDisable()
{
    roundStart.Reset();
    // A scene being unloaded must not leave the next one believing its round is running.
    started = false;
}

void TEGameManager::OnInitialized()
{
    started = true;
    // The pet's look is read, never written: the baker wears what the player chose in the house.
    auto* game = engine::Object::FindFirstObjectOfType<GameManager>();
    if (characterBody && game != nullptr && game->hasGameData()) {
        characterBody->Setup(game->gameData().character.body);
    }
    if (spawn) {
        spawn->StartSpawnScore();
    }
    engine::Log::Info("TEGameManager: round started");
}
