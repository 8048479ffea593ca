// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Transform;
}

namespace Orvalis {

class AchievementNotificationMenu;

// Builds the completed-achievement pop-up under the menu canvas: a banner near the top of the screen
// with the achievement's icon and name. It lets touches through to the screen below.
AchievementNotificationMenu* BuildAchievementNotificationMenu(engine::Transform* canvas);

} // namespace Orvalis
