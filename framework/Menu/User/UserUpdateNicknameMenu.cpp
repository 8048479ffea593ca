// SPDX-License-Identifier: MIT
#include "framework/Menu/User/UserUpdateNicknameMenu.h"

#include "framework/Management/User/UserManager.h"
#include "framework/Menu/LocalizedText.h"

namespace Orvalis {

void UserUpdateNicknameMenu::Open(Callback callback)
{
    done = std::move(callback);
    const engine::Handle<UserUpdateNicknameMenu> self(this);
    fields.Reset(
        "",
        [self] {
            if (UserUpdateNicknameMenu* menu = self.get()) {
                menu->Submit();
            }
        },
        [self] {
            if (UserUpdateNicknameMenu* menu = self.get()) {
                menu->Close();
            }
        });
    LocalizedText::RefreshUnder(gameObject());
    Menu::Open();
}

void UserUpdateNicknameMenu::Submit()
{
    const engine::Handle<UserUpdateNicknameMenu> self(this);
    UserForm::Submit(
        *this,
        {UserForm::Filled(fields.codeInputField(), fields.nicknameInputField()),
         UserForm::Valid(fields.nicknameInputField(), &UserManager::ValidateNickname,
                         "error_field_nickname")},
        [code = engine::Handle<engine::InputField>(fields.codeInputField()),
         nickname = engine::Handle<engine::InputField>(fields.nicknameInputField())](
            std::function<void(Request::Response)> reply) {
            UserManager* users = UserManager::instance();
            users->UpdateNickname(UserForm::Text(code.get()), UserForm::Text(nickname.get()),
                                  std::move(reply));
        },
        "info_user_update_nickname",
        [self] {
            if (UserUpdateNicknameMenu* menu = self.get()) {
                if (Callback callback = menu->done) {
                    callback();
                }
            }
        });
}

} // namespace Orvalis
