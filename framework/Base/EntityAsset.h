// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/Field.h"

#include <string>
#include <tuple>

namespace Orvalis {

// The editor-authored part of a catalogue item, read from one JSON asset of the catalogue by
// EntityAssetReader. Subclasses append their fields to `fields`; the item's name is the asset's own name,
// never a field.
struct EntityAsset {
    std::string name;
    // A sprite name, as UI images take it.
    std::string icon;

    static constexpr auto fields = std::tuple{engine::Field{"icon", &EntityAsset::icon}};

protected:
    EntityAsset() = default;
};

} // namespace Orvalis
