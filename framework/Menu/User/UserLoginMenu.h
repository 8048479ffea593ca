// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/Toggle.h"
#include "framework/Menu/User/UserPlainFormMenu.h"

namespace Orvalis {

// Signs in with e-mail and password, remembered on this device while the remember toggle is on (it is
// at each opening); leads to registration and to the forgotten-password path, which open above it.
// Built by BuildUserLoginMenu.
class UserLoginMenu : public UserPlainFormMenu<UserLoginMenu> {
public:
    struct Parts {
        UserForm::Parts form; // email, password, show-password, login (submit) and close
        engine::Toggle* rememberToggle = nullptr;
        engine::Button* updatePasswordButton = nullptr;
        engine::Button* registerButton = nullptr;
    };
    void parts(const Parts& value);

    engine::Toggle* rememberToggle() const { return remember.get(); }
    engine::Button* updatePasswordButton() const { return updatePassword.get(); }
    engine::Button* registerButton() const { return registerAccount.get(); }

protected:
    void Prepare() override;
    void Submit() override;

private:
    engine::Handle<engine::Toggle> remember;
    engine::Handle<engine::Button> updatePassword;
    engine::Handle<engine::Button> registerAccount;
};

} // namespace Orvalis
