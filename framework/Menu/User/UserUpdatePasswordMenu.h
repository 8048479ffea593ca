// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Menu/User/UserPlainFormMenu.h"

namespace Orvalis {

// Sets a new password with a code mailed to the account; needs no sign-in, so it also serves a
// forgotten password.
// Built by BuildUserUpdatePasswordMenu.
class UserUpdatePasswordMenu : public UserPlainFormMenu<UserUpdatePasswordMenu> {
protected:
    void Submit() override;
};

} // namespace Orvalis
