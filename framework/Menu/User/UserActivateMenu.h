// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Menu/Menu.h"
#include "framework/Menu/User/UserForm.h"

#include <functional>

namespace Orvalis {

// Activates the signed-in account with the code mailed to it.
// Built by BuildUserActivateMenu.
class UserActivateMenu : public Menu<UserActivateMenu> {
public:
    // callback(true) after a successful operation, callback(false) when the player closes the form. Each
    // opening replaces the callback of the one before.
    void Open(std::function<void(bool)> callback = {});

    void parts(const UserForm::Parts& value) { fields.parts(value); }
    const UserForm& form() const { return fields; }

private:
    void Submit();
    void Answer(bool succeeded);

    UserForm fields;
    std::function<void(bool)> answer;
};

} // namespace Orvalis
