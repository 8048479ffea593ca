// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Transform;
}

namespace Orvalis {

class UserActivateMenu;
class UserDeleteMenu;
class UserLoginMenu;
class UserMenu;
class UserPlayMenu;
class UserRegisterMenu;
class UserSendCodeMenu;
class UserUpdateEmailMenu;
class UserUpdateGuestMenu;
class UserUpdateNicknameMenu;
class UserUpdatePasswordMenu;

// The account menus, each built once under the menu canvas: the start-up play screen, and the forms as
// a panel over a dimmed screen with a title, labelled fields and their buttons. Texts come from the
// "Menu" table when a menu opens.
UserPlayMenu* BuildUserPlayMenu(engine::Transform* canvas);
// The account screen: a panel of the user's details with their change buttons, and the account's actions.
UserMenu* BuildUserMenu(engine::Transform* canvas);
UserLoginMenu* BuildUserLoginMenu(engine::Transform* canvas);
UserRegisterMenu* BuildUserRegisterMenu(engine::Transform* canvas);
UserSendCodeMenu* BuildUserSendCodeMenu(engine::Transform* canvas);
UserActivateMenu* BuildUserActivateMenu(engine::Transform* canvas);
UserDeleteMenu* BuildUserDeleteMenu(engine::Transform* canvas);
UserUpdateEmailMenu* BuildUserUpdateEmailMenu(engine::Transform* canvas);
UserUpdateGuestMenu* BuildUserUpdateGuestMenu(engine::Transform* canvas);
UserUpdateNicknameMenu* BuildUserUpdateNicknameMenu(engine::Transform* canvas);
UserUpdatePasswordMenu* BuildUserUpdatePasswordMenu(engine::Transform* canvas);

// All of the above, in drawing order: the forms above the account screen they open from.
void BuildUserMenus(engine::Transform* canvas);

} // namespace Orvalis
