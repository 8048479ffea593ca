// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Texture;

// Textured, coloured quads gathered and drawn in submission order with the "Hidden/Quad" shader:
// UI images and text, and particle billboards. Consecutive quads of one texture share a draw call.
class QuadBatch {
public:
    struct QuadVertex {
        Vector3 position;
        Vector2 uv;
        Vector4 color;
    };

    QuadBatch() = default;
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // Corners counter-clockwise from the lower left, with their texture coordinates.
    void Add(const std::shared_ptr<Texture>& texture, const std::array<Vector3, 4>& corners,
             const std::array<Vector2, 4>& uvs, Color color);
    // Draws what was added with the given view-projection and empties the batch. Blending is the
    // caller's to set.
    void Flush(const Matrix4& viewProjection);
    bool empty() const { return vertices.empty(); }
    // Quads drawn by every Flush so far: what the pixel work of the UI costs.
    std::size_t drawnQuads() const { return drawn; }

private:
    struct Run {
        std::shared_ptr<Texture> texture;
        std::size_t first;
        std::size_t count;
    };

    std::vector<QuadVertex> vertices;
    std::vector<Run> runs;
    unsigned int vertexArray = 0;
    unsigned int vertexBuffer = 0;
    std::uint64_t generation = 0;
    std::size_t drawn = 0;
};

} // namespace engine
