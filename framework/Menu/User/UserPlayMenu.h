// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "framework/Menu/Menu.h"

namespace Orvalis {

// The start-up screen of a device that remembers no sign-in: log in (and from there register), play
// as this device's guest, or change the settings. It has no close button: it stays until a sign-in
// succeeds. Built by BuildUserPlayMenu.
class UserPlayMenu : public Menu<UserPlayMenu> {
public:
    // callback runs after a successful sign-in, once this menu has closed.
    void Open(Callback callback = {}) override;

    struct Parts {
        engine::Button* loginButton = nullptr;
        engine::Button* guestButton = nullptr;
        engine::Button* settingsButton = nullptr;
    };
    void parts(const Parts& value);

    engine::Button* loginButton() const { return login.get(); }
    engine::Button* guestButton() const { return guest.get(); }
    engine::Button* settingsButton() const { return settings.get(); }

private:
    void PlayAsGuest();
    // Closes this menu, then runs the callback of the latest opening.
    void SignedIn();

    engine::Handle<engine::Button> login;
    engine::Handle<engine::Button> guest;
    engine::Handle<engine::Button> settings;
    Callback done;
};

} // namespace Orvalis
