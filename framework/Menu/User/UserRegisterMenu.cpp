// SPDX-License-Identifier: MIT
#include "framework/Menu/User/UserRegisterMenu.h"

#include "engine/Platform/Platform.h"
#include "framework/Management/Application/ApplicationManager.h"
#include "framework/Management/User/UserManager.h"
#include "framework/Menu/LocalizedText.h"

namespace Orvalis {

void UserRegisterMenu::parts(const Parts& value)
{
    fields.parts(value.form);
    legal = value.legalToggle;
    legalPage = value.legalButton;
}

void UserRegisterMenu::Open(std::function<void(bool)> callback)
{
    answer = std::move(callback);
    const engine::Handle<UserRegisterMenu> self(this);
    fields.Reset(
        "",
        [self] {
            if (UserRegisterMenu* menu = self.get()) {
                menu->Submit();
            }
        },
        [self] {
            if (UserRegisterMenu* menu = self.get()) {
                menu->Close([self] {
                    if (UserRegisterMenu* closed = self.get()) {
                        closed->Answer(false);
                    }
                });
            }
        });
    if (engine::Toggle* toggle = legal.get()) {
        toggle->SetIsOnWithoutNotify(false);
    }
    if (engine::Button* button = legalPage.get()) {
        button->onClick().RemoveAllCodeListeners();
        // The platform logs a page that does not open.
        button->onClick().AddListener(
            [] { (void)engine::Platform::OpenUrl(ApplicationManager::instance()->data().legalUrl); });
    }
    LocalizedText::RefreshUnder(gameObject());
    Menu::Open();
}

void UserRegisterMenu::Submit()
{
    const engine::Handle<UserRegisterMenu> self(this);
    engine::InputField* nickname = fields.nicknameInputField();
    engine::InputField* email = fields.emailInputField();
    engine::InputField* password = fields.passwordInputField();
    const engine::Handle<engine::Toggle> toggle = legal;
    UserForm::Submit(
        *this,
        {UserForm::Filled(nickname),
         UserForm::Valid(nickname, &UserManager::ValidateNickname, "error_field_nickname"),
         UserForm::Filled(email), UserForm::Valid(email, &UserManager::ValidateEmail, "error_field_email"),
         UserForm::Filled(password),
         UserForm::Valid(password, &UserManager::ValidatePassword, "error_field_password"),
         UserForm::Check{[toggle] { return toggle.get() != nullptr && toggle->isOn(); },
                         "error_field_legal"}},
        [nickname = engine::Handle<engine::InputField>(nickname),
         email = engine::Handle<engine::InputField>(email),
         password =
             engine::Handle<engine::InputField>(password)](std::function<void(Request::Response)> reply) {
            UserManager::instance()->Register(UserForm::Text(nickname.get()), UserForm::Text(email.get()),
                                              UserForm::Text(password.get()), std::move(reply));
        },
        "info_user_registered",
        [self] {
            if (UserRegisterMenu* menu = self.get()) {
                menu->Answer(true);
            }
        });
}

void UserRegisterMenu::Answer(bool succeeded)
{
    // A copy, since the callback may open this form again and replace it.
    if (std::function<void(bool)> callback = answer) {
        callback(succeeded);
    }
}

} // namespace Orvalis
