// SPDX-License-Identifier: MIT
#include "engine/Model/GltfReader.h"

#include "engine/Animation/AnimationClip.h"
#include "engine/Model/Model.h"
#include "engine/Render/Bitmap.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/ProceduralTexture.h"
#include "engine/Render/Shader.h"
#include "engine/Render/Texture.h"

// Images stay encoded until a material asks for them, and then decode through Bitmap, which holds
// the one stb_image the engine links; nothing is written, and no file outside the binary is read.
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <limits>

namespace engine {
namespace {

// glTF is right-handed, the engine left-handed: mirror x.
Vector3 Mirror(Vector3 v)
{
    return Vector3(-v.x, v.y, v.z);
}
// The constructor takes w first. Mirroring x keeps a turn about x and reverses turns about y and
// z, so 90 degrees about y becomes -90 degrees.
Quaternion Mirror(Quaternion q)
{
    return Quaternion(q.w, q.x, -q.y, -q.z);
}
// Mirrors both what goes in and what comes out. flip is its own inverse, so the mirror of a
// product equals the product of the mirrors, and node chains and bind matrices still multiply
// together correctly.
Matrix4 Mirror(const Matrix4& m)
{
    const Matrix4 flip = glm::scale(Matrix4(1.0f), Vector3(-1.0f, 1.0f, 1.0f));
    return flip * m * flip;
}

// The standard sRGB curve: linear 0.5 becomes about 0.735. The clamp comes first, so values above
// 1 flatten to 1 and pow never sees a negative base.
float ToSrgb(float linear)
{
    linear = std::clamp(linear, 0.0f, 1.0f);
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
}

// glTF keeps colours linear; the engine's colours are the sRGB values a picker shows.
Color ColorFromLinear(const std::vector<double>& factor)
{
    // Too few components to read, so white stands in.
    if (factor.size() < 4) {
        return Color::White();
    }
    // Alpha is coverage rather than a colour, so it is passed on unconverted.
    return {ToSrgb(static_cast<float>(factor[0])), ToSrgb(static_cast<float>(factor[1])),
            ToSrgb(static_cast<float>(factor[2])), static_cast<float>(factor[3])};
}

// An index read through a float accessor may hold any number; converting one that the type cannot
// hold is undefined, so such a value becomes `outOfRange` instead.
template <typename T> T WholeNumber(float value, T outOfRange)
{
    // max + 1 as a float is the first value past the type (for 32 bits it rounds to 2^32 itself).
    const float end = static_cast<float>(std::numeric_limits<T>::max()) + 1.0f;
    // NaN fails both comparisons and so becomes outOfRange too. Fractions are cut off: 2.7 gives
    // 2.
    return value >= 0.0f && value < end ? static_cast<T>(value) : outOfRange;
}

// Image callback for tinygltf: copies the encoded bytes and reports success without looking at
// them. A damaged image therefore does not fail the load here; it shows up when TextureOf tries to
// decode it.
bool KeepEncoded(tinygltf::Image* image, const int, std::string*, std::string*, int, int,
                 const unsigned char* bytes, int size, void*)
{
    image->image.assign(bytes, bytes + size);
    image->width = -1; // marks the bytes as still encoded
    return true;
}

// Reads one accessor as floats, `width` components an element, whatever its stored type.
class AccessorReader {
public:
    // Keeps a reference, so the glTF model must outlive the reader.
    explicit AccessorReader(const tinygltf::Model& gltf) : model(gltf) {}

