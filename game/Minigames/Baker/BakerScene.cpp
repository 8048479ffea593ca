// SPDX-License-Identifier: MIT
#include "game/Minigames/Baker/BakerScene.h"

#include "base/Log.h"

// Nothing is played here yet: a round of Baker scores nothing until the player leaves it.
void BakerScene::Build(engine::Scene&)
{
    engine::Log::Info("BakerScene: built");
}
