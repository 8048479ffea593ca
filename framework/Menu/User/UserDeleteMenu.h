// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Menu/User/UserFlagFormMenu.h"

namespace Orvalis {

// Deletes the signed-in account with the code mailed to it.
// Built by BuildUserDeleteMenu.
class UserDeleteMenu : public UserFlagFormMenu<UserDeleteMenu> {
protected:
    void Submit() override;
};

} // namespace Orvalis
