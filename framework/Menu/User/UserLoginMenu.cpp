// SPDX-License-Identifier: MIT
#include "framework/Menu/User/UserLoginMenu.h"

#include "framework/Management/User/UserManager.h"
#include "framework/Menu/User/UserRegisterMenu.h"
#include "framework/Menu/User/UserSendCodeMenu.h"
#include "framework/Menu/User/UserUpdatePasswordMenu.h"

namespace Orvalis {

// Runs the sign-in form: it keeps the widgets as handles, sets the remember toggle and the two
// side buttons before use, and sends the typed e-mail and password through the shared submit flow.
// The widgets have to be handed over first, because preparing and submitting both reach them
// through these handles.
void UserLoginMenu::parts(const Parts& value)
{
    fields.parts(value.form);
    remember = value.rememberToggle;
    updatePassword = value.updatePasswordButton;
    registerAccount = value.registerButton;
}

void UserLoginMenu::Prepare()
{
    if (engine::Toggle* toggle = remember.get()) {
        // Set without notifying, so listeners of the toggle do not take the reset for a tap by the
        // user.
        toggle->SetIsOnWithoutNotify(true);
    }
    // The login form stays open beneath the forms these open.
    UserForm::Rebind(updatePassword.get(), [] {
        if (UserSendCodeMenu* sendCode = UserSendCodeMenu::instance()) {
            sendCode->Open([](bool sent) {
                // Looked up only once the send-code form has finished; if no code was sent,
                // nothing opens.
                UserUpdatePasswordMenu* update = UserUpdatePasswordMenu::instance();
                if (sent && update != nullptr) {
                    update->Open();
                }
            });
        }
    });
    UserForm::Rebind(registerAccount.get(), [] {
        if (UserRegisterMenu* registration = UserRegisterMenu::instance()) {
            registration->Open();
        }
    });
}

// The filled check comes first, so an empty password is reported as a missing entry and not as an
// invalid one.
void UserLoginMenu::Submit()
{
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
            // Read at sending time; a form without the toggle counts as not remembered.
            const bool rememberData = toggle.get() != nullptr && toggle->isOn();
            UserManager::instance()->Login(UserForm::Text(email.get()), UserForm::Text(password.get()),
                                           rememberData, std::move(reply));
        },
        "", Succeeded());
}

} // namespace Orvalis
