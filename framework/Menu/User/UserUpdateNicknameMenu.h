// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Menu/User/UserPlainFormMenu.h"

namespace Orvalis {

// Changes the signed-in account's nickname, with a code mailed to it.
// Built by BuildUserUpdateNicknameMenu.
class UserUpdateNicknameMenu : public UserPlainFormMenu<UserUpdateNicknameMenu> {
protected:
    void Submit() override;
};

} // namespace Orvalis
