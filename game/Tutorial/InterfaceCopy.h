// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// A look-alike of an interface object for the tutorial overlay: the object and its subtree with their
// rectangles, images, texts, canvas groups and tutorial marks, placed over the original and sized like
// it. A button in the copy raises the original button's click, so pressing the copy runs exactly the
// handlers the original has at that moment. Other controls are copied as pictures only.
class InterfaceCopy {
public:
    // Null when the source has no rectangle.
    static engine::GameObject* Make(const engine::GameObject& source, engine::Transform* parent);
};
