// SPDX-License-Identifier: MIT
#include "framework/Menu/User/UserDeleteMenu.h"

#include "framework/Management/User/UserManager.h"

namespace Orvalis {

// Sends the typed code to UserManager through UserForm::Submit once the field is filled; on
// success the info_user_deleted message comes before the form closes.
void UserDeleteMenu::Submit()
{
    engine::InputField* code = fields.codeInputField();
    UserForm::Submit(
        *this, {UserForm::Filled(code)},
        [code = engine::Handle<engine::InputField>(code)](std::function<void(Request::Response)> reply) {
            UserManager::instance()->Delete(UserForm::Text(code.get()), std::move(reply));
        },
        "info_user_deleted", Succeeded());
}

} // namespace Orvalis
