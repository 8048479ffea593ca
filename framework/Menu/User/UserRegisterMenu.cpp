// SPDX-License-Identifier: MIT
#include "framework/Menu/User/UserRegisterMenu.h"

#include "engine/Platform/Platform.h"
#include "framework/Management/Application/ApplicationManager.h"
#include "framework/Management/User/UserManager.h"

namespace Orvalis {

void UserRegisterMenu::parts(const Parts& value)
{
    fields.parts(value.form);
    legal = value.legalToggle;
    legalPage = value.legalButton;
}

void UserRegisterMenu::Prepare()
{
    if (engine::Toggle* toggle = legal.get()) {
        toggle->SetIsOnWithoutNotify(false);
    }
    // The platform logs a page that does not open.
    UserForm::Rebind(legalPage.get(), [] {
        (void)engine::Platform::OpenUrl(ApplicationManager::instance()->data().legalUrl);
    });
}

void UserRegisterMenu::Submit()
{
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
        "info_user_registered", Succeeded());
}

} // namespace Orvalis
