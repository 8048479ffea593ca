// SPDX-License-Identifier: MIT
#pragma once

#include "server/User.h"

#include "base/Result.h"

#include <string>
#include <string_view>

namespace backend {

// Maintenance done on the database directly, without the network: used by administrators and by tests
// to put an account in any status (banned, deleted, unconfirmed) that the game must handle.
class AdminCommand {
public:
    static engine::Status SetStatus(const std::string& database, std::string_view email, UserStatus status);
};

} // namespace backend
