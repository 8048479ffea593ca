// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "framework/Management/Backend/BackendData.h"

#include <filesystem>

namespace Orvalis {

// The backend's addresses as shipped in assets/Backend/BackendAsset.json: every operation of the local
// pibo-backend on 127.0.0.1:8787.
struct BackendAsset : BackendData {
    // Fails when the file cannot be read or is not a JSON object; missing fields stay empty.
    static engine::Result<BackendAsset> Load(const std::filesystem::path& path);
    static std::filesystem::path DefaultPath();
};

} // namespace Orvalis
