// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Vector4 color{1.0f}; // multiplies the material's colour; models carry baked shading here
    Vector2 uv2{0.0f};   // a second texture space, where a mesh has one (see Mesh::hasSecondUv)
};

// Up to four joints (indices into the skin's bones) and their weights, summing to one.
struct VertexSkin {
    std::uint16_t joints[4] = {0, 0, 0, 0};
    Vector4 weights{0.0f};
};

// Triangles in memory, copied to GL on first draw and again after they change. A mesh may have several
// submeshes (index ranges), each drawn with the renderer's material of the same index. Shared (as an
// asset is) by the renderers that show it.
class Mesh {
public:
    struct Submesh {
        std::uint32_t first = 0; // index of the first index
        std::uint32_t count = 0;
    };

    // One submesh over all indices. Indices that point past the vertices are dropped with their triangle.
    static std::shared_ptr<Mesh> Create(std::string name, std::vector<Vertex> vertices,
                                        std::vector<std::uint32_t> indices);
    // Several submeshes, one index list each.
    static std::shared_ptr<Mesh> Create(std::string name, std::vector<Vertex> vertices,
                                        const std::vector<std::vector<std::uint32_t>>& submeshIndices);

    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& name() const { return meshName; }
    const std::vector<Vertex>& vertices() const { return vertexData; }
    const std::vector<std::uint32_t>& indices() const { return indexData; }
    const std::vector<Submesh>& submeshes() const { return parts; }
    Vector3 boundsMin() const { return lower; }
    Vector3 boundsMax() const { return upper; }

    // Smooth normals from the triangles (area weighted), for meshes built in code without them.
    void RecalculateNormals();

    // Skin weights, one per vertex, for meshes a SkinnedMeshRenderer draws; a list of another length
    // is refused (false) and the mesh stays rigid.
    bool SetSkin(std::vector<VertexSkin> skin);
    const std::vector<VertexSkin>& skin() const { return skinData; }
    bool skinned() const { return !skinData.empty(); }
    // Whether uv2 holds a texture space of its own; masks are sampled there when it does.
    bool hasSecondUv() const { return secondUv; }
    void hasSecondUv(bool value) { secondUv = value; }

    // Draws one submesh with the current program. Needs a current GL context.
    void Draw(std::size_t submesh) const;

private:
    Mesh(std::string name, std::vector<Vertex> vertices)
        : meshName(std::move(name)), vertexData(std::move(vertices))
    {
    }
    void AddSubmesh(const std::vector<std::uint32_t>& indices);
    void Upload() const;

    std::string meshName;
    std::vector<Vertex> vertexData;
    std::vector<std::uint32_t> indexData;
    std::vector<Submesh> parts;
    std::vector<VertexSkin> skinData;
    bool secondUv = false;
    Vector3 lower{0.0f};
    Vector3 upper{0.0f};
    mutable unsigned int vertexArray = 0;
    mutable unsigned int vertexBuffer = 0;
    mutable unsigned int indexBuffer = 0;
    mutable unsigned int skinBuffer = 0;
    mutable std::uint64_t generation = 0;
    mutable bool dirty = true;
};

} // namespace engine
