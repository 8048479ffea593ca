// SPDX-License-Identifier: MIT
#include "framework/Menu/User/UserLoginMenu.h"

#include "framework/Management/User/UserManager.h"
#include "framework/Menu/LocalizedText.h"
#include "framework/Menu/User/UserRegisterMenu.h"
#include "framework/Menu/User/UserSendCodeMenu.h"
#include "framework/Menu/User/UserUpdatePasswordMenu.h"

namespace Orvalis {

namespace {

void Rebind(engine::Button* button, std::function<void()> action)
{
    if (button != nullptr) {
        button->onClick().RemoveAllCodeListeners();
        button->onClick().AddListener(std::move(action));
    }
}

} // namespace

void UserLoginMenu::parts(const Parts& value)
{
    fields.parts(value.form);
    remember = value.rememberToggle;
    updatePassword = value.updatePasswordButton;
    registerAccount = value.registerButton;
}

void UserLoginMenu::Open(Callback callback)
{
    done = std::move(callback);
    const engine::Handle<UserLoginMenu> self(this);
    fields.Reset(
        "",
        [self] {
            if (UserLoginMenu* menu = self.get()) {
                menu->Submit();
            }
        },
        [self] {
            if (UserLoginMenu* menu = self.get()) {
                menu->Close();
            }
        });
    if (engine::Toggle* toggle = remember.get()) {
        toggle->SetIsOnWithoutNotify(true);
    }
    // The login form stays open beneath the forms these open.
    Rebind(updatePassword.get(), [] {
        if (UserSendCodeMenu* sendCode = UserSendCodeMenu::instance()) {
            sendCode->Open([](bool sent) {
                UserUpdatePasswordMenu* update = UserUpdatePasswordMenu::instance();
                if (sent && update != nullptr) {
                    update->Open();
                }
            });
        }
    });
    Rebind(registerAccount.get(), [] {
        if (UserRegisterMenu* registration = UserRegisterMenu::instance()) {
            registration->Open();
        }
    });
    LocalizedText::RefreshUnder(gameObject());
    Menu::Open();
}

void UserLoginMenu::Submit()
{
    const engine::Handle<UserLoginMenu> self(this);
    engine::InputField* email = fields.emailInputField();
    engine::InputField* password = fields.passwordInputField();
    // The e-mail is sent as typed: the backend says whether it names an account.
    UserForm::Submit(
        *this,
        {UserForm::Filled(email, password),
         UserForm::Valid(password, &UserManager::ValidatePassword, "error_field_password")},
        [email = engine::Handle<engine::InputField>(email),
         password = engine::Handle<engine::InputField>(password),
         toggle = remember](std::function<void(Request::Response)> reply) {
            const bool rememberData = toggle.get() != nullptr && toggle->isOn();
            UserManager::instance()->Login(UserForm::Text(email.get()), UserForm::Text(password.get()),
                                           rememberData, std::move(reply));
        },
        "",
        [self] {
            if (UserLoginMenu* menu = self.get()) {
                if (Callback callback = menu->done) {
                    callback();
                }
            }
        });
}

} // namespace Orvalis
