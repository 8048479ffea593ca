// SPDX-License-Identifier: MIT
#include "framework/Menu/User/UserPlayMenu.h"

#include "base/Log.h"
#include "framework/Management/User/UserManager.h"
#include "framework/Menu/LoadingMenu.h"
#include "framework/Menu/LocalizedText.h"
#include "framework/Menu/SettingsMenu.h"
#include "framework/Menu/User/UserForm.h"
#include "framework/Menu/User/UserLoginMenu.h"

namespace Orvalis {

void UserPlayMenu::parts(const Parts& value)
{
    login = value.loginButton;
    guest = value.guestButton;
    settings = value.settingsButton;
}

void UserPlayMenu::Open(Callback callback)
{
    done = std::move(callback);
    const engine::Handle<UserPlayMenu> self(this);
    UserForm::Rebind(login.get(), [self] {
        UserLoginMenu* form = UserLoginMenu::instance();
        if (form == nullptr) {
            engine::Log::Error("UserPlayMenu: no login form in the scene");
            return;
        }
        // Closing the login form leaves this menu as it was.
        form->Open([self] {
            if (UserPlayMenu* menu = self.get()) {
                menu->SignedIn();
            }
        });
    });
    UserForm::Rebind(guest.get(), [self] {
        if (UserPlayMenu* menu = self.get()) {
            menu->PlayAsGuest();
        }
    });
    // The dialog opens above this menu, which stays as it is beneath.
    UserForm::Rebind(settings.get(), [] {
        if (SettingsMenu* dialog = SettingsMenu::instance()) {
            dialog->Open();
        }
    });
    LocalizedText::RefreshUnder(gameObject());
    Menu::Open();
}

void UserPlayMenu::PlayAsGuest()
{
    LoadingMenu* overlay = LoadingMenu::instance();
    if (overlay == nullptr) {
        engine::Log::Error("UserPlayMenu: no busy overlay in the scene");
        return;
    }
    const engine::Handle<UserPlayMenu> self(this);
    overlay->Open([self] {
        UserManager::instance()->LoginGuest([self](Request::Response response) {
            const auto handled = [self, response] {
                UserPlayMenu* menu = self.get();
                if (menu == nullptr) {
                    return;
                }
                if (response.success) {
                    menu->SignedIn();
                } else {
                    UserForm::Notify(response.message);
                }
            };
            if (LoadingMenu* busy = LoadingMenu::instance()) {
                busy->Close(handled);
            } else {
                handled();
            }
        });
    });
}

void UserPlayMenu::SignedIn()
{
    const engine::Handle<UserPlayMenu> self(this);
    Close([self] {
        if (UserPlayMenu* menu = self.get()) {
            if (Callback callback = menu->done) {
                callback();
            }
        }
    });
}

} // namespace Orvalis
