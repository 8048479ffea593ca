// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "framework/Base/Singleton.h"
#include "framework/Management/Backend/BackendAsset.h"
#include "framework/Management/Backend/BackendData.h"

#include <optional>
#include <string>
#include <string_view>

namespace Orvalis {

// Holds the backend's addresses for every caller of Request. Not a start-up service: the addresses are
// built on first use.
class BackendManager : public Singleton<BackendManager> {
public:
    // The addresses requests use: built from backendData() on the first read and kept, every address
    // moved to the chosen server when ChooseServer picked one.
    const BackendData& data();

    // The shipped addresses. A service made without them reads assets/Backend/BackendAsset.json.
    const BackendAsset& backendData();
    void backendData(BackendAsset value) { shipped = std::move(value); }

    // Picks the server for the whole run: `commandLine` (the value of --backend) when given, else the
    // PIBO_BACKEND environment variable, else the shipped addresses. Takes http://HOST:PORT or an https
    // address; refuses plain http to another machine and anything that is not an address, with the
    // reason. Call before the first data() read.
    static engine::Status ChooseServer(std::optional<std::string_view> commandLine);
    // The chosen origin, or nothing when the shipped addresses stand.
    static const std::optional<std::string>& chosenServer() { return chosen; }

private:
    std::optional<BackendAsset> shipped;
    std::optional<BackendData> built;

    inline static std::optional<std::string> chosen;
};

} // namespace Orvalis
