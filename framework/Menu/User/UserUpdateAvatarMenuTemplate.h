// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Orvalis {

class UserUpdateAvatarMenu;

// The avatar picker's screen, and the cell template its grid clones.
UserUpdateAvatarMenu* BuildUserUpdateAvatarMenu(engine::Transform* canvas);
engine::GameObject* BuildUserUpdateAvatarMenuElement(engine::Transform* parent);

} // namespace Orvalis
