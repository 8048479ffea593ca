// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Transform;
}
class FridgeMenu;

// The fridge screen: the food bar at the top, the close button at the top right, the pet's drop zone
// over the middle of the screen and, at the bottom, the food icon between the two arrows with its count.
FridgeMenu* BuildFridgeMenu(engine::Transform* canvas);
