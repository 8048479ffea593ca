// SPDX-License-Identifier: MIT
#include "game/Minigames/Skyscraper/SkyscraperScene.h"

#include "base/Log.h"

// Nothing is played here yet: a round of Skyscraper scores nothing until the player leaves it.
void SkyscraperScene::Build(engine::Scene&)
{
    engine::Log::Info("SkyscraperScene: built");
}
