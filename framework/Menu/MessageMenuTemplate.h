// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Transform;
}

namespace Orvalis {

class MessageMenu;

// Builds the message dialog under the menu canvas: a dimmed screen, a panel that grows with its text,
// and the one-button and yes/no sections.
MessageMenu* BuildMessageMenu(engine::Transform* canvas);

} // namespace Orvalis
