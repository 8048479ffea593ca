// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <utility>

namespace Orvalis {

// A start-up service's one answer. `error` is a key of the "Message" string table, shown to the player
// only when `success` is false; services pass "error" when they succeed too.
struct InitializationResponse {
    InitializationResponse(bool succeeded, std::string errorKey)
        : success(succeeded), error(std::move(errorKey))
    {
    }

    bool success;
    std::string error;
};

} // namespace Orvalis
