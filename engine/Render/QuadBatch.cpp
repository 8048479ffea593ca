// SPDX-License-Identifier: MIT
#include "engine/Render/QuadBatch.h"

#include "engine/Render/GLContextGeneration.h"
#include "engine/Render/ProceduralTexture.h"
#include "engine/Render/Shader.h"
#include "engine/Render/Texture.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace engine {

// Collects quads as plain triangle vertices on the CPU and uploads them all in one buffer when
// flushed. Add extends the current run or opens a new one when the texture changes, and Flush
// issues one draw per run, which preserves submission order. The GL objects are created lazily by
// Flush and tagged with the context generation; the destructor deletes them only if that
// generation is still current, because names from an earlier context mean nothing in a new one.
QuadBatch::~QuadBatch()
{
    if (vertexArray != 0 && generation == GLContextGeneration::Current()) {
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(1, &vertexBuffer);
    }
}

void QuadBatch::Add(const std::shared_ptr<Texture>& texture, const std::array<Vector3, 4>& corners,
                    const std::array<Vector2, 4>& uvs, Color color)
{
    const std::shared_ptr<Texture>& used = texture ? texture : ProceduralTexture::White();
    // Only the last run is checked, so textures A, B, A make three runs. Merging the two A runs
    // would change the drawing order.
    if (runs.empty() || runs.back().texture != used) {
        runs.push_back({used, vertices.size(), 0});
    }
    const Vector4 rgba{color.r, color.g, color.b, color.a};
    // Two triangles sharing the 0-2 diagonal. There is no index buffer, so corners 0 and 2 are
    // stored twice.
    for (int index : {0, 1, 2, 0, 2, 3}) {
        vertices.push_back(
            {corners[static_cast<std::size_t>(index)], uvs[static_cast<std::size_t>(index)], rgba});
    }
    runs.back().count += 6;
}

void QuadBatch::Flush(const Matrix4& viewProjection)
{
    if (vertices.empty()) {
        return;
    }
    auto shader = Shader::Find("Hidden/Quad");
    if (shader->Use()) {
        // Also true after the context was replaced: the old names are overwritten without being
        // deleted.
        if (vertexArray == 0 || generation != GLContextGeneration::Current()) {
            generation = GLContextGeneration::Current();
            glGenVertexArrays(1, &vertexArray);
            glGenBuffers(1, &vertexBuffer);
            glBindVertexArray(vertexArray);
            // The buffer must be bound before the glVertexAttribPointer calls, since each one
            // records the current GL_ARRAY_BUFFER in the vertex array.
            glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                                  reinterpret_cast<const void*>(offsetof(QuadVertex, position)));
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                                  reinterpret_cast<const void*>(offsetof(QuadVertex, uv)));
            glEnableVertexAttribArray(3);
            glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                                  reinterpret_cast<const void*>(offsetof(QuadVertex, color)));
        }
        glBindVertexArray(vertexArray);
        // The vertex array does not restore the GL_ARRAY_BUFFER binding, and glBufferData writes
        // to whatever is bound there.
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)),
                     vertices.data(), GL_STREAM_DRAW);
        shader->Set("uViewProjection", viewProjection);
        shader->Set("uTexture", 0);
        for (const Run& run : runs) {
            run.texture->Bind(0);
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
        }
        drawn += vertices.size() / 6;
    }
    // Runs even when the shader could not be used: those quads are dropped, not kept for the next
    // Flush, and are not added to drawn.
    vertices.clear();
    runs.clear();
}

} // namespace engine
