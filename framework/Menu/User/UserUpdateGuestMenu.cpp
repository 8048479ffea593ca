// SPDX-License-Identifier: MIT
#include "framework/Menu/User/UserUpdateGuestMenu.h"

#include "framework/Management/User/UserManager.h"

namespace Orvalis {

// Passes UserForm::Submit the checks and the request that turns the guest into an e-mail account;
// no code is asked for, only an address and a password.
void UserUpdateGuestMenu::Submit()
{
    engine::InputField* email = fields.emailInputField();
    engine::InputField* password = fields.passwordInputField();
    // Each field's Filled check stands directly before its Valid check, so an empty field is
    // listed ahead of a malformed one.
    UserForm::Submit(
        *this,
        {UserForm::Filled(email), UserForm::Valid(email, &UserManager::ValidateEmail, "error_field_email"),
         UserForm::Filled(password),
         UserForm::Valid(password, &UserManager::ValidatePassword, "error_field_password")},
        [email = engine::Handle<engine::InputField>(email),
         password =
             engine::Handle<engine::InputField>(password)](std::function<void(Request::Response)> reply) {
            UserManager::instance()->UpdateGuest(UserForm::Text(email.get()), UserForm::Text(password.get()),
                                                 std::move(reply));
        },
        "info_user_registered", Succeeded());
}

} // namespace Orvalis
