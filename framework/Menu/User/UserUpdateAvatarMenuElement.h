// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

#include <functional>
#include <string>

namespace Orvalis {

struct AvatarData;

// One cell of the avatar picker, on the root of the cell template (BuildUserUpdateAvatarMenuElement).
class UserUpdateAvatarMenuElement : public engine::Component {
public:
    struct Parts {
        engine::Button* selectButton = nullptr;
        engine::Image* avatarImage = nullptr;
        engine::GameObject* lockedIndicator = nullptr;
        engine::GameObject* selectedIndicator = nullptr;
    };
    void parts(const Parts& value);

    // Shows the avatar as it stands now and binds the selection; `changed` runs after the backend has
    // accepted a change made from this cell.
    void Setup(const AvatarData& avatar, std::function<void()> changed);

    engine::Button* selectButton() const { return select.get(); }
    engine::Image* avatarImage() const { return image.get(); }
    engine::GameObject* lockedIndicator() const { return locked.get(); }
    engine::GameObject* selectedIndicator() const { return selected.get(); }
    const std::string& avatarName() const { return name; }

private:
    void Select(bool unlocked);

    engine::Handle<engine::Button> select;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::GameObject> locked;
    engine::Handle<engine::GameObject> selected;
    std::string name;
    std::function<void()> callback;
};

} // namespace Orvalis
