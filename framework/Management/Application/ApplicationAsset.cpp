// SPDX-License-Identifier: MIT
#include "framework/Management/Application/ApplicationAsset.h"

#include "base/Paths.h"
#include "framework/Base/RecordFile.h"

namespace Orvalis {

// Finds and reads the shipped configuration record: RecordFile does the reading, and Load uses
// exactly the path it is given, without falling back to DefaultPath.
engine::Result<ApplicationAsset> ApplicationAsset::Load(const std::filesystem::path& path)
{
    return RecordFile::Load<ApplicationAsset>(path, "ApplicationAsset");
}

std::filesystem::path ApplicationAsset::DefaultPath()
{
    return engine::Paths::AssetsDirectory() / "Application" / "ApplicationAsset.json";
}

} // namespace Orvalis
