// SPDX-License-Identifier: MIT
#include "framework/Menu/User/UserSendCodeMenu.h"

#include "framework/Management/User/UserManager.h"
#include "framework/Menu/LocalizedText.h"

namespace Orvalis {

void UserSendCodeMenu::Open(std::function<void(bool)> callback)
{
    answer = std::move(callback);
    const engine::Handle<UserSendCodeMenu> self(this);
    fields.Reset(
        UserManager::instance()->data() != nullptr ? UserManager::instance()->data()->email : std::string(),
        [self] {
            if (UserSendCodeMenu* menu = self.get()) {
                menu->Submit();
            }
        },
        [self] {
            if (UserSendCodeMenu* menu = self.get()) {
                menu->Close([self] {
                    if (UserSendCodeMenu* closed = self.get()) {
                        closed->Answer(false);
                    }
                });
            }
        });
    LocalizedText::RefreshUnder(gameObject());
    Menu::Open();
}

void UserSendCodeMenu::Submit()
{
    const engine::Handle<UserSendCodeMenu> self(this);
    UserForm::Submit(
        *this,
        {UserForm::Filled(fields.emailInputField()),
         UserForm::Valid(fields.emailInputField(), &UserManager::ValidateEmail, "error_field_email")},
        [email = engine::Handle<engine::InputField>(fields.emailInputField())](
            std::function<void(Request::Response)> reply) {
            UserManager* users = UserManager::instance();
            users->SendCode(UserForm::Text(email.get()), std::move(reply));
        },
        "info_user_code",
        [self] {
            if (UserSendCodeMenu* menu = self.get()) {
                menu->Answer(true);
            }
        });
}

void UserSendCodeMenu::Answer(bool succeeded)
{
    // A copy, since the callback may open this form again and replace it.
    if (std::function<void(bool)> callback = answer) {
        callback(succeeded);
    }
}

} // namespace Orvalis
