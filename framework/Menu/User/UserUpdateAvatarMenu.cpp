// SPDX-License-Identifier: MIT
#include "framework/Menu/User/UserUpdateAvatarMenu.h"

#include "engine/UI/LayoutRebuilder.h"
#include "framework/Management/Avatar/AvatarManager.h"
#include "framework/Menu/LocalizedText.h"
#include "framework/Menu/User/UserForm.h"
#include "framework/Menu/User/UserUpdateAvatarMenuElement.h"

namespace Orvalis {

void UserUpdateAvatarMenu::parts(const Parts& value)
{
    holder = value.avatarHolder;
    element = value.avatarElement;
    close = value.closeButton;
}

void UserUpdateAvatarMenu::Open(Callback)
{
    GenerateAvatars();
    const engine::Handle<UserUpdateAvatarMenu> self(this);
    UserForm::Rebind(close.get(), [self] {
        if (UserUpdateAvatarMenu* menu = self.get()) {
            menu->Close();
        }
    });
    LocalizedText::RefreshUnder(gameObject());
    Menu::Open();
}

void UserUpdateAvatarMenu::GenerateAvatars()
{
    if (avatarContent) {
        avatarContent->Clear();
    }
    avatarContent.emplace(holder.get(), element);
    const engine::Handle<UserUpdateAvatarMenu> self(this);
    for (const AvatarData& avatar : AvatarManager::instance()->avatars().Get()) {
        engine::GameObject* cell = avatarContent->Create();
        if (auto* shown = cell != nullptr ? cell->GetComponent<UserUpdateAvatarMenuElement>() : nullptr) {
            shown->Setup(avatar, [self] {
                if (UserUpdateAvatarMenu* menu = self.get()) {
                    menu->GenerateAvatars();
                }
            });
        }
    }
    if (engine::RectTransform* grid = holder.get()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    }
}

std::vector<UserUpdateAvatarMenuElement*> UserUpdateAvatarMenu::elements() const
{
    return avatarContent ? avatarContent->GetComponents<UserUpdateAvatarMenuElement>()
                         : std::vector<UserUpdateAvatarMenuElement*>{};
}

} // namespace Orvalis
