// SPDX-License-Identifier: MIT
#include "engine/Render/NullRenderer.h"

#include "engine/Render/Camera.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/RenderRegistry.h"

namespace engine {

// Counts what is live at each call instead of drawing; the mesh count restarts from zero every
// frame, while the frame count keeps growing.
void NullRenderer::Render()
{
    ++frames;
    cameras = static_cast<int>(RenderRegistry<Camera>::Live().size());
    meshes = 0;
    for (MeshRenderer* renderer : RenderRegistry<MeshRenderer>::Live()) {
        meshes += renderer->mesh() ? 1 : 0;
    }
}

// Fails on every call, whether or not a frame was rendered.
Result<Bitmap> NullRenderer::ReadPixels() const
{
    return Result<Bitmap>::Fail("the null renderer draws no pixels");
}

} // namespace engine
