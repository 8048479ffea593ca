// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "engine/Data/Field.h"
#include "framework/Management/Application/ApplicationEnvironment.h"

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace Orvalis {

// The application's configuration as shipped in assets/Application/ApplicationAsset.json: environment,
// web links, store pages per platform and the interface-scale range.
struct ApplicationAsset {
    struct StoreUrl {
        std::string platform; // the platform identifier the engine reports, such as "Android"
        std::string url;
        static constexpr auto fields =
            std::tuple{engine::Field{"platform", &StoreUrl::platform}, engine::Field{"url", &StoreUrl::url}};
    };

    ApplicationEnvironment environment = ApplicationEnvironment::Production;
    std::string gameUrl;
    std::string legalUrl;
    std::string supportUrl;
    std::vector<StoreUrl> storeUrls;
    float minInterfaceScale = 1.0f;
    float maxInterfaceScale = 1.5f;

    static constexpr auto fields =
        std::tuple{engine::Field{"environment", &ApplicationAsset::environment},
                   engine::Field{"gameUrl", &ApplicationAsset::gameUrl},
                   engine::Field{"legalUrl", &ApplicationAsset::legalUrl},
                   engine::Field{"supportUrl", &ApplicationAsset::supportUrl},
                   engine::Field{"storeUrls", &ApplicationAsset::storeUrls},
                   engine::Field{"minInterfaceScale", &ApplicationAsset::minInterfaceScale},
                   engine::Field{"maxInterfaceScale", &ApplicationAsset::maxInterfaceScale}};

    // Reads the record from a JSON file. Fails when the file cannot be read or is not a JSON object;
    // fields that are missing or of the wrong type keep their defaults (and are logged).
    static engine::Result<ApplicationAsset> Load(const std::filesystem::path& path);
    // The shipped record's place under the assets folder.
    static std::filesystem::path DefaultPath();
};

} // namespace Orvalis
