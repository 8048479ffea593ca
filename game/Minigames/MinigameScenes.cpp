// SPDX-License-Identifier: MIT
#include "game/Minigames/MinigameScenes.h"

#include "engine/Scene/SceneManager.h"
#include "game/Minigames/Baker/BakerScene.h"
#include "game/Minigames/Highway/HighwayScene.h"
#include "game/Minigames/Skyscraper/SkyscraperScene.h"
#include "game/Minigames/Upstream/UpstreamScene.h"

#include <utility>

// Ties minigames to engine scenes: registration gives the scene manager a builder for each build
// index, and Load and Unload then work by that index alone. RegisterAll has to run before the
// first Load.
void MinigameScenes::RegisterAll()
{
    engine::SceneManager::Register(BuildIndex(Minigame::Highway), "Highway", HighwayScene::Build);
    engine::SceneManager::Register(BuildIndex(Minigame::Upstream), "Upstream", UpstreamScene::Build);
    engine::SceneManager::Register(BuildIndex(Minigame::Skyscraper), "Skyscraper", SkyscraperScene::Build);
    engine::SceneManager::Register(BuildIndex(Minigame::Baker), "Baker", BakerScene::Build);
}

// Reduces the scene pointer to a yes or no: a null scene is reported as false. The callback may be
// empty, as it is by default.
void MinigameScenes::Load(Minigame minigame, std::function<void(bool)> loaded)
{
    engine::SceneManager::LoadSceneAdditive(BuildIndex(minigame),
                                            [loaded = std::move(loaded)](engine::Scene* scene) {
                                                if (loaded) {
                                                    loaded(scene != nullptr);
                                                }
                                            });
}

void MinigameScenes::Unload(Minigame minigame, std::function<void()> unloaded)
{
    // A scene that is not loaded has nothing to wait for, so the callback runs at once, inside
    // this call. Callers must be ready for that as well as for the later answer.
    if (engine::SceneManager::GetSceneByBuildIndex(BuildIndex(minigame)) == nullptr) {
        if (unloaded) {
            unloaded();
        }
        return;
    }
    // The unload's own result is ignored; the callback runs either way.
    engine::SceneManager::UnloadScene(BuildIndex(minigame), [unloaded = std::move(unloaded)](bool) {
        if (unloaded) {
            unloaded();
        }
    });
}
