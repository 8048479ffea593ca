// SPDX-License-Identifier: MIT
#include "framework/Menu/User/UserUpdateEmailMenu.h"

#include "framework/Management/User/UserManager.h"
#include "framework/Menu/LocalizedText.h"

namespace Orvalis {

void UserUpdateEmailMenu::Open(Callback callback)
{
    done = std::move(callback);
    const engine::Handle<UserUpdateEmailMenu> self(this);
    fields.Reset(
        "",
        [self] {
            if (UserUpdateEmailMenu* menu = self.get()) {
                menu->Submit();
            }
        },
        [self] {
            if (UserUpdateEmailMenu* menu = self.get()) {
                menu->Close();
            }
        });
    LocalizedText::RefreshUnder(gameObject());
    Menu::Open();
}

void UserUpdateEmailMenu::Submit()
{
    const engine::Handle<UserUpdateEmailMenu> self(this);
    UserForm::Submit(
        *this,
        {UserForm::Filled(fields.codeInputField(), fields.emailInputField()),
         UserForm::Valid(fields.emailInputField(), &UserManager::ValidateEmail, "error_field_email")},
        [code = engine::Handle<engine::InputField>(fields.codeInputField()),
         email = engine::Handle<engine::InputField>(fields.emailInputField())](
            std::function<void(Request::Response)> reply) {
            UserManager* users = UserManager::instance();
            users->UpdateEmail(UserForm::Text(code.get()), UserForm::Text(email.get()), std::move(reply));
        },
        "info_user_code",
        [self] {
            if (UserUpdateEmailMenu* menu = self.get()) {
                if (Callback callback = menu->done) {
                    callback();
                }
            }
        });
}

} // namespace Orvalis
