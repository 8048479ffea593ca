// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/Field.h"

#include <string>
#include <tuple>
#include <vector>

namespace Orvalis {

// The catalogue reply's data: the signed-in user's stored records, in the backend's order.
struct StorageResponse {
    struct Storage {
        std::string name;
        std::string type;
        static constexpr auto fields =
            std::tuple{engine::Field{"name", &Storage::name}, engine::Field{"type", &Storage::type}};
    };

    std::vector<Storage> storages;
    static constexpr auto fields = std::tuple{engine::Field{"storages", &StorageResponse::storages}};
};

} // namespace Orvalis
