// SPDX-License-Identifier: MIT
#include "framework/Menu/User/UserUpdatePasswordMenu.h"

#include "framework/Management/User/UserManager.h"

namespace Orvalis {

// Passes UserForm::Submit the field checks and the request for the password change; the account is
// not named in the request, which carries just the code and the new password.
void UserUpdatePasswordMenu::Submit()
{
    engine::InputField* code = fields.codeInputField();
    engine::InputField* password = fields.passwordInputField();
    UserForm::Submit(
        *this,
        {UserForm::Filled(code, password),
         UserForm::Valid(password, &UserManager::ValidatePassword, "error_field_password")},
        [code = engine::Handle<engine::InputField>(code),
         password =
             engine::Handle<engine::InputField>(password)](std::function<void(Request::Response)> reply) {
            // The reply callback is moved on to the manager, so this lambda keeps nothing to
            // answer with itself.
            UserManager::instance()->UpdatePassword(UserForm::Text(code.get()),
                                                    UserForm::Text(password.get()), std::move(reply));
        },
        "info_user_update_password", Succeeded());
}

} // namespace Orvalis
