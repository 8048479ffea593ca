// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class StoreMenu;

// The coin store and its cell, in canvas units of the 1080 x 1920 menu canvas: a striped awning with
// the title, the close button and the wallet over a grid of coin packs, three to a line.
engine::GameObject* BuildStoreMenuCoinsPackElement(engine::Transform* parent);
StoreMenu* BuildStoreMenu(engine::Transform* canvas);