    // Returns count * width floats, tightly packed. An element may have more components than asked
    // for, and the extra ones are skipped, but fewer is an error. Indices are checked from
    // accessor to view to buffer before any byte is read.
    Result<std::vector<float>> Floats(int index, int width) const
    {
        if (index < 0 || static_cast<std::size_t>(index) >= model.accessors.size()) {
            return Result<std::vector<float>>::Fail("an accessor index is out of range");
        }
        const tinygltf::Accessor& accessor = model.accessors[static_cast<std::size_t>(index)];
        const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
        const int componentSize =
            tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
        if (components <= 0 || componentSize <= 0 || components < width) {
            return Result<std::vector<float>>::Fail("an accessor has an unexpected type");
        }
        std::vector<float> values(accessor.count * static_cast<std::size_t>(width), 0.0f);
        if (accessor.bufferView < 0) {
            return Result<std::vector<float>>::Ok(std::move(values)); // all zeros, as the format says
        }
        if (static_cast<std::size_t>(accessor.bufferView) >= model.bufferViews.size()) {
            return Result<std::vector<float>>::Fail("a buffer view index is out of range");
        }
        const tinygltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
        if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= model.buffers.size()) {
            return Result<std::vector<float>>::Fail("a buffer index is out of range");
        }
        const std::vector<unsigned char>& buffer = model.buffers[static_cast<std::size_t>(view.buffer)].data;
        const std::size_t elementSize = static_cast<std::size_t>(components * componentSize);
        // A stride of 0 means the elements are packed one after another.
        const std::size_t stride = view.byteStride != 0 ? view.byteStride : elementSize;
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs only its own bytes, not a whole stride: with start 12, stride 32,
        // three elements of 12 bytes, the end is 12 + 64 + 12 = 88. The data must fit both the
        // buffer and the view. The count test comes first because count - 1 would wrap round for
        // an empty accessor.
        if (accessor.count > 0 &&
            (start + stride * (accessor.count - 1) + elementSize > buffer.size() ||
             start + stride * (accessor.count - 1) + elementSize > view.byteOffset + view.byteLength)) {
            return Result<std::vector<float>>::Fail("an accessor reads past its buffer");
        }
        for (std::size_t i = 0; i < accessor.count; ++i) {
            // For a view offset of 100, an accessor offset of 12 and a stride of 32, element 2
            // starts at byte 112 + 64 = 176.
            const unsigned char* element = buffer.data() + start + stride * i;
            for (int c = 0; c < width; ++c) {
                values[i * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)] =
                    Component(element + c * componentSize, accessor.componentType, accessor.normalized);
            }
        }
        return Result<std::vector<float>>::Ok(std::move(values));
    }

    // Triangle indices of a primitive, still relative to that primitive's own vertices.
    Result<std::vector<std::uint32_t>> Indices(int index, std::size_t vertexCount) const
    {
        std::vector<std::uint32_t> indices;
        // A primitive without indices uses its vertices in order: 0, 1, 2 and so on.
        if (index < 0) {
            for (std::uint32_t i = 0; i < vertexCount; ++i) {
                indices.push_back(i);
            }
            return Result<std::vector<std::uint32_t>>::Ok(std::move(indices));
        }
        auto values = Floats(index, 1);
        if (!values) {
            return Result<std::vector<std::uint32_t>>::Fail(values.error());
        }
        for (float value : *values) {
            // Past the vertices either way: the caller drops the triangle.
            indices.push_back(WholeNumber(value, std::numeric_limits<std::uint32_t>::max()));
        }
        return Result<std::vector<std::uint32_t>>::Ok(std::move(indices));
    }

    // Element count without reading the data; an index out of range counts as 0.
    std::size_t Count(int index) const
    {
        return index >= 0 && static_cast<std::size_t>(index) < model.accessors.size()
                   ? model.accessors[static_cast<std::size_t>(index)].count
                   : 0;
    }

private:
    // Converts one stored component. Multi-byte values are copied with memcpy because the address
    // need not be aligned for their type. Normalized integers are scaled to 0..1 if unsigned and
    // to -1..1 if signed; a type without a case gives 0.
    static float Component(const unsigned char* at, int type, bool normalized)
    {
        switch (type) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            float value = 0.0f;
            std::memcpy(&value, at, sizeof(value));
            return value;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return normalized ? *at / 255.0f : static_cast<float>(*at);
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            // Going through signed char restores the sign: byte 200 is -56, or about -0.44 when
            // normalized.
            const auto value = static_cast<float>(static_cast<signed char>(*at));
            // -128 / 127 falls just below -1, hence the lower limit. The 16-bit case has the same
            // edge at -32768.
            return normalized ? std::max(value / 127.0f, -1.0f) : value;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            std::uint16_t value = 0;
            std::memcpy(&value, at, sizeof(value));
            return normalized ? value / 65535.0f : static_cast<float>(value);
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            std::int16_t value = 0;
            std::memcpy(&value, at, sizeof(value));
            return normalized ? std::max(value / 32767.0f, -1.0f) : static_cast<float>(value);
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            std::uint32_t value = 0;
            std::memcpy(&value, at, sizeof(value));
            return static_cast<float>(value);
        }
        default:
            return 0.0f;
        }
    }

    const tinygltf::Model& model;
};

