// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Transform;
}

namespace Orvalis {

class InitialLoadingMenu;

// Builds the start-up progress screen under the menu canvas: a full-screen backdrop, the game's name
// and the bar.
InitialLoadingMenu* BuildInitialLoadingMenu(engine::Transform* canvas);

} // namespace Orvalis
