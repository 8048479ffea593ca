// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Menu/Menu.h"
#include "framework/Menu/User/UserForm.h"

#include <functional>

namespace Orvalis {

// Sets a new password with a code mailed to the account; needs no sign-in, so it also serves a
// forgotten password.
// Built by BuildUserUpdatePasswordMenu.
class UserUpdatePasswordMenu : public Menu<UserUpdatePasswordMenu> {
public:
    // callback runs after a successful operation, once the form has closed; closing the form calls
    // nothing. Each opening replaces the callback of the one before.
    void Open(Callback callback = {}) override;

    void parts(const UserForm::Parts& value) { fields.parts(value); }
    const UserForm& form() const { return fields; }

private:
    void Submit();

    UserForm fields;
    Callback done;
};

} // namespace Orvalis
