// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

#include <optional>

namespace engine {

class Camera;
class Canvas;
class QuadBatch;
class TextRasterizer;

// Draws the UI's canvases for GLRenderer: screen-space canvases over everything, world-space ones with
// each camera. Borrows the renderer's quad batch and text cache.
class UIPainter {
public:
    UIPainter(TextRasterizer& text, QuadBatch& quads) : textCache(text), batch(quads) {}

    // Lays the screen canvases out for this frame; call before the others.
    void Prepare();
    // Whether a screen canvas draws an opaque face over the whole screen, so nothing drawn before it
    // (the cameras' views, lower canvases, what lies beneath on its own canvas) can show.
    bool ScreenCovered(int width, int height) const;
    void DrawScreenSpace(int width, int height);
    void DrawWorldSpace(const Camera& camera, const Matrix4& viewProjection);

private:
    // clip: honour the graphics' clip rectangles (screen pixels), as only screen canvases can.
    // screen: the screen's size for skipping what an opaque full-screen face hides; none for a world
    // canvas.
    void DrawCanvas(const Canvas& canvas, const Matrix4& viewProjection, float pixelsPerUnit, bool clip,
                    std::optional<Vector2> screen);

    TextRasterizer& textCache;
    QuadBatch& batch;
};

} // namespace engine
