// SPDX-License-Identifier: MIT
#include "engine/Model/GltfReader.h"

#include "engine/Model/Model.h"
#include "engine/Render/Mesh.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

// A glTF binary of one triangle mesh whose indices, joints and weights are float accessors, holding
// whatever values the test gives: a file may declare any component type for them.
std::vector<unsigned char> FloatAccessorMesh(const std::vector<float>& indices,
                                             const std::vector<float>& joints)
{
    // The buffer holds positions, indices, joints and weights in that order, and the offsets below
    // must follow it. The joints must hold 12 values, since their accessor declares three groups
    // of four.
    std::vector<float> floats = {0, 0, 0, 1, 0, 0, 0, 1, 0}; // three positions
    floats.insert(floats.end(), indices.begin(), indices.end());
    floats.insert(floats.end(), joints.begin(), joints.end());
    for (int vertex = 0; vertex < 3; ++vertex) {
        floats.insert(floats.end(), {1, 0, 0, 0}); // weights
    }
    // Nine position floats take 36 bytes. With 12 indices and 12 joint values, the joints start at
    // 84, the weights at 132, and the buffer ends at 180.
    const std::size_t indexAt = 36;
    const std::size_t jointAt = indexAt + indices.size() * 4;
    const std::size_t weightAt = jointAt + joints.size() * 4;
    // Component type 5126 is the glTF code for float. It is given to the indices and joints too,
    // which makes the reader convert them.
    std::string json =
        R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],)"
        R"("meshes":[{"primitives":[{"attributes":{"POSITION":0,"JOINTS_0":2,"WEIGHTS_0":3},"indices":1}]}],)"
        R"("buffers":[{"byteLength":)" +
        std::to_string(floats.size() * 4) + R"(}],"bufferViews":[)" +
        R"({"buffer":0,"byteOffset":0,"byteLength":36},)" + R"({"buffer":0,"byteOffset":)" +
        std::to_string(indexAt) + R"(,"byteLength":)" + std::to_string(indices.size() * 4) +
        R"(},{"buffer":0,"byteOffset":)" + std::to_string(jointAt) + R"(,"byteLength":)" +
        std::to_string(joints.size() * 4) + R"(},{"buffer":0,"byteOffset":)" + std::to_string(weightAt) +
        R"(,"byteLength":48}],"accessors":[)" +
        R"({"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},)" +
        R"({"bufferView":1,"componentType":5126,"count":)" + std::to_string(indices.size()) +
        R"(,"type":"SCALAR"},)" + R"({"bufferView":2,"componentType":5126,"count":3,"type":"VEC4"},)" +
        R"({"bufferView":3,"componentType":5126,"count":3,"type":"VEC4"}]})";
    // Chunks in a binary glTF must be a multiple of four bytes long, and JSON ignores the added
    // spaces. The padding must come before the lengths are written.
    while (json.size() % 4 != 0) {
        json += ' ';
    }
    std::vector<unsigned char> bytes;
    // Appends the value's bytes as they lie in memory, which matches the format's little-endian
    // order on a little-endian machine.
    auto word = [&bytes](std::uint32_t value) {
        const auto* raw = reinterpret_cast<const unsigned char*>(&value);
        bytes.insert(bytes.end(), raw, raw + 4);
    };
    const auto binary = static_cast<std::uint32_t>(floats.size() * 4);
    bytes.insert(bytes.end(), {'g', 'l', 'T', 'F'});
    word(2);
    // The total counts the 12-byte file header, an 8-byte header for each chunk and both bodies.
    // The binary part is made of 4-byte floats, so it needs no padding.
    word(static_cast<std::uint32_t>(12 + 8 + json.size() + 8 + binary));
    word(static_cast<std::uint32_t>(json.size()));
    word(0x4E4F534A); // "JSON"
    bytes.insert(bytes.end(), json.begin(), json.end());
    word(binary);
    word(0x004E4942); // "BIN\0"
    const auto* raw = reinterpret_cast<const unsigned char*>(floats.data());
    bytes.insert(bytes.end(), raw, raw + binary);
    return bytes;
}

TEST(GltfReader, FloatIndicesAndJointsPastTheirTypesAreDroppedNotConverted)
{
    // A float index of 3.4e10 was cast straight to a 32-bit index (undefined behaviour, found by fuzzing).
    const float huge = 3.4e10f;
    // Every ordered comparison with NaN is false, so a check that only looks for values too large
    // or too small would let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Four triangles: only 0, 1, 2 is valid. The others hold an index that is too large, negative
    // or not a number, and each is dropped whole.
    std::vector<float> indices = {0, 1, 2, 0, 2, huge, 0, -1, 2, nan, 1, 2};
    // Four joints per vertex. The first slot is bad in all three vertices: 3.4e10, then -5, then
    // 70000, which is past the 16-bit limit of 65535.
    std::vector<float> joints = {huge, 0, 0, 0, -5, 0, 0, 0, 70000, nan, 2, 0};
    Result<std::shared_ptr<Model>> model =
        GltfReader::ReadBinary(FloatAccessorMesh(indices, joints), "floats");
    ASSERT_TRUE(model.ok()) << model.error();
    ASSERT_EQ(model.value()->meshes.size(), 1u);
    // The mesh belongs to the model, so this reference is valid only while the model is held.
    const Mesh& mesh = *model.value()->meshes[0].mesh;
    EXPECT_EQ(mesh.indices().size(), 3u) << "only the triangle whose indices name vertices is kept";
    ASSERT_EQ(mesh.skin().size(), 3u);
    for (const VertexSkin& vertex : mesh.skin()) {
        EXPECT_EQ(vertex.joints[0], 0) << "a joint past 16 bits, negative or not a number reads as the first";
    }
    // A bad joint is replaced by itself: the third vertex has two bad slots, yet the valid 2
    // beside them is kept.
    EXPECT_EQ(mesh.skin()[2].joints[2], 2);
}

} // namespace
} // namespace engine
