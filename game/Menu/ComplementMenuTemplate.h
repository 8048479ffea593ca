// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class ComplementMenu;

// The complements screen and its row, laid out as the clothes screen: the title, the wallet, the filter
// buttons (hats, face, back, all on at first) and the search box over a scrolling grid of cards.
engine::GameObject* BuildComplementMenuElement(engine::Transform* parent);
ComplementMenu* BuildComplementMenu(engine::Transform* canvas);