// Fills a Model from a parsed glTF file. Materials, meshes, nodes and skins are each appended in
// file order with none left out, so an index in the file is also the index in the Model. Made for
// one Run: a second would append everything again.
class Converter {
public:
    Converter(const tinygltf::Model& gltf, Model& target) : source(gltf), model(target), read(gltf) {}

    // The order matters. Meshes check material indices against the converted materials, nodes
    // check mesh indices against the converted meshes, and skins and animations refer to converted
    // nodes. The first failure stops the run and leaves the model partly filled.
    Status Run()
    {
        for (const tinygltf::Material& material : source.materials) {
            model.materials.push_back(ConvertMaterial(material));
        }
        for (const tinygltf::Mesh& mesh : source.meshes) {
            if (Status status = ConvertMesh(mesh); !status) {
                return status;
            }
        }
        if (Status status = ConvertNodes(); !status) {
            return status;
        }
        for (const tinygltf::Skin& skin : source.skins) {
            if (Status status = ConvertSkin(skin); !status) {
                return status;
            }
        }
        for (const tinygltf::Animation& animation : source.animations) {
            if (Status status = ConvertAnimation(animation); !status) {
                return status;
            }
        }
        return Status::Ok();
    }

private:
    // Follows texture to image and decodes the bytes that KeepEncoded stored. A missing or
    // undecodable texture gives null, not an error, so a model still loads without its pictures.
    std::shared_ptr<Texture> TextureOf(int index)
    {
        if (index < 0 || static_cast<std::size_t>(index) >= source.textures.size()) {
            return nullptr;
        }
        const int image = source.textures[static_cast<std::size_t>(index)].source;
        if (image < 0 || static_cast<std::size_t>(image) >= source.images.size()) {
            return nullptr;
        }
        const tinygltf::Image& encoded = source.images[static_cast<std::size_t>(image)];
        auto bitmap = Bitmap::Decode(encoded.image.data(), encoded.image.size());
        if (!bitmap) {
            return nullptr; // the material keeps its colour
        }
        // An unnamed image is named after the model.
        return Texture::Create(encoded.name.empty() ? model.name() + "_texture" : encoded.name,
                               std::move(bitmap).value());
    }

    std::shared_ptr<Material> ConvertMaterial(const tinygltf::Material& material)
    {
        std::string shaderName = "Standard";
        // The file can choose a shader by name in the material's extras. Each step is tested
        // before the value is read, so extras of another shape leave the default in place.
        if (material.extras.IsObject() && material.extras.Has("shader") &&
            material.extras.Get("shader").IsString()) {
            shaderName = material.extras.Get("shader").Get<std::string>();
        }
        std::shared_ptr<Shader> shader = Shader::Find(shaderName);
        // An unknown shader name falls back to Standard instead of failing the load.
        if (!shader) {
            shader = Shader::Find("Standard");
        }
        auto converted = std::make_shared<Material>(material.name, shader);
        const Color color = ColorFromLinear(material.pbrMetallicRoughness.baseColorFactor);
        std::shared_ptr<Texture> texture = TextureOf(material.pbrMetallicRoughness.baseColorTexture.index);
        if (shaderName == "Character") {
            // The skin replaces the base colour texture, so the file's colour lives there too.
            converted->SetTexture("_Base_Color",
                                  texture ? texture
                                          : ProceduralTexture::Solid(material.name + "_base", color, 4));
        } else {
            // Both are set, and the texture may be null here; then the colour stands alone.
            converted->color(color);
            converted->mainTexture(texture);
        }
        // Other alpha modes leave the material's blend mode as it was created.
        if (material.alphaMode == "BLEND") {
            converted->blendMode(BlendMode::Transparent);
        }
        return converted;
    }

