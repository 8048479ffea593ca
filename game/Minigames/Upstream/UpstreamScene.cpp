// SPDX-License-Identifier: MIT
#include "game/Minigames/Upstream/UpstreamScene.h"

#include "base/Log.h"

// Nothing is played here yet: a round of Upstream scores nothing until the player leaves it.
void UpstreamScene::Build(engine::Scene&)
{
    engine::Log::Info("UpstreamScene: built");
}
