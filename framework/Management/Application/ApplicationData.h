// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Management/Application/ApplicationAsset.h"

#include <string>
#include <string_view>

namespace Orvalis {

// The run-time copy of the application's configuration, with the store page of the running platform
// picked out. Built once by ApplicationManager.
struct ApplicationData {
    ApplicationData() = default;
    // `platform` is the running platform's identifier; storeUrl is the first entry for it, else empty.
    ApplicationData(const ApplicationAsset& asset, std::string_view platform);

    ApplicationEnvironment environment = ApplicationEnvironment::Production;
    std::string gameUrl;
    std::string legalUrl;
    std::string supportUrl;
    std::string storeUrl;
    float minInterfaceScale = 1.0f;
    float maxInterfaceScale = 1.5f;
};

} // namespace Orvalis
