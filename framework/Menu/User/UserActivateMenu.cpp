// SPDX-License-Identifier: MIT
#include "framework/Menu/User/UserActivateMenu.h"

#include "framework/Management/User/UserManager.h"

namespace Orvalis {

// Sends the typed code to UserManager through UserForm::Submit once the field is filled; the empty
// info key makes the form close without a message on success.
void UserActivateMenu::Submit()
{
    engine::InputField* code = fields.codeInputField();
    UserForm::Submit(
        *this, {UserForm::Filled(code)},
        [code = engine::Handle<engine::InputField>(code)](std::function<void(Request::Response)> reply) {
            UserManager::instance()->Activate(UserForm::Text(code.get()), std::move(reply));
        },
        "", Succeeded());
}

} // namespace Orvalis