    // Joins the mesh's triangle primitives into one vertex array, with one submesh and one
    // material entry for each primitive kept. vertices and skin grow together, and so do submeshes
    // and data.materials; each pair must stay the same length.
    Status ConvertMesh(const tinygltf::Mesh& mesh)
    {
        std::vector<Vertex> vertices;
        std::vector<VertexSkin> skin;
        std::vector<std::vector<std::uint32_t>> submeshes;
        Model::MeshData data;
        bool anySkin = false;
        bool secondUv = false;
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            // -1 is tinygltf's value for a mode that was not set, which glTF defines as triangles.
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) {
                continue; // points and lines are not drawn
            }
            auto attribute = [&](const char* name) {
                auto found = primitive.attributes.find(name);
                return found != primitive.attributes.end() ? found->second : -1;
            };
            // Without positions there is nothing to draw. Skipping happens before anything is
            // appended, so the submesh and material lists stay in step.
            const int positionIndex = attribute("POSITION");
            if (positionIndex < 0) {
                continue;
            }
            auto positions = read.Floats(positionIndex, 3);
            if (!positions) {
                return Status::Fail(positions.error());
            }
            // The primitive's vertex count, which every other attribute read below has to match.
            const std::size_t count = positions->size() / 3;
            std::vector<float> normals;
            std::vector<float> uvs;
            std::vector<float> uvs2;
            std::vector<float> colors;
            std::vector<float> joints;
            std::vector<float> weights;
            // One optional attribute: its glTF name, the components to read per vertex, and the
            // vector that receives them.
            struct Wanted {
                const char* name;
                int width;
                std::vector<float>* into;
            };
            // Colours come with or without alpha. Floats refuses an accessor with fewer components
            // than asked for, so the width has to follow the stored type.
            const int colorWidth =
                attribute("COLOR_0") >= 0 &&
                        source.accessors[static_cast<std::size_t>(attribute("COLOR_0"))].type ==
                            TINYGLTF_TYPE_VEC4
                    ? 4
                    : 3;
            for (const Wanted& wanted :
                 {Wanted{"NORMAL", 3, &normals}, Wanted{"TEXCOORD_0", 2, &uvs},
                  Wanted{"TEXCOORD_1", 2, &uvs2}, Wanted{"COLOR_0", colorWidth, &colors},
                  Wanted{"JOINTS_0", 4, &joints}, Wanted{"WEIGHTS_0", 4, &weights}}) {
                const int index = attribute(wanted.name);
                // An absent attribute leaves its vector empty, and the vertex loop tests for that
                // to pick a default.
                if (index < 0) {
                    continue;
                }
                // Equal counts are what keep the i * width lookups of the vertex loop inside each
                // vector.
                if (read.Count(index) != count) {
                    return Status::Fail(
                        fmt::format("mesh \"{}\" has a {} of another length", mesh.name, wanted.name));
                }
                auto values = read.Floats(index, wanted.width);
                if (!values) {
                    return Status::Fail(values.error());
                }
                *wanted.into = std::move(values).value();
            }
            // The file numbers each primitive's vertices from 0, but here they share one array. If
            // the first primitive has 100 vertices, index 5 of the second becomes 105.
            const auto base = static_cast<std::uint32_t>(vertices.size());
            // Joints without weights, or weights without joints, count as unskinned.
            const bool skinnedPrimitive = !joints.empty() && !weights.empty();
            anySkin = anySkin || skinnedPrimitive;
            secondUv = secondUv || !uvs2.empty();
            for (std::size_t i = 0; i < count; ++i) {
                Vertex vertex;
                vertex.position =
                    Mirror(Vector3((*positions)[i * 3], (*positions)[i * 3 + 1], (*positions)[i * 3 + 2]));
                // Vertices without a normal point straight up.
                vertex.normal = normals.empty()
                                    ? Vector3(0, 1, 0)
                                    : Mirror(Vector3(normals[i * 3], normals[i * 3 + 1], normals[i * 3 + 2]));
                if (!uvs.empty()) {
                    // Turns v over, so 0.25 becomes 0.75; the second set below is treated the same
                    // way.
                    vertex.uv = Vector2(uvs[i * 2], 1.0f - uvs[i * 2 + 1]);
                }
                if (!uvs2.empty()) {
                    vertex.uv2 = Vector2(uvs2[i * 2], 1.0f - uvs2[i * 2 + 1]);
                }
                if (!colors.empty()) {
                    const std::size_t at = i * static_cast<std::size_t>(colorWidth);
                    // Vertex colours are linear in glTF, like material colours, and get the same
                    // conversion. Alpha stays as stored, or is 1 when the file has none.
                    vertex.color = Vector4(ToSrgb(colors[at]), ToSrgb(colors[at + 1]), ToSrgb(colors[at + 2]),
                                           colorWidth == 4 ? colors[at + 3] : 1.0f);
                }
                vertices.push_back(vertex);
                // Added for unskinned vertices too, with its default values, so that skin[i]
                // always belongs to vertices[i] when a mesh mixes both kinds.
                VertexSkin weightsOf;
                if (skinnedPrimitive) {
                    for (int j = 0; j < 4; ++j) {
                        // A joint number that does not fit 16 bits becomes joint 0; its weight is
                        // kept.
                        weightsOf.joints[j] =
                            WholeNumber(joints[i * 4 + static_cast<std::size_t>(j)], std::uint16_t{0});
                        weightsOf.weights[j] = weights[i * 4 + static_cast<std::size_t>(j)];
                    }
                }
                skin.push_back(weightsOf);
            }
            auto indices = read.Indices(primitive.indices, count);
            if (!indices) {
                return Status::Fail(indices.error());
            }
            std::vector<std::uint32_t> triangles = std::move(indices).value();
            // Triangle 0, 1, 2 becomes 0, 2, 1. The i + 2 bound leaves one or two stray indices at
            // the end alone.
            for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
                std::swap(triangles[i + 1], triangles[i + 2]); // mirroring turns the winding over
            }
            // Tested against this primitive's own count before base is added; otherwise a bad
            // index could land on another primitive's vertex. With 4 vertices and base 100, index
            // 3 becomes 103 and index 4 becomes the largest 32-bit value.
            for (std::uint32_t& index : triangles) {
                index = index < count ? index + base : std::numeric_limits<std::uint32_t>::max();
            }
            submeshes.push_back(std::move(triangles));
            // One entry per submesh, in the same order; -1 stands for no usable material.
            data.materials.push_back(primitive.material >= 0 && static_cast<std::size_t>(primitive.material) <
                                                                    model.materials.size()
                                         ? primitive.material
                                         : -1);
        }
        data.mesh = Mesh::Create(mesh.name, std::move(vertices), submeshes);
        // Skin data is attached only if at least one primitive had both joints and weights.
        if (anySkin) {
            data.mesh->SetSkin(std::move(skin));
        }
        data.mesh->hasSecondUv(secondUv);
        // Added even when every primitive was skipped, because nodes refer to meshes by their
        // index in the file.
        model.meshes.push_back(std::move(data));
        return Status::Ok();
    }

    // Converts each node's local transform and links, then picks the roots and checks the tree. A
    // child out of range fails the load, since later steps index by child without testing; a mesh
    // or skin out of range just becomes -1.
    Status ConvertNodes()
    {
        const auto count = static_cast<int>(source.nodes.size());
        for (const tinygltf::Node& node : source.nodes) {
            Model::Node converted;
            converted.name = node.name;
            if (node.matrix.size() == 16) {
                Matrix4 matrix(1.0f);
                for (int i = 0; i < 16; ++i) {
                    // glTF stores matrices column by column, as glm does: element 13 goes to
                    // matrix[3][1], the y of the translation.
                    matrix[i / 4][i % 4] = static_cast<float>(node.matrix[static_cast<std::size_t>(i)]);
                }
                // Mirrored before it is split, so the position and rotation taken from it need no
                // mirroring of their own.
                matrix = Mirror(matrix);
                converted.position = Vector3(matrix[3]);
                // The scale is the length of each axis column: (0, 2, 0) has length 2, and
                // dividing by that leaves the unit axis (0, 1, 0) for the rotation.
                converted.scale = Vector3(glm::length(Vector3(matrix[0])), glm::length(Vector3(matrix[1])),
                                          glm::length(Vector3(matrix[2])));
                const glm::mat3 rotation(Vector3(matrix[0]) / converted.scale.x,
                                         Vector3(matrix[1]) / converted.scale.y,
                                         Vector3(matrix[2]) / converted.scale.z);
                converted.rotation = glm::quat_cast(rotation);
            }
            // Translation, rotation and scale are applied one by one where present, each replacing
            // what a matrix gave or the node's default.
            if (node.translation.size() == 3) {
                converted.position = Mirror(Vector3(static_cast<float>(node.translation[0]),
                                                    static_cast<float>(node.translation[1]),
                                                    static_cast<float>(node.translation[2])));
            }
            if (node.rotation.size() == 4) {
                // glTF stores x, y, z, w while the constructor wants w first. Normalizing evens
                // out rounding in the file.
                converted.rotation = Mirror(glm::normalize(
                    Quaternion(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                               static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2]))));
            }
            if (node.scale.size() == 3) {
                // Not mirrored: a scale along the axes is the same on both sides of the mirror.
                converted.scale =
                    Vector3(static_cast<float>(node.scale[0]), static_cast<float>(node.scale[1]),
                            static_cast<float>(node.scale[2]));
            }
            for (int child : node.children) {
                if (child < 0 || child >= count) {
                    return Status::Fail(fmt::format("node \"{}\" has a child out of range", node.name));
                }
                converted.children.push_back(child);
            }
            converted.mesh =
                node.mesh >= 0 && node.mesh < static_cast<int>(model.meshes.size()) ? node.mesh : -1;
            // Checked against the source because the model's own skins are converted only after
            // the nodes.
            converted.skin =
                node.skin >= 0 && node.skin < static_cast<int>(source.skins.size()) ? node.skin : -1;
            model.nodes.push_back(std::move(converted));
        }
        // The scene's roots; a file without scenes shows every node that is nobody's child.
        const int scene = source.defaultScene >= 0 ? source.defaultScene : 0;
        // A scene number past the end of the list takes the other branch too, as if the file had
        // no scenes.
        if (static_cast<std::size_t>(scene) < source.scenes.size()) {
            for (int root : source.scenes[static_cast<std::size_t>(scene)].nodes) {
                if (root >= 0 && root < count) {
                    model.roots.push_back(root);
                }
            }
        } else {
            std::vector<bool> child(source.nodes.size(), false);
            for (const Model::Node& node : model.nodes) {
                for (int c : node.children) {
                    // Needs no range test, as every child was checked when its node was converted.
                    child[static_cast<std::size_t>(c)] = true;
                }
            }
            for (int i = 0; i < count; ++i) {
                if (!child[static_cast<std::size_t>(i)]) {
                    model.roots.push_back(i);
                }
            }
        }
        // Comes last because it needs every node's children in place.
        return NoCycles();
    }

    // A node that is its own ancestor would make instancing loop for ever.
    Status NoCycles() const
    {
        // The parent of each node, or -1 for none.
        std::vector<int> parents(model.nodes.size(), -1);
        for (std::size_t i = 0; i < model.nodes.size(); ++i) {
            for (int child : model.nodes[i].children) {
                // A child listed twice by the same node is refused here as well. With at most one
                // parent per node, the walk below has a single path to follow upwards.
                if (parents[static_cast<std::size_t>(child)] >= 0 || child == static_cast<int>(i)) {
                    return Status::Fail("a node has two parents or is its own child");
                }
                parents[static_cast<std::size_t>(child)] = static_cast<int>(i);
            }
        }
        for (std::size_t i = 0; i < parents.size(); ++i) {
            std::size_t steps = 0;
            for (int at = parents[i]; at >= 0; at = parents[static_cast<std::size_t>(at)]) {
                // A path without a cycle has fewer steps than there are nodes, so going past that
                // count proves one. With two nodes that are each other's parent, the third step
                // fails.
                if (++steps > parents.size()) {
                    return Status::Fail("the node tree has a cycle");
                }
            }
        }
        return Status::Ok();
    }

    // Joints are node indices and keep their order, because the vertices' joint numbers count
    // along this list.
    Status ConvertSkin(const tinygltf::Skin& skin)
    {
        Model::Skin converted;
        for (int joint : skin.joints) {
            if (joint < 0 || static_cast<std::size_t>(joint) >= model.nodes.size()) {
                return Status::Fail(fmt::format("skin \"{}\" has a joint out of range", skin.name));
            }
            converted.joints.push_back(joint);
        }
        if (skin.inverseBindMatrices >= 0) {
            auto values = read.Floats(skin.inverseBindMatrices, 16);
            if (!values) {
                return Status::Fail(values.error());
            }
            // Takes whole matrices of 16 floats, stored column by column like a node's matrix.
            for (std::size_t i = 0; i + 16 <= values->size(); i += 16) {
                Matrix4 matrix(1.0f);
                for (int k = 0; k < 16; ++k) {
                    matrix[k / 4][k % 4] = (*values)[i + static_cast<std::size_t>(k)];
                }
                // Vertices and nodes are mirrored, so the bind matrices must be too, or skinned
                // parts would come apart.
                converted.inverseBindMatrices.push_back(Mirror(matrix));
            }
        }
        // Leaves exactly one matrix per joint: three joints with two matrices get an identity for
        // the third, and surplus matrices are dropped. A skin with no matrices gets identities
        // throughout.
        converted.inverseBindMatrices.resize(converted.joints.size(), Matrix4(1.0f));
        model.skins.push_back(std::move(converted));
        return Status::Ok();
    }

    // Works in two passes. The first reads and checks every channel and finds the last key time;
    // the second builds the clip, whose constructor needs the length up front.
    Status ConvertAnimation(const tinygltf::Animation& animation)
    {
        float end = 0.0f;
        // A checked channel held between the two passes. part is the target node's name, which is
        // how the clip addresses what it moves.
        struct Channel {
            std::string part;
            std::string path;
            KeyInterpolation interpolation;
            std::vector<float> times;
            std::vector<float> values;
        };
        std::vector<Channel> channels;
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            if (channel.sampler < 0 ||
                static_cast<std::size_t>(channel.sampler) >= animation.samplers.size() ||
                channel.target_node < 0 ||
                static_cast<std::size_t>(channel.target_node) >= model.nodes.size()) {
                return Status::Fail(
                    fmt::format("animation \"{}\" has a channel out of range", animation.name));
            }
            // Floats per key: a quaternion has four, a translation or scale three.
            const int width = channel.target_path == "rotation" ? 4 : 3;
            if (channel.target_path != "translation" && channel.target_path != "rotation" &&
                channel.target_path != "scale") {
                continue; // morph weights are not animated
            }
            const tinygltf::AnimationSampler& sampler =
                animation.samplers[static_cast<std::size_t>(channel.sampler)];
            auto times = read.Floats(sampler.input, 1);
            auto values = read.Floats(sampler.output, width);
            if (!times || !values) {
                return Status::Fail(!times ? times.error() : values.error());
            }
            // Every interpolation other than STEP, CUBICSPLINE included, plays as linear.
            Channel converted{
                model.nodes[static_cast<std::size_t>(channel.target_node)].name, channel.target_path,
                sampler.interpolation == "STEP" ? KeyInterpolation::Step : KeyInterpolation::Linear,
                std::move(times).value(), std::move(values).value()};
            // A cubic spline stores in-tangent, value, out-tangent per key; keep the values, linearly.
            const std::size_t keys = converted.times.size();
            const auto perKey = static_cast<std::size_t>(width);
            // With 2 keys of width 3 there are 18 floats; the values kept are 3 to 5 for the first
            // key and 12 to 14 for the second.
            if (sampler.interpolation == "CUBICSPLINE" && converted.values.size() == keys * perKey * 3) {
                std::vector<float> values3;
                for (std::size_t k = 0; k < keys; ++k) {
                    values3.insert(
                        values3.end(),
                        converted.values.begin() + static_cast<std::ptrdiff_t>((k * 3 + 1) * perKey),
                        converted.values.begin() + static_cast<std::ptrdiff_t>((k * 3 + 2) * perKey));
                }
                converted.values = std::move(values3);
            }
            // Both loops of the second pass index values by key number and rely on this match.
            if (converted.values.size() != keys * perKey) {
                return Status::Fail(
                    fmt::format("animation \"{}\" has keys and values of different counts", animation.name));
            }
            if (!converted.times.empty()) {
                // The last key is taken as the latest, since glTF key times ascend.
                end = std::max(end, converted.times.back());
            }
            channels.push_back(std::move(converted));
        }

        // The clip ends with its last key and loops, unless the animation's extras give a number
        // for length or a boolean for loop.
        float length = end;
        bool loop = true;
        const tinygltf::Value& extras = animation.extras;
        if (extras.IsObject()) {
            if (extras.Has("length") && extras.Get("length").IsNumber()) {
                length = static_cast<float>(extras.Get("length").GetNumberAsDouble());
            }
            if (extras.Has("loop") && extras.Get("loop").IsBool()) {
                loop = extras.Get("loop").Get<bool>();
            }
        }
        auto clip = std::make_shared<AnimationClip>(animation.name, length, loop);
        for (Channel& channel : channels) {
            if (channel.path == "rotation") {
                std::vector<RotationKeyframe> keys;
                for (std::size_t k = 0; k < channel.times.size(); ++k) {
                    const float* q = &channel.values[k * 4];
                    // Same reordering to w first, normalizing and mirroring as for a node's
                    // rotation, so animated and resting poses agree.
                    keys.push_back(
                        {channel.times[k], Mirror(glm::normalize(Quaternion(q[3], q[0], q[1], q[2])))});
                }
                clip->AddRotationKeys(channel.part, std::move(keys), channel.interpolation);
                continue;
            }
            std::vector<Keyframe> keys;
            for (std::size_t k = 0; k < channel.times.size(); ++k) {
                const Vector3 value(channel.values[k * 3], channel.values[k * 3 + 1],
                                    channel.values[k * 3 + 2]);
                // Only positions change sides in the mirror; scales go through as they are.
                keys.push_back({channel.times[k], channel.path == "translation" ? Mirror(value) : value});
            }
            clip->AddKeys(channel.part,
                          channel.path == "translation" ? AnimatedProperty::Position
                                                        : AnimatedProperty::Scale,
                          std::move(keys), channel.interpolation);
        }
        // Event times are in seconds in the file and are handed over as a fraction of the clip:
        // 0.5 s in a 2 s clip becomes 0.25. This needs a length above zero; a clip without one
        // gets no events.
        if (extras.IsObject() && extras.Has("events") && extras.Get("events").IsArray() && length > 0.0f) {
            const tinygltf::Value& events = extras.Get("events");
            for (std::size_t i = 0; i < events.ArrayLen(); ++i) {
                const tinygltf::Value& event = events.Get(static_cast<int>(i));
                // An entry lacking a numeric time or a text name is skipped, and the rest still
                // count.
                if (event.IsObject() && event.Has("time") && event.Get("time").IsNumber() &&
                    event.Has("name") && event.Get("name").IsString()) {
                    clip->AddEvent(static_cast<float>(event.Get("time").GetNumberAsDouble()) / length,
                                   event.Get("name").Get<std::string>());
                }
            }
        }
        model.clipList.push_back(std::move(clip));
        return Status::Ok();
    }

    // Both references must outlive the converter; ReadBinary keeps the two objects alive around
    // the call to Run.
    const tinygltf::Model& source;
    Model& model;
    AccessorReader read;
};

} // namespace

