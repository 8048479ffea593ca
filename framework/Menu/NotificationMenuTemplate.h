// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Transform;
}

namespace Orvalis {

class NotificationMenu;

// Builds the toast under the menu canvas: a dark rounded strip near the top of the screen that grows
// with its text. It lets touches through everywhere but on itself.
NotificationMenu* BuildNotificationMenu(engine::Transform* canvas);

} // namespace Orvalis
