// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/Toggle.h"
#include "framework/Menu/Menu.h"
#include "framework/Menu/User/UserForm.h"

namespace Orvalis {

// Signs in with e-mail and password, optionally remembered on this device; leads to registration and
// to the forgotten-password path, which open above it. Built by BuildUserLoginMenu.
class UserLoginMenu : public Menu<UserLoginMenu> {
public:
    // callback runs after a successful login, once the form has closed; closing the form calls nothing.
    // Each opening replaces the callback of the one before.
    void Open(Callback callback = {}) override;

    struct Parts {
        UserForm::Parts form; // email, password, show-password, login (submit) and close
        engine::Toggle* rememberToggle = nullptr;
        engine::Button* updatePasswordButton = nullptr;
        engine::Button* registerButton = nullptr;
    };
    void parts(const Parts& value);

    const UserForm& form() const { return fields; }
    engine::Toggle* rememberToggle() const { return remember.get(); }
    engine::Button* updatePasswordButton() const { return updatePassword.get(); }
    engine::Button* registerButton() const { return registerAccount.get(); }

private:
    void Submit();

    UserForm fields;
    engine::Handle<engine::Toggle> remember;
    engine::Handle<engine::Button> updatePassword;
    engine::Handle<engine::Button> registerAccount;
    Callback done;
};

} // namespace Orvalis
