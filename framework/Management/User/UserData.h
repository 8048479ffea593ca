// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "framework/Management/User/UserResponse.h"
#include "framework/Management/User/UserStatus.h"
#include "framework/Management/User/UserType.h"

#include <string>

namespace Orvalis {

// The signed-in user, owned by UserManager. Only the account operations change avatar, email,
// nickname and status; token and type stay until the next sign-in replaces the whole record.
struct UserData {
    // The four texts as they are; type and status by exact member name. Fails, building nothing, when
    // either is not a member name, so no half-built user is ever signed in.
    static engine::Result<UserData> From(const UserResponse& response);

    std::string token;
    std::string nickname;
    std::string avatar;
    std::string email;
    UserType type = UserType::Guest;
    UserStatus status = UserStatus::Unvalidated;
};

} // namespace Orvalis
