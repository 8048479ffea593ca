// SPDX-License-Identifier: MIT
#include "framework/Menu/User/UserUpdatePasswordMenu.h"

#include "framework/Management/User/UserManager.h"
#include "framework/Menu/LocalizedText.h"

namespace Orvalis {

void UserUpdatePasswordMenu::Open(Callback callback)
{
    done = std::move(callback);
    const engine::Handle<UserUpdatePasswordMenu> self(this);
    fields.Reset(
        "",
        [self] {
            if (UserUpdatePasswordMenu* menu = self.get()) {
                menu->Submit();
            }
        },
        [self] {
            if (UserUpdatePasswordMenu* menu = self.get()) {
                menu->Close();
            }
        });
    LocalizedText::RefreshUnder(gameObject());
    Menu::Open();
}

void UserUpdatePasswordMenu::Submit()
{
    const engine::Handle<UserUpdatePasswordMenu> self(this);
    UserForm::Submit(
        *this,
        {UserForm::Filled(fields.codeInputField(), fields.passwordInputField()),
         UserForm::Valid(fields.passwordInputField(), &UserManager::ValidatePassword,
                         "error_field_password")},
        [code = engine::Handle<engine::InputField>(fields.codeInputField()),
         password = engine::Handle<engine::InputField>(fields.passwordInputField())](
            std::function<void(Request::Response)> reply) {
            UserManager* users = UserManager::instance();
            users->UpdatePassword(UserForm::Text(code.get()), UserForm::Text(password.get()),
                                  std::move(reply));
        },
        "info_user_update_password",
        [self] {
            if (UserUpdatePasswordMenu* menu = self.get()) {
                if (Callback callback = menu->done) {
                    callback();
                }
            }
        });
}

} // namespace Orvalis
