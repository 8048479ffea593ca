// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "engine/Core/Subscription.h"
#include "engine/Render/Bitmap.h"

#include <filesystem>

namespace engine {

// Draws the scene each frame: the world through every live camera (in depth order), then world-space
// UI with each camera, then screen-space UI over everything. GLRenderer draws with OpenGL; NullRenderer
// draws nothing and is what tests of other modules use. Attach hooks a renderer into the
// Application's render phase for as long as it lives.
class Renderer {
public:
    virtual ~Renderer();

    virtual void Render() = 0;
    // The pixels of the frame drawn last, row 0 at the bottom.
    virtual Result<Bitmap> ReadPixels() const = 0;
    // Writes the last frame drawn as PNG; fails (and writes nothing) when there are no pixels.
    Status Screenshot(const std::filesystem::path& path) const;

    void Attach();
    void Detach() { hook.Reset(); }
    // The renderer attached last, or null.
    static Renderer* current();

    int frameCount() const { return frames; }

protected:
    int frames = 0;

private:
    Subscription hook;
};

} // namespace engine
