// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Orvalis {

class AchievementMenu;

// Builds the achievements list under the menu canvas: a title, a scrolling list of rows and a close
// button.
AchievementMenu* BuildAchievementMenu(engine::Transform* canvas);

// One row of that list (the list's row template): icon, name, description, completed mark, and a
// progress bar with its "value/max" text.
engine::GameObject* BuildAchievementMenuElement(engine::Transform* parent);

} // namespace Orvalis
