// SPDX-License-Identifier: MIT
#include "framework/Menu/User/UserMenu.h"

#include "base/Log.h"
#include "engine/App/Application.h"
#include "engine/Platform/Platform.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"
#include "framework/Management/Application/ApplicationManager.h"
#include "framework/Management/Avatar/AvatarManager.h"
#include "framework/Management/Storage/StorageManager.h"
#include "framework/Management/User/UserManager.h"
#include "framework/Menu/AchievementMenu.h"
#include "framework/Menu/LocalizedText.h"
#include "framework/Menu/MessageMenu.h"
#include "framework/Menu/SettingsMenu.h"
#include "framework/Menu/User/UserDeleteMenu.h"
#include "framework/Menu/User/UserForm.h"
#include "framework/Menu/User/UserSendCodeMenu.h"
#include "framework/Menu/User/UserUpdateAvatarMenu.h"
#include "framework/Menu/User/UserUpdateEmailMenu.h"
#include "framework/Menu/User/UserUpdateGuestMenu.h"
#include "framework/Menu/User/UserUpdateNicknameMenu.h"
#include "framework/Menu/User/UserUpdatePasswordMenu.h"

#include <string>
#include <vector>

namespace Orvalis {

namespace {

constexpr float unusableAlpha = 0.35f;

// Shows `value` on one line of the text's rectangle. One that does not fit even at the text's least
// size loses characters before its last '@' (an address keeps its domain whole) or, without one, from
// its middle, marked by an ellipsis, so both ends stay readable.
void ShowOnOneLine(engine::Text* text, const std::string& value)
{
    text->text(value);
    const engine::Rect area = text->rectTransform()->rect();
    const engine::Vector2 box{area.width, area.height};
    if (box.x <= 0.0f || text->ContentSize(box).x <= box.x) {
        return;
    }
    // Where each character starts, so a cut never falls inside a multi-byte one.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if ((static_cast<unsigned char>(value[i]) & 0xC0) != 0x80) {
            starts.push_back(i);
        }
    }
    starts.push_back(value.size());
    const std::size_t characters = starts.size() - 1;
    const std::size_t at = value.rfind('@');
    const auto fits = [&](std::size_t headEnd, std::size_t tailStart) {
        text->text(value.substr(0, headEnd) + "\u2026" + value.substr(tailStart));
        return text->ContentSize(box).x <= box.x;
    };
    if (at != std::string::npos && at > 0) {
        for (std::size_t head = characters; head-- > 1;) {
            if (starts[head] < at && fits(starts[head], at)) {
                return;
            }
        }
    }
    for (std::size_t kept = characters - 1; kept >= 2; --kept) {
        const std::size_t tail = kept / 2;
        if (fits(starts[kept - tail], starts[characters - tail])) {
            return;
        }
    }
}

UserType SignedInType()
{
    const UserData* user = UserManager::instance()->data();
    return user != nullptr ? user->type : UserType::Guest;
}

// The menu of type T, or a logged reason why there is none.
template <typename T> T* Find(const char* what)
{
    T* menu = T::instance();
    if (menu == nullptr) {
        engine::Log::Error("UserMenu: no {} in the scene", what);
    }
    return menu;
}

// The send-code form first; `then` runs only when a code was sent and the form closed with success.
void AfterCode(std::function<void()> then)
{
    if (UserSendCodeMenu* form = Find<UserSendCodeMenu>("send-code form")) {
        form->Open([then = std::move(then)](bool sent) {
            if (sent) {
                then();
            }
        });
    }
}

template <typename T> void OpenForm(const char* what, MenuBase::Callback done = {})
{
    if (T* form = Find<T>(what)) {
        form->Open(std::move(done));
    }
}

} // namespace

void UserMenu::parts(const Parts& value)
{
    avatar = value.avatarImage;
    updateAvatar = value.updateAvatarButton;
    nickname = value.nicknameText;
    updateNickname = value.updateNicknameButton;
    email = value.emailText;
    updateEmail = value.updateEmailButton;
    password = value.passwordText;
    updatePassword = value.updatePasswordButton;
    achievements = value.achievementsButton;
    settings = value.settingsButton;
    logout = value.logoutButton;
    remove = value.deleteButton;
    close = value.closeButton;
}

void UserMenu::Open(Callback callback)
{
    if (isOpen()) {
        return;
    }
    const engine::Handle<UserMenu> self(this);
    userUpdated = UserManager::onUserUpdated.Add([self](const UserData& user) {
        if (UserMenu* menu = self.get()) {
            menu->OnUserUpdated(user);
        }
    });
    // A guest has no nickname, address or password of its own to change until it registers, which
    // its e-mail button does.
    const bool registered = SignedInType() != UserType::Guest;
    if (engine::Button* button = updateEmail.get()) {
        if (auto* label = button->gameObject()->GetComponentInChildren<LocalizedText>(true)) {
            label->entry("Menu", registered ? "user_button_change" : "user_button_register");
        }
    }
    LocalizedText::RefreshUnder(gameObject());
    if (const UserData* user = UserManager::instance()->data()) {
        OnUserUpdated(*user);
    }
    Usable(updateAvatar.get(), registered);
    Usable(updateNickname.get(), registered);
    Usable(updatePassword.get(), registered);
    BindButtons();
    Menu::Open(std::move(callback));
}

void UserMenu::Close(Callback callback)
{
    if (!isOpen()) {
        return;
    }
    userUpdated.Reset();
    Menu::Close(std::move(callback));
}

