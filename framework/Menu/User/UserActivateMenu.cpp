// SPDX-License-Identifier: MIT
#include "framework/Menu/User/UserActivateMenu.h"

#include "framework/Management/User/UserManager.h"
#include "framework/Menu/LocalizedText.h"

namespace Orvalis {

void UserActivateMenu::Open(std::function<void(bool)> callback)
{
    answer = std::move(callback);
    const engine::Handle<UserActivateMenu> self(this);
    fields.Reset(
        "",
        [self] {
            if (UserActivateMenu* menu = self.get()) {
                menu->Submit();
            }
        },
        [self] {
            if (UserActivateMenu* menu = self.get()) {
                menu->Close([self] {
                    if (UserActivateMenu* closed = self.get()) {
                        closed->Answer(false);
                    }
                });
            }
        });
    LocalizedText::RefreshUnder(gameObject());
    Menu::Open();
}

void UserActivateMenu::Submit()
{
    const engine::Handle<UserActivateMenu> self(this);
    UserForm::Submit(
        *this, {UserForm::Filled(fields.codeInputField())},
        [code = engine::Handle<engine::InputField>(fields.codeInputField())](
            std::function<void(Request::Response)> reply) {
            UserManager* users = UserManager::instance();
            users->Activate(UserForm::Text(code.get()), std::move(reply));
        },
        "",
        [self] {
            if (UserActivateMenu* menu = self.get()) {
                menu->Answer(true);
            }
        });
}

void UserActivateMenu::Answer(bool succeeded)
{
    // A copy, since the callback may open this form again and replace it.
    if (std::function<void(bool)> callback = answer) {
        callback(succeeded);
    }
}

} // namespace Orvalis
