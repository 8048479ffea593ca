// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "framework/Menu/Content.h"
#include "framework/Menu/Menu.h"

#include <optional>
#include <vector>

namespace Orvalis {

class UserUpdateAvatarMenuElement;

// The avatar picker: a grid of every avatar of AvatarManager, the locked ones marked, the user's own
// marked as selected. A tap on an unlocked cell sends the choice; the picker stays open and its grid is
// rebuilt when the change is accepted. Built by BuildUserUpdateAvatarMenu.
class UserUpdateAvatarMenu : public Menu<UserUpdateAvatarMenu> {
public:
    // The callback is not used: the picker is closed only by its close button, with no callback.
    void Open(Callback callback = {}) override;

    struct Parts {
        engine::RectTransform* avatarHolder = nullptr;
        engine::Template avatarElement;
        engine::Button* closeButton = nullptr;
    };
    void parts(const Parts& value);

    engine::Button* closeButton() const { return close.get(); }
    // The cells of the latest build, in catalogue order.
    std::vector<UserUpdateAvatarMenuElement*> elements() const;

private:
    void GenerateAvatars();

    engine::Handle<engine::RectTransform> holder;
    engine::Template element;
    engine::Handle<engine::Button> close;
    std::optional<Content> avatarContent;
};

} // namespace Orvalis
