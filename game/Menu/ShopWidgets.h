// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
} // namespace engine

// Pieces the shop screens (the supermarket and the coin store) build alike, in canvas units of the
// 1080 x 1920 menu canvas.
class ShopWidgets {
public:
    static constexpr float margin = 40.0f;
    static constexpr engine::Color badgeFace{0.16f, 0.17f, 0.22f, 0.85f};

    // A price on a dark pill: the coin or gem icon, then the amount in `amount`.
    static engine::GameObject* PriceBadge(const std::string& name, engine::Transform* parent,
                                          const std::string& sprite, engine::Text** amount);
    // The screen's title along its top edge.
    static engine::Text* Title(engine::Transform* root);
    // A card-like button: its own label is hidden, the caller lays out its contents.
    static engine::Button* Card(const std::string& name, engine::Transform* parent, engine::Vector2 size);
    // Anchored by its top edge to the parent's top, spanning its width between insets.
    static void TopSpan(engine::RectTransform* rect, float left, float right, float top, float height);
};
