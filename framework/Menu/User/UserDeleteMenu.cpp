// SPDX-License-Identifier: MIT
#include "framework/Menu/User/UserDeleteMenu.h"

#include "framework/Management/User/UserManager.h"
#include "framework/Menu/LocalizedText.h"

namespace Orvalis {

void UserDeleteMenu::Open(std::function<void(bool)> callback)
{
    answer = std::move(callback);
    const engine::Handle<UserDeleteMenu> self(this);
    fields.Reset(
        "",
        [self] {
            if (UserDeleteMenu* menu = self.get()) {
                menu->Submit();
            }
        },
        [self] {
            if (UserDeleteMenu* menu = self.get()) {
                menu->Close([self] {
                    if (UserDeleteMenu* closed = self.get()) {
                        closed->Answer(false);
                    }
                });
            }
        });
    LocalizedText::RefreshUnder(gameObject());
    Menu::Open();
}

void UserDeleteMenu::Submit()
{
    const engine::Handle<UserDeleteMenu> self(this);
    UserForm::Submit(
        *this, {UserForm::Filled(fields.codeInputField())},
        [code = engine::Handle<engine::InputField>(fields.codeInputField())](
            std::function<void(Request::Response)> reply) {
            UserManager* users = UserManager::instance();
            users->Delete(UserForm::Text(code.get()), std::move(reply));
        },
        "info_user_deleted",
        [self] {
            if (UserDeleteMenu* menu = self.get()) {
                menu->Answer(true);
            }
        });
}

void UserDeleteMenu::Answer(bool succeeded)
{
    // A copy, since the callback may open this form again and replace it.
    if (std::function<void(bool)> callback = answer) {
        callback(succeeded);
    }
}

} // namespace Orvalis
