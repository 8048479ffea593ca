// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Menu/User/UserFlagFormMenu.h"

namespace Orvalis {

// Activates the signed-in account with the code mailed to it.
// Built by BuildUserActivateMenu.
class UserActivateMenu : public UserFlagFormMenu<UserActivateMenu> {
protected:
    void Submit() override;
};

} // namespace Orvalis
