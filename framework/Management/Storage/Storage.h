// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Management/Storage/StorageResponse.h"

#include <string>

namespace Orvalis {

// One entry of the local catalogue of stored records: its name and its type's short class name
// ("GameData").
struct Storage {
    Storage(std::string storageName, std::string storageType)
        : name(std::move(storageName)), type(std::move(storageType))
    {
    }
    explicit Storage(const StorageResponse::Storage& storage) : name(storage.name), type(storage.type) {}

    std::string name;
    std::string type;
};

} // namespace Orvalis
