// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace Orvalis {

struct EntityAsset;

// The run-time record of a catalogue item, built once from its asset and unchanged afterwards. `name`
// is the item's identity in catalogues, saved games and string-table keys.
struct EntityData {
    explicit EntityData(const EntityAsset& asset);

    std::string name;
    std::string icon;
};

} // namespace Orvalis
