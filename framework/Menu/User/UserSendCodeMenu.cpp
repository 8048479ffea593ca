// SPDX-License-Identifier: MIT
#include "framework/Menu/User/UserSendCodeMenu.h"

#include "framework/Management/User/UserManager.h"

namespace Orvalis {

std::string UserSendCodeMenu::OpeningEmail() const
{
    const UserData* user = UserManager::instance()->data();
    return user != nullptr ? user->email : std::string();
}

void UserSendCodeMenu::Submit()
{
    engine::InputField* email = fields.emailInputField();
    UserForm::Submit(
        *this,
        {UserForm::Filled(email), UserForm::Valid(email, &UserManager::ValidateEmail, "error_field_email")},
        [email = engine::Handle<engine::InputField>(email)](std::function<void(Request::Response)> reply) {
            UserManager::instance()->SendCode(UserForm::Text(email.get()), std::move(reply));
        },
        "info_user_code", Succeeded());
}

} // namespace Orvalis
