// SPDX-License-Identifier: MIT
#include "game/Minigames/Highway/HighwayScene.h"

#include "base/Log.h"

// Nothing is played here yet: a round of Highway scores nothing until the player leaves it.
void HighwayScene::Build(engine::Scene&)
{
    engine::Log::Info("HighwayScene: built");
}
