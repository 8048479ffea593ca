// SPDX-License-Identifier: MIT
#include "engine/Render/Mesh.h"

#include "engine/Render/GLContextGeneration.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

namespace engine {

// Keeps triangles in CPU memory and mirrors them lazily into GL buffers. Creation filters the
// indices and computes the bounds; later edits only set the dirty flag, and the next non-empty
// Draw uploads everything again. The GL names are valid for one context generation, so a changed
// generation also forces an upload. The submeshes share one vertex list and one index list, each
// covering a range of the latter.
std::shared_ptr<Mesh> Mesh::Create(std::string name, std::vector<Vertex> vertices,
                                   std::vector<std::uint32_t> indices)
{
    return Create(std::move(name), std::move(vertices),
                  std::vector<std::vector<std::uint32_t>>{std::move(indices)});
}

std::shared_ptr<Mesh> Mesh::Create(std::string name, std::vector<Vertex> vertices,
                                   const std::vector<std::vector<std::uint32_t>>& submeshIndices)
{
    // The constructor is private, which std::make_shared could not reach, hence the plain new.
    std::shared_ptr<Mesh> mesh(new Mesh(std::move(name), std::move(vertices)));
    for (const auto& indices : submeshIndices) {
        mesh->AddSubmesh(indices);
    }
    if (!mesh->vertexData.empty()) {
        // Starting from the first vertex, not from zero, keeps the origin out of the box unless
        // the mesh reaches it. Vertices that no triangle uses count too; an empty mesh keeps zero
        // bounds.
        mesh->lower = mesh->upper = mesh->vertexData.front().position;
        for (const Vertex& vertex : mesh->vertexData) {
            mesh->lower = glm::min(mesh->lower, vertex.position);
            mesh->upper = glm::max(mesh->upper, vertex.position);
        }
    }
    return mesh;
}

// Appends one index range, keeping whole triangles with valid indices only. RecalculateNormals
// relies on this when it indexes the vertices unchecked.
void Mesh::AddSubmesh(const std::vector<std::uint32_t>& indices)
{
    Submesh part{static_cast<std::uint32_t>(indexData.size()), 0};
    const auto vertexCount = static_cast<std::uint32_t>(vertexData.size());
    // Testing i + 2 leaves out an incomplete last triangle: 7 indices give two triangles and the
    // seventh is ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] < vertexCount && indices[i + 1] < vertexCount && indices[i + 2] < vertexCount) {
            indexData.insert(indexData.end(), {indices[i], indices[i + 1], indices[i + 2]});
            part.count += 3;
        }
    }
    // Added even when no triangle survived, so that later submeshes keep their index and with it
    // their material.
    parts.push_back(part);
    dirty = true;
}

Mesh::~Mesh()
{
    // After a context change the same numbers could name another object's buffers, so they are
    // deleted only in the generation that made them.
    if (vertexArray != 0 && generation == GLContextGeneration::Current()) {
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
        glDeleteBuffers(1, &skinBuffer);
    }
}

bool Mesh::SetSkin(std::vector<VertexSkin> skin)
{
    if (skin.size() != vertexData.size()) {
        return false;
    }
    skinData = std::move(skin);
    dirty = true;
    return true;
}

void Mesh::RecalculateNormals()
{
    for (Vertex& vertex : vertexData) {
        vertex.normal = Vector3(0.0f);
    }
    // Runs over the indices of all submeshes together, so a vertex shared across a submesh border
    // is smoothed there as well.
    for (std::size_t i = 0; i + 2 < indexData.size(); i += 3) {
        Vertex& a = vertexData[indexData[i]];
        Vertex& b = vertexData[indexData[i + 1]];
        Vertex& c = vertexData[indexData[i + 2]];
        // Left unnormalized on purpose: its length is twice the triangle's area, so legs of 2 and
        // 3 at a right angle add a vector of length 6 and large faces weigh more.
        const Vector3 face = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += face;
        b.normal += face;
        c.normal += face;
    }
    for (Vertex& vertex : vertexData) {
        const float length = glm::length(vertex.normal);
        // Vertices without a triangle, or whose faces cancel out, have no direction to normalize
        // and get straight up.
        vertex.normal = length > 0.0f ? vertex.normal / length : Vector3(0, 1, 0);
    }
    dirty = true;
}

// Const because Draw is; the GL names, generation and dirty flag are mutable for this reason.
// Leaves the vertex array bound, which Draw depends on.
void Mesh::Upload() const
{
    // Names from an earlier generation are simply overwritten, not deleted, as they don't belong
    // to the current context.
    if (vertexArray == 0 || generation != GLContextGeneration::Current()) {
        generation = GLContextGeneration::Current();
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        glGenBuffers(1, &skinBuffer);
    }
    // Must come before the index buffer is bound: the vertex array records that binding and the
    // attribute layout, so a later Draw needs to bind only the array.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexData.size() * sizeof(Vertex)),
                 vertexData.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexData.size() * sizeof(std::uint32_t)),
                 indexData.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv2)));
    if (skinData.empty()) {
        // A rigid mesh reads the attributes' constant values: joint 0 at weight 0, which the skinning
        // shader treats as no skin.
        glDisableVertexAttribArray(5);
        glDisableVertexAttribArray(6);
        glVertexAttrib4f(6, 0.0f, 0.0f, 0.0f, 0.0f);
    } else {
        // Attributes 0 to 4 keep reading the vertex buffer, since each pointer call captured the
        // buffer bound at that moment.
        glBindBuffer(GL_ARRAY_BUFFER, skinBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(skinData.size() * sizeof(VertexSkin)),
                     skinData.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(5);
        // Unnormalized, so joint 3 reaches the shader as 3.0 and not as a fraction of 65535.
        glVertexAttribPointer(5, 4, GL_UNSIGNED_SHORT, GL_FALSE, sizeof(VertexSkin),
                              reinterpret_cast<const void*>(offsetof(VertexSkin, joints)));
        glEnableVertexAttribArray(6);
        glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(VertexSkin),
                              reinterpret_cast<const void*>(offsetof(VertexSkin, weights)));
    }
    dirty = false;
}

void Mesh::Draw(std::size_t submesh) const
{
    if (submesh >= parts.size() || parts[submesh].count == 0) {
        return;
    }
    if (dirty || generation != GLContextGeneration::Current()) {
        Upload();
    } else {
        glBindVertexArray(vertexArray);
    }
    // The offset is in bytes: a submesh whose first index is 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(parts[submesh].count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::size_t>(parts[submesh].first) *
                                                 sizeof(std::uint32_t)));
}

} // namespace engine