// Reads the whole file into memory and hands it to ReadBinary; only a file that cannot be opened
// fails here.
Result<std::shared_ptr<Model>> GltfReader::Read(const std::filesystem::path& file, std::string modelName)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return Result<std::shared_ptr<Model>>::Fail("the file is missing or unreadable");
    }
    // The extra parentheses round the first argument keep this from being parsed as a function
    // declaration.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    return ReadBinary(bytes, std::move(modelName));
}

// Parses the bytes with tinygltf, then converts the result. The caller gets either a complete
// model or an error text, never a partly filled model.
Result<std::shared_ptr<Model>> GltfReader::ReadBinary(const std::vector<unsigned char>& bytes,
                                                      std::string modelName)
{
    // Exceptions from parsing or converting, a failed allocation among them, become a failed
    // Result instead of reaching the caller.
    try {
        tinygltf::TinyGLTF loader;
        // Must be set before loading: the built-in image decoder is compiled out above, so this
        // callback is what takes the embedded images.
        loader.SetImageLoader(KeepEncoded, nullptr);
        tinygltf::Model gltf;
        std::string error;
        std::string warning;
        if (!loader.LoadBinaryFromMemory(&gltf, &error, &warning, bytes.data(),
                                         static_cast<unsigned int>(bytes.size()))) {
            return Result<std::shared_ptr<Model>>::Fail(
                fmt::format("not a glTF binary ({})", error.empty() ? "unreadable" : error));
        }
        auto model = std::make_shared<Model>(std::move(modelName));
        // On failure the partly filled model is released with its only shared_ptr.
        if (Status status = Converter(gltf, *model).Run(); !status) {
            return Result<std::shared_ptr<Model>>::Fail(status.error());
        }
        return Result<std::shared_ptr<Model>>::Ok(std::move(model));
    } catch (const std::exception& failure) {
        return Result<std::shared_ptr<Model>>::Fail(fmt::format("not a glTF binary ({})", failure.what()));
    }
}

} // namespace engine
