// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Menu/User/UserPlainFormMenu.h"

namespace Orvalis {

// Moves the signed-in account to a new e-mail address, with a code mailed to it.
// Built by BuildUserUpdateEmailMenu.
class UserUpdateEmailMenu : public UserPlainFormMenu<UserUpdateEmailMenu> {
protected:
    void Submit() override;
};

} // namespace Orvalis
