// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// Small scenes of basic shapes that show what an item without a model is: a food, a soap, a stack of
// coins, a music note, a tile of a covering. Each is built under parent, standing on y = 0, facing +z.
class IconShapes {
public:
    // Null (and a log line) for a shape it does not know. `texture` (under assets/) covers a tile;
    // `count` sets how many coins a pack shows.
    static engine::GameObject* Build(const std::string& shape, const std::string& texture, int count,
                                     engine::Transform* parent);
};
