// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Transform;
}

namespace Orvalis {

class NotificationMenu;

// Builds the toast under the menu canvas: a panel near the top of the screen that grows with its text
// and is itself the button. Only the panel takes touches, so a toast never blocks the screen behind it.
NotificationMenu* BuildNotificationMenu(engine::Transform* canvas);

} // namespace Orvalis
