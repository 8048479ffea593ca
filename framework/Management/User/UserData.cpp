// SPDX-License-Identifier: MIT
#include "framework/Management/User/UserData.h"

namespace Orvalis {

// Converts the wire reply into the signed-in user's record, resolving both names before building
// anything. The initialiser list is positional, so its order must follow the order of UserData's
// members.
engine::Result<UserData> UserData::From(const UserResponse& response)
{
    std::optional<UserType> type = engine::EnumFromName<UserType>(response.type);
    std::optional<UserStatus> status = engine::EnumFromName<UserStatus>(response.status);
    if (!type || !status) {
        return engine::Result<UserData>::Fail("the user's type or status is not one this game knows");
    }
    return engine::Result<UserData>::Ok(
        UserData{response.token, response.nickname, response.avatar, response.email, *type, *status});
}

} // namespace Orvalis
