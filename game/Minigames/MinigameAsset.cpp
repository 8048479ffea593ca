// SPDX-License-Identifier: MIT
#include "game/Minigames/MinigameAsset.h"

#include "base/Log.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Data/AssetCatalogue.h"
#include "engine/Data/JsonRecord.h"

#include <fmt/ranges.h>

// Turns shipped asset documents into minigame tuning records. LoadShipped fetches the labelled
// assets from the catalogue and passes each through Read, which fills the listed fields from JSON
// and then loads the clip its music path names. Problems are logged and never stop the load, so a
// record can come back with defaults or without music.
MinigameAsset MinigameAsset::Read(const engine::Asset& asset)
{
    MinigameAsset read;
    engine::ReadReport report = engine::JsonRecord::FromJson(asset.document, read);
    if (!report.clean()) {
        engine::Log::Warning("MinigameAsset: {} has wrong fields, kept their defaults: {}",
                             asset.path.string(), fmt::join(report.wrongFields, ", "));
    }
    // An empty path means the minigame has no music, which is not worth a warning.
    if (!read.musicPath.empty()) {
        if (auto clip = engine::AudioClip::Load(read.musicPath)) {
            read.music = std::move(clip.value());
        } else {
            engine::Log::Warning("MinigameAsset: the music {} could not be read ({}); its rounds play none",
                                 read.musicPath, clip.error());
        }
    }
    return read;
}

std::vector<MinigameAsset> MinigameAsset::LoadShipped()
{
    std::vector<MinigameAsset> assets;
    engine::Result<std::vector<engine::Asset>> loaded = engine::AssetCatalogue::Default().LoadNow(label);
    if (!loaded) {
        engine::Log::Error("MinigameAsset: the minigames' tuning could not be read ({})", loaded.error());
        // The list is still empty here, so callers get no records rather than an error.
        return assets;
    }
    for (const engine::Asset& asset : loaded.value()) {
        assets.push_back(Read(asset));
    }
    return assets;
}
