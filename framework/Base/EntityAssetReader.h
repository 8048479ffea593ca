// SPDX-License-Identifier: MIT
#pragma once

#include "base/Log.h"
#include "engine/Data/AssetCatalogue.h"
#include "engine/Data/JsonRecord.h"

#include <fmt/ranges.h>

#include <string_view>

namespace Orvalis {

// Reads catalogue items (EntityAsset and its subclasses) from their JSON assets. Kept apart from the
// item types, so the many files that only use an item's fields never compile the JSON library.
class EntityAssetReader {
public:
    // The asset of type T that the catalogue entry holds. Missing fields keep their defaults; fields of
    // the wrong type keep them too and are logged under `owner`.
    template <typename T> static T Read(const engine::Asset& asset, std::string_view owner)
    {
        T read;
        engine::ReadReport report = engine::JsonRecord::FromJson(asset.document, read);
        if (!report.clean()) {
            engine::Log::Warning("{}: {} has wrong fields, kept their defaults: {}", owner,
                                 asset.path.string(), fmt::join(report.wrongFields, ", "));
        }
        read.name = asset.name;
        return read;
    }
};

} // namespace Orvalis
