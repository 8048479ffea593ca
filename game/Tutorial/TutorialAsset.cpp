// SPDX-License-Identifier: MIT
#include "game/Tutorial/TutorialAsset.h"

#include "base/Log.h"
#include "engine/Data/JsonRecord.h"

#include <fmt/ranges.h>

// Turns the tutorial's JSON documents into TutorialAsset values. LoadShipped asks the asset
// catalogue for everything of the "TutorialAsset" type and passes each document through Read.
// Wrong fields inside one document cost only those fields, while a failed catalogue load costs the
// whole list.
TutorialAsset TutorialAsset::Read(const engine::Asset& asset)
{
    TutorialAsset read;
    engine::ReadReport report = engine::JsonRecord::FromJson(asset.document, read);
    if (!report.clean()) {
        engine::Log::Warning("TutorialAsset: {} has wrong fields, kept their defaults: {}",
                             asset.path.string(), fmt::join(report.wrongFields, ", "));
    }
    // The key is not among the JSON fields, so it has to come from the asset's own name.
    read.name = asset.name;
    return read;
}

std::vector<TutorialAsset> TutorialAsset::LoadShipped()
{
    std::vector<TutorialAsset> steps;
    engine::Result<std::vector<engine::Asset>> assets =
        engine::AssetCatalogue::Default().LoadNow("TutorialAsset");
    if (!assets) {
        engine::Log::Error("TutorialAsset: the tutorial steps could not be read ({}); there is no tutorial",
                           assets.error());
        return steps;
    }
    for (const engine::Asset& asset : assets.value()) {
        steps.push_back(Read(asset));
    }
    return steps;
}
