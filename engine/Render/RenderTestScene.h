// SPDX-License-Identifier: MIT
#pragma once

namespace engine {

// A small scene that exercises the renderer: a lit floor and wall, a box, a sphere with a masked
// region, the other primitives, a lamp, particles, a text label and a half-filled image. `pibo
// --test-scene` shows it, and the frame-time measurement draws it.
class RenderTestScene {
public:
    // Builds the scene's objects in the active (or building) scene.
    static void Build();
};

} // namespace engine
