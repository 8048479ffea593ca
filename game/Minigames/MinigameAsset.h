// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/AssetCatalogue.h"
#include "engine/Data/Field.h"
#include "framework/Management/Audio/AudioManager.h"
#include "game/Minigames/Minigame.h"

#include <string>
#include <tuple>
#include <vector>

// The tuning of one minigame, shipped as an asset labelled "MinigameAsset": the score at which a
// round has its full effect on each need, and the music of its rounds.
struct MinigameAsset {
    static constexpr const char* label = "MinigameAsset";
    static constexpr float defaultFactor = 500.0f;

    Minigame minigame = Minigame::Highway;
    float funFactor = defaultFactor;
    float energyFactor = defaultFactor;
    float foodFactor = defaultFactor;
    float hygieneFactor = defaultFactor;
    std::string musicPath; // under assets/, as the asset names it
    Orvalis::AudioManager::Clip music;

    static constexpr auto fields = std::tuple{engine::Field{"minigame", &MinigameAsset::minigame},
                                              engine::Field{"funFactor", &MinigameAsset::funFactor},
                                              engine::Field{"energyFactor", &MinigameAsset::energyFactor},
                                              engine::Field{"foodFactor", &MinigameAsset::foodFactor},
                                              engine::Field{"hygieneFactor", &MinigameAsset::hygieneFactor},
                                              engine::Field{"music", &MinigameAsset::musicPath}};

    // Missing or wrong fields keep their defaults and are logged; a music that cannot be read is none.
    static MinigameAsset Read(const engine::Asset& asset);
    // Every shipped asset; none (logged) when the catalogue cannot be read.
    static std::vector<MinigameAsset> LoadShipped();
};
