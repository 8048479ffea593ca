// SPDX-License-Identifier: MIT
#include "framework/Management/Backend/BackendAsset.h"

#include "base/Paths.h"
#include "framework/Base/RecordFile.h"

namespace Orvalis {

// Reads the address record through RecordFile, with DefaultPath giving the location under the
// assets directory that BackendManager passes to Load.
engine::Result<BackendAsset> BackendAsset::Load(const std::filesystem::path& path)
{
    return RecordFile::Load<BackendAsset>(path, "BackendAsset");
}

std::filesystem::path BackendAsset::DefaultPath()
{
    return engine::Paths::AssetsDirectory() / "Backend" / "BackendAsset.json";
}

} // namespace Orvalis
