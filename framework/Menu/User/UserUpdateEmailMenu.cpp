// SPDX-License-Identifier: MIT
#include "framework/Menu/User/UserUpdateEmailMenu.h"

#include "framework/Management/User/UserManager.h"

namespace Orvalis {

// Passes UserForm::Submit the field checks and the request for the e-mail change; the code only
// has to be filled, the address must also pass ValidateEmail.
void UserUpdateEmailMenu::Submit()
{
    engine::InputField* code = fields.codeInputField();
    engine::InputField* email = fields.emailInputField();
    UserForm::Submit(
        *this,
        {UserForm::Filled(code, email),
         UserForm::Valid(email, &UserManager::ValidateEmail, "error_field_email")},
        [code = engine::Handle<engine::InputField>(code),
         email = engine::Handle<engine::InputField>(email)](std::function<void(Request::Response)> reply) {
            // Both texts are read when the request runs, not when the lambda is made.
            UserManager::instance()->UpdateEmail(UserForm::Text(code.get()), UserForm::Text(email.get()),
                                                 std::move(reply));
        },
        "info_user_code", Succeeded());
}

} // namespace Orvalis
