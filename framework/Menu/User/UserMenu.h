// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/Menu/Menu.h"

namespace Orvalis {

struct UserData;

// The account screen: the signed-in user's avatar, nickname, e-mail and a masked password, and the way to
// every change of the account (the code-protected ones through the send-code form first), to the achievement
// list, the settings, logging out and deleting the account. It keeps nothing of the account itself and
// follows UserManager::onUserUpdated while open. Built by BuildUserMenu.
class UserMenu : public Menu<UserMenu> {
public:
    // What the password line shows, whatever the password.
    static constexpr const char* maskedPassword = "********";

    void Open(Callback callback = {}) override;
    void Close(Callback callback = {}) override;

    // Shows the user's details. The nickname and e-mail are shown as the backend gives them, as plain
    // text; one too long for its line at the least text size loses characters from its middle.
    void OnUserUpdated(const UserData& user);

    struct Parts {
        engine::Image* avatarImage = nullptr;
        engine::Button* updateAvatarButton = nullptr;
        engine::Text* nicknameText = nullptr;
        engine::Button* updateNicknameButton = nullptr;
        engine::Text* emailText = nullptr;
        engine::Button* updateEmailButton = nullptr;
        engine::Text* passwordText = nullptr;
        engine::Button* updatePasswordButton = nullptr;
        engine::Button* achievementsButton = nullptr;
        engine::Button* settingsButton = nullptr;
        engine::Button* logoutButton = nullptr;
        engine::Button* deleteButton = nullptr;
        engine::Button* closeButton = nullptr;
    };
    void parts(const Parts& value);

    engine::Image* avatarImage() const { return avatar.get(); }
    engine::Button* updateAvatarButton() const { return updateAvatar.get(); }
    engine::Text* nicknameText() const { return nickname.get(); }
    engine::Text* emailText() const { return email.get(); }
    engine::Text* passwordText() const { return password.get(); }
    engine::Button* updateNicknameButton() const { return updateNickname.get(); }
    engine::Button* updateEmailButton() const { return updateEmail.get(); }
    engine::Button* updatePasswordButton() const { return updatePassword.get(); }
    engine::Button* achievementsButton() const { return achievements.get(); }
    engine::Button* settingsButton() const { return settings.get(); }
    engine::Button* logoutButton() const { return logout.get(); }
    engine::Button* deleteButton() const { return remove.get(); }
    engine::Button* closeButton() const { return close.get(); }

    // Forgets the sign-in on this device and quits, so the next start asks who plays. The sign-in is
    // forgotten only after the quit hooks have run: the game's pending save still goes out with the
    // user's token.
    void LogoutAndQuit();

private:
    void BindButtons();
    void ChangeEmail();
    void DeleteAccount();
    // Changes whether a change button takes taps, and dims it while it does not.
    static void Usable(engine::Button* button, bool usable);

    engine::Handle<engine::Image> avatar;
    engine::Handle<engine::Button> updateAvatar;
    engine::Handle<engine::Text> nickname;
    engine::Handle<engine::Button> updateNickname;
    engine::Handle<engine::Text> email;
    engine::Handle<engine::Button> updateEmail;
    engine::Handle<engine::Text> password;
    engine::Handle<engine::Button> updatePassword;
    engine::Handle<engine::Button> achievements;
    engine::Handle<engine::Button> settings;
    engine::Handle<engine::Button> logout;
    engine::Handle<engine::Button> remove;
    engine::Handle<engine::Button> close;
    engine::Subscription userUpdated;
    engine::Subscription logoutOnQuit;
};

} // namespace Orvalis
