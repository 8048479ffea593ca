// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class SupermarketMenu;

// The supermarket and its row, in canvas units of the 1080 x 1920 menu canvas: the title, the close
// button and the wallet over a scrolling grid of cards, three to a line.
engine::GameObject* BuildSupermarketMenuElement(engine::Transform* parent);
SupermarketMenu* BuildSupermarketMenu(engine::Transform* canvas);
