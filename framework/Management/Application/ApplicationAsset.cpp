// SPDX-License-Identifier: MIT
#include "framework/Management/Application/ApplicationAsset.h"

#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Data/JsonRecord.h"

#include <fmt/ranges.h>

#include <fstream>
#include <iterator>

namespace Orvalis {

engine::Result<ApplicationAsset> ApplicationAsset::Load(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return engine::Result<ApplicationAsset>::Fail("cannot read " + path.string());
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::ReadReport report;
    engine::Result<ApplicationAsset> asset = engine::JsonRecord::FromText<ApplicationAsset>(text, &report);
    if (!asset) {
        return engine::Result<ApplicationAsset>::Fail(path.filename().string() + ": " + asset.error());
    }
    if (!report.clean()) {
        engine::Log::Warning("ApplicationAsset: {} has wrong fields, kept their defaults: {}",
                             path.filename().string(), fmt::join(report.wrongFields, ", "));
    }
    return asset;
}

std::filesystem::path ApplicationAsset::DefaultPath()
{
    return engine::Paths::AssetsDirectory() / "Application" / "ApplicationAsset.json";
}

} // namespace Orvalis
