// SPDX-License-Identifier: MIT
#include "framework/Menu/User/UserUpdateNicknameMenu.h"

#include "framework/Management/User/UserManager.h"

namespace Orvalis {

// Passes UserForm::Submit the field checks and the request for the nickname change; the code has
// no format check here, while the nickname must pass ValidateNickname.
void UserUpdateNicknameMenu::Submit()
{
    engine::InputField* code = fields.codeInputField();
    engine::InputField* nickname = fields.nicknameInputField();
    // The request captures handles to the input fields instead of copies of their text, which it
    // reads on running.
    UserForm::Submit(
        *this,
        {UserForm::Filled(code, nickname),
         UserForm::Valid(nickname, &UserManager::ValidateNickname, "error_field_nickname")},
        [code = engine::Handle<engine::InputField>(code),
         nickname =
             engine::Handle<engine::InputField>(nickname)](std::function<void(Request::Response)> reply) {
            UserManager::instance()->UpdateNickname(UserForm::Text(code.get()),
                                                    UserForm::Text(nickname.get()), std::move(reply));
        },
        "info_user_update_nickname", Succeeded());
}

} // namespace Orvalis
