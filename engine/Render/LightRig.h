// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

namespace engine {

class Light;
class Transform;

// The one light set-up of the game's 3D views (the house and the item icons alike): a warm key light
// from the upper left that casts shadows, over a cool ambient. Plain functions; the light object
// belongs to the scene it is built in.
class LightRig {
public:
    // The renderer's ambient light to go with the key light (GLRenderer::ambientLight).
    static constexpr Color ambient{0.50f, 0.53f, 0.60f, 1.0f};

    // The key light under parent (or at the scene root) for a camera looking along `view`: it comes
    // from above, to the left of and a little behind the camera.
    static Light* Build(Vector3 view, Transform* parent = nullptr);
};

} // namespace engine
