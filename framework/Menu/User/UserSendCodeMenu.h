// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Menu/User/UserFlagFormMenu.h"

#include <string>

namespace Orvalis {

// Asks the backend to mail a code to an address: the step before every code-protected change and
// before activation. Its e-mail field starts with the signed-in user's address.
// Built by BuildUserSendCodeMenu.
class UserSendCodeMenu : public UserFlagFormMenu<UserSendCodeMenu> {
protected:
    std::string OpeningEmail() const override;
    void Submit() override;
};

} // namespace Orvalis
