// SPDX-License-Identifier: MIT
#include "framework/Menu/User/UserUpdateAvatarMenuElement.h"

#include "base/Log.h"
#include "framework/Management/Avatar/AvatarData.h"
#include "framework/Management/User/UserManager.h"
#include "framework/Menu/LoadingMenu.h"
#include "framework/Menu/User/UserForm.h"

namespace Orvalis {

void UserUpdateAvatarMenuElement::parts(const Parts& value)
{
    select = value.selectButton;
    image = value.avatarImage;
    locked = value.lockedIndicator;
    selected = value.selectedIndicator;
}

void UserUpdateAvatarMenuElement::Setup(const AvatarData& avatar, std::function<void()> changed)
{
    name = avatar.name;
    callback = std::move(changed);
    const bool unlocked = avatar.IsUnlocked();
    if (engine::Image* picture = image.get()) {
        picture->sprite(avatar.icon);
    }
    if (engine::GameObject* mark = locked.get()) {
        mark->SetActive(!unlocked);
    }
    const UserData* user = UserManager::instance()->data();
    if (engine::GameObject* mark = selected.get()) {
        mark->SetActive(user != nullptr && user->avatar == avatar.name);
    }
    const engine::Handle<UserUpdateAvatarMenuElement> self(this);
    UserForm::Rebind(select.get(), [self, unlocked] {
        if (UserUpdateAvatarMenuElement* cell = self.get()) {
            cell->Select(unlocked);
        }
    });
}

void UserUpdateAvatarMenuElement::Select(bool unlocked)
{
    if (!unlocked) {
        return;
    }
    LoadingMenu* overlay = LoadingMenu::instance();
    if (overlay == nullptr) {
        engine::Log::Error("UserUpdateAvatarMenuElement: no busy overlay in the scene; nothing sent");
        return;
    }
    // The cell may be rebuilt away while the request runs; what the reply needs is kept by value.
    overlay->Open([avatar = name, changed = callback] {
        UserManager::instance()->UpdateAvatar(avatar, [changed](Request::Response response) {
            const auto handled = [changed, response] {
                if (!response.success) {
                    UserForm::Notify(response.message);
                } else if (changed) {
                    changed();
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

} // namespace Orvalis
