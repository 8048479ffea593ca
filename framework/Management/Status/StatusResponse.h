// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/Field.h"

#include <string>
#include <tuple>

namespace Orvalis {

// The status reply's data: the newest application version ("1.4.2") and the backend's status by member
// name ("Active" or "Inactive").
struct StatusResponse {
    std::string version;
    std::string status;

    static constexpr auto fields = std::tuple{engine::Field{"version", &StatusResponse::version},
                                              engine::Field{"status", &StatusResponse::status}};
};

} // namespace Orvalis
