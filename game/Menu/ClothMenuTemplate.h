// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class ClothMenu;

// The clothes screen and its row, in canvas units of the 1080 x 1920 menu canvas: the title, the
// wallet, the filter buttons (tops, bottoms, dresses and costumes, all on at first) and the search box
// over a scrolling grid of cards.
engine::GameObject* BuildClothMenuElement(engine::Transform* parent);
ClothMenu* BuildClothMenu(engine::Transform* canvas);
