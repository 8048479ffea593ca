// SPDX-License-Identifier: MIT
#include "framework/Menu/User/UserUpdateGuestMenu.h"

#include "framework/Management/User/UserManager.h"
#include "framework/Menu/LocalizedText.h"

namespace Orvalis {

void UserUpdateGuestMenu::Open(Callback callback)
{
    done = std::move(callback);
    const engine::Handle<UserUpdateGuestMenu> self(this);
    fields.Reset(
        "",
        [self] {
            if (UserUpdateGuestMenu* menu = self.get()) {
                menu->Submit();
            }
        },
        [self] {
            if (UserUpdateGuestMenu* menu = self.get()) {
                menu->Close();
            }
        });
    LocalizedText::RefreshUnder(gameObject());
    Menu::Open();
}

void UserUpdateGuestMenu::Submit()
{
    const engine::Handle<UserUpdateGuestMenu> self(this);
    UserForm::Submit(
        *this,
        {UserForm::Filled(fields.emailInputField()),
         UserForm::Valid(fields.emailInputField(), &UserManager::ValidateEmail, "error_field_email"),
         UserForm::Filled(fields.passwordInputField()),
         UserForm::Valid(fields.passwordInputField(), &UserManager::ValidatePassword,
                         "error_field_password")},
        [email = engine::Handle<engine::InputField>(fields.emailInputField()),
         password = engine::Handle<engine::InputField>(fields.passwordInputField())](
            std::function<void(Request::Response)> reply) {
            UserManager* users = UserManager::instance();
            users->UpdateGuest(UserForm::Text(email.get()), UserForm::Text(password.get()), std::move(reply));
        },
        "info_user_registered",
        [self] {
            if (UserUpdateGuestMenu* menu = self.get()) {
                if (Callback callback = menu->done) {
                    callback();
                }
            }
        });
}

} // namespace Orvalis
