// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/Toggle.h"
#include "framework/Menu/Menu.h"
#include "framework/Menu/User/UserForm.h"

#include <functional>

namespace Orvalis {

// Registers a new e-mail account; registering does not sign in. Built by BuildUserRegisterMenu.
class UserRegisterMenu : public Menu<UserRegisterMenu> {
public:
    // callback(true) after a successful registration, callback(false) when the player closes the form.
    // Each opening replaces the callback of the one before.
    void Open(std::function<void(bool)> callback = {});

    struct Parts {
        UserForm::Parts form; // nickname, email, password, show-password, register (submit) and close
        engine::Toggle* legalToggle = nullptr;
        engine::Button* legalButton = nullptr;
    };
    void parts(const Parts& value);

    const UserForm& form() const { return fields; }
    engine::Toggle* legalToggle() const { return legal.get(); }
    engine::Button* legalButton() const { return legalPage.get(); }

private:
    void Submit();
    void Answer(bool succeeded);

    UserForm fields;
    engine::Handle<engine::Toggle> legal;
    engine::Handle<engine::Button> legalPage;
    std::function<void(bool)> answer;
};

} // namespace Orvalis
