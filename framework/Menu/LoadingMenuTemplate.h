// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Transform;
}

namespace Orvalis {

class LoadingMenu;

// Builds the busy overlay under the menu canvas: a dimmed screen with a row of dots.
LoadingMenu* BuildLoadingMenu(engine::Transform* canvas);

} // namespace Orvalis
