// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Render/Renderer.h"

namespace engine {

// Draws nothing and needs no GL context. Counts frames and what a frame would have drawn, so tests of
// other modules can run the render phase on the manual clock and check a renderer was switched off.
class NullRenderer : public Renderer {
public:
    void Render() override;
    Result<Bitmap> ReadPixels() const override;

    // Live cameras and live mesh renderers with a mesh, counted at the last Render.
    int cameraCount() const { return cameras; }
    int meshCount() const { return meshes; }

private:
    int cameras = 0;
    int meshes = 0;
};

} // namespace engine