void UserMenu::OnUserUpdated(const UserData& user)
{
    // No avatar to show (an empty catalogue) keeps the picture there is.
    const AvatarData* shown = AvatarManager::instance()->Get(user.avatar);
    if (engine::Image* picture = avatar.get(); picture != nullptr && shown != nullptr) {
        picture->sprite(shown->icon);
    }
    if (engine::Text* text = nickname.get()) {
        ShowOnOneLine(text, user.nickname);
    }
    if (engine::Text* text = email.get()) {
        ShowOnOneLine(text, user.email);
    }
    if (engine::Text* text = password.get()) {
        text->text(maskedPassword);
    }
}

void UserMenu::BindButtons()
{
    const engine::Handle<UserMenu> self(this);
    UserForm::Rebind(updateAvatar.get(), [] {
        if (UserUpdateAvatarMenu* picker = Find<UserUpdateAvatarMenu>("avatar picker")) {
            picker->Open();
        }
    });
    UserForm::Rebind(updateNickname.get(),
                     [] { AfterCode([] { OpenForm<UserUpdateNicknameMenu>("nickname form"); }); });
    UserForm::Rebind(updatePassword.get(),
                     [] { AfterCode([] { OpenForm<UserUpdatePasswordMenu>("password form"); }); });
    UserForm::Rebind(updateEmail.get(), [self] {
        if (UserMenu* menu = self.get()) {
            menu->ChangeEmail();
        }
    });
    UserForm::Rebind(achievements.get(), [] {
        if (AchievementMenu* list = Find<AchievementMenu>("achievement list")) {
            list->Open();
        }
    });
    UserForm::Rebind(settings.get(), [] {
        if (SettingsMenu* dialog = Find<SettingsMenu>("settings dialog")) {
            dialog->Open();
        }
    });
    UserForm::Rebind(logout.get(), [self] {
        if (MessageMenu* dialog = Find<MessageMenu>("message dialog")) {
            dialog->Open("dialogue_logout", [self](bool yes) {
                UserMenu* menu = self.get();
                if (yes && menu != nullptr) {
                    menu->LogoutAndQuit();
                }
            });
        }
    });
    UserForm::Rebind(remove.get(), [self] {
        if (UserMenu* menu = self.get()) {
            menu->DeleteAccount();
        }
    });
    UserForm::Rebind(close.get(), [self] {
        if (UserMenu* menu = self.get()) {
            menu->Close();
        }
    });
}

void UserMenu::ChangeEmail()
{
    const engine::Handle<UserMenu> self(this);
    // The account has to be activated again at its new address and takes no saves until then: what
    // the game still holds goes out before the form that changes it opens.
    const auto quitAfterChange = [self] {
        if (UserMenu* menu = self.get()) {
            menu->LogoutAndQuit();
        }
    };
    switch (SignedInType()) {
    case UserType::Player:
        AfterCode([quitAfterChange] {
            StorageManager::onSaveNow.Raise();
            OpenForm<UserUpdateEmailMenu>("e-mail form", quitAfterChange);
        });
        break;
    case UserType::Guest:
        StorageManager::onSaveNow.Raise();
        OpenForm<UserUpdateGuestMenu>("registration form", quitAfterChange);
        break;
    case UserType::Admin:
        // An administrator's address is kept as it is.
        break;
    }
}

void UserMenu::DeleteAccount()
{
    const engine::Handle<UserMenu> self(this);
    switch (SignedInType()) {
    case UserType::Player:
        AfterCode([self] {
            if (UserDeleteMenu* form = Find<UserDeleteMenu>("deletion form")) {
                form->Open([self](bool deleted) {
                    UserMenu* menu = self.get();
                    if (deleted && menu != nullptr) {
                        menu->LogoutAndQuit();
                    }
                });
            }
        });
        break;
    case UserType::Guest:
        // A guest account has no address to send a code to; support deletes it.
        if (MessageMenu* dialog = Find<MessageMenu>("message dialog")) {
            dialog->Open("dialogue_deleteGuest", [](bool yes) {
                if (!yes) {
                    return;
                }
                const std::string url = ApplicationManager::instance()->data().supportUrl;
                if (url.empty()) {
                    engine::Log::Warning("UserMenu: the application record has no support page");
                    return;
                }
                if (engine::Status opened = engine::Platform::OpenUrl(url); !opened) {
                    engine::Log::Warning("UserMenu: the support page could not be opened: {}",
                                         opened.error());
                }
            });
        }
        break;
    case UserType::Admin:
        break;
    }
}

void UserMenu::LogoutAndQuit()
{
    if (engine::Application::isQuitting()) {
        return;
    }
    engine::Log::Info("UserMenu: signing out of this device and quitting");
    // Quit hooks run in the order they were added, so this one runs after the game's save hook.
    logoutOnQuit = engine::Application::AddQuitHook([] {
        if (UserManager* users = engine::Object::FindFirstObjectOfType<UserManager>()) {
            users->Logout();
        }
    });
    ApplicationManager::instance()->Exit();
}

void UserMenu::Usable(engine::Button* button, bool usable)
{
    if (button == nullptr) {
        return;
    }
    button->interactable(usable);
    engine::CanvasGroup* look = button->gameObject()->GetComponent<engine::CanvasGroup>();
    if (look == nullptr) {
        look = button->gameObject()->AddComponent<engine::CanvasGroup>();
    }
    look->alpha(usable ? 1.0f : unusableAlpha);
}

} // namespace Orvalis
