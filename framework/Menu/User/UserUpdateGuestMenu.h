// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Menu/User/UserPlainFormMenu.h"

namespace Orvalis {

// Turns the signed-in guest into an e-mail account.
// Built by BuildUserUpdateGuestMenu.
class UserUpdateGuestMenu : public UserPlainFormMenu<UserUpdateGuestMenu> {
protected:
    void Submit() override;
};

} // namespace Orvalis
