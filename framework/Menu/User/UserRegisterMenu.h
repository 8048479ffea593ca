// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/Toggle.h"
#include "framework/Menu/User/UserFlagFormMenu.h"

namespace Orvalis {

// Registers a new e-mail account once the legal terms are accepted (the toggle is off at each
// opening); registering does not sign in. Built by BuildUserRegisterMenu.
class UserRegisterMenu : public UserFlagFormMenu<UserRegisterMenu> {
public:
    struct Parts {
        UserForm::Parts form; // nickname, email, password, show-password, register (submit) and close
        engine::Toggle* legalToggle = nullptr;
        engine::Button* legalButton = nullptr;
    };
    void parts(const Parts& value);

    engine::Toggle* legalToggle() const { return legal.get(); }
    engine::Button* legalButton() const { return legalPage.get(); }

protected:
    void Prepare() override;
    void Submit() override;

private:
    engine::Handle<engine::Toggle> legal;
    engine::Handle<engine::Button> legalPage;
};

} // namespace Orvalis
