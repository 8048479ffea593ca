// SPDX-License-Identifier: MIT
#pragma once

#include "game/Data/PurchasableEntityData.h"

#include <string>

// One entry of the combined catalogue of buyable items: the record itself stays in, and is owned by,
// the catalogue of its own kind, so both catalogues hand out the very same record.
struct PurchasableRef {
    std::string name;
    PurchasableEntityData* record = nullptr;

    PurchasableEntityData* operator->() const { return record; }
    PurchasableEntityData& operator*() const { return *record; }
};
