// SPDX-License-Identifier: MIT
#pragma once

#include "base/Log.h"
#include "engine/Data/AssetCatalogue.h"
#include "engine/Data/Field.h"
#include "engine/Data/JsonRecord.h"

#include <fmt/ranges.h>

#include <string>
#include <string_view>
#include <tuple>

namespace Orvalis {

// The editor-authored part of a catalogue item, read from one JSON asset of the catalogue. Subclasses
// append their fields to `fields`; the item's name is the asset's own name, never a field.
struct EntityAsset {
    std::string name;
    // A sprite name, as UI images take it.
    std::string icon;

    static constexpr auto fields = std::tuple{engine::Field{"icon", &EntityAsset::icon}};

    // The asset of type T that the catalogue entry holds. Missing fields keep their defaults; fields of
    // the wrong type keep them too and are logged under `owner`.
    template <typename T>
    static T Read(const engine::Asset& asset, std::string_view owner)
    {
        T read;
        engine::ReadReport report = engine::JsonRecord::FromJson(asset.document, read);
        if (!report.clean()) {
            engine::Log::Warning("{}: {} has wrong fields, kept their defaults: {}", owner, asset.path.string(),
                                 fmt::join(report.wrongFields, ", "));
        }
        read.name = asset.name;
        return read;
    }

protected:
    EntityAsset() = default;
};

} // namespace Orvalis
