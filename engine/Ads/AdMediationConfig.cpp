// SPDX-License-Identifier: MIT
#include "engine/Ads/AdMediationConfig.h"

#include "base/Log.h"
#include "base/Paths.h"
#include "engine/Data/JsonRecord.h"

#include <fmt/ranges.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace engine {

// Loads the mediation settings from a JSON file and picks the wording for a language. Load reads
// just the path it is given, so a caller wanting the usual file asks DefaultPath first. Wrong
// fields do not fail the load; they end up in one log warning.
Result<AdMediationConfig> AdMediationConfig::Load(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Result<AdMediationConfig>::Fail("cannot read " + path.string());
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ReadReport report;
    Result<AdMediationConfig> config = JsonRecord::FromText<AdMediationConfig>(text, &report);
    if (config && !report.clean()) {
        Log::Warning("AdMediationConfig: {} has wrong fields, kept their defaults: {}",
                     path.filename().string(), fmt::join(report.wrongFields, ", "));
    }
    return config;
}

std::filesystem::path AdMediationConfig::DefaultPath()
{
    // A variable set to nothing counts as unset.
    if (const char* chosen = std::getenv("PIBO_AD_CONFIG"); chosen != nullptr && *chosen != '\0') {
        return chosen;
    }
    return Paths::AssetsDirectory() / "Ads" / "AdMediationConfig.json";
}

const AdvertTexts* AdMediationConfig::TextsFor(const std::string& language) const
{
    // The match is exact: "es-MX" misses an "es" entry and gets the first one.
    for (const AdvertTexts& entry : texts) {
        if (entry.language == language) {
            return &entry;
        }
    }
    return texts.empty() ? nullptr : &texts.front();
}

} // namespace engine
