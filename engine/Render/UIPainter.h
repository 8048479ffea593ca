// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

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

    void DrawScreenSpace(int width, int height);
    void DrawWorldSpace(const Camera& camera, const Matrix4& viewProjection);

private:
    // clip: honour the graphics' clip rectangles (screen pixels), as only screen canvases can.
    void DrawCanvas(const Canvas& canvas, const Matrix4& viewProjection, float pixelsPerUnit, bool clip);

    TextRasterizer& textCache;
    QuadBatch& batch;
};

} // namespace engine
