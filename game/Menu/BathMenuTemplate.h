// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Transform;
} // namespace engine

class BathMenu;

// The bath in canvas units of the 1080 x 1920 menu canvas: the hygiene bar and the close button at the
// top, the pet clear in the middle, and at the bottom the soap on its rest place between the arrows
// with the count owned. The soap icon and the foam are templates, so each wash makes fresh ones.
BathMenu* BuildBathMenu(engine::Transform* canvas);
