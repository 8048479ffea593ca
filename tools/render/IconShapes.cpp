// SPDX-License-Identifier: MIT
#include "tools/render/IconShapes.h"

#include "base/Log.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/PrimitiveMesh.h"
#include "engine/Render/Shader.h"
#include "engine/Render/Texture.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

#include <cmath>
#include <functional>
#include <map>
#include <vector>

using namespace engine;

namespace {

// Builds small icon scenes out of primitive meshes. IconShapes::Build creates a root object, picks
// a builder function by the shape's name and lets it hang parts under that root. The builders go
// through Part, which gives each piece its own object, transform and material, while Ball, Bar,
// Bubbles and Extrude supply pieces that recur or have no primitive. Heights are chosen so that a
// shape rests at about y = 0, and touching pieces overlap slightly so no gap shows between them.
Color Hex(unsigned rgb)
{
    // Takes 0xRRGGBB and gives full alpha. For 0xF28C33 the bytes are 242, 140 and 51, which
    // become about 0.949, 0.549 and 0.2.
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f};
}

// The palette's accents and a few food colours.
constexpr unsigned Red = 0xE4574B;
constexpr unsigned Yellow = 0xF4C542;
constexpr unsigned Green = 0x6CBF5A;
constexpr unsigned Blue = 0x4C8DDB;
constexpr unsigned Pink = 0xF29AC0;
constexpr unsigned Cream = 0xFCF7ED;
constexpr unsigned Navy = 0x292B38;
constexpr unsigned Orange = 0xF28C33;
constexpr unsigned Brown = 0xB07A4F;
constexpr unsigned Lavender = 0xC9B8E8;
constexpr unsigned Aqua = 0x5FC3D3;

// Position, rotation in degrees and scale are all local to the parent. Each call makes a new
// material, so colouring or texturing one part leaves the others alone; the renderer is returned
// for callers such as Tile that go on to change that material.
MeshRenderer* Part(Transform* parent, std::shared_ptr<Mesh> mesh, Color color, Vector3 position,
                   Vector3 degrees = Vector3(0.0f), Vector3 scale = Vector3(1.0f))
{
    GameObject* object = GameObject::Create("part", parent);
    object->transform()->localPosition(position);
    object->transform()->localEulerAngles(degrees);
    object->transform()->localScale(scale);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh(std::move(mesh));
    auto material = std::make_shared<Material>("icon");
    material->color(color);
    renderer->sharedMaterial(material);
    return renderer;
}

// The radius of 0.5 makes the ball one unit across, so the scale given to Part is directly its
// size: a scale of 0.12 draws a ball 0.12 wide.
std::shared_ptr<Mesh> Ball()
{
    return PrimitiveMesh::Sphere(0.5f, 32, 20);
}

void Apple(Transform* at)
{
    // Scaled to 0.9 high and centred at 0.46, the body spans 0.01 to 0.91. The stem's centre at
    // 0.95 puts its lower end inside the body.
    Part(at, Ball(), Hex(Red), {0, 0.46f, 0}, {}, {1.0f, 0.9f, 1.0f});
    Part(at, PrimitiveMesh::Cylinder(0.035f, 0.22f), Hex(Brown), {0.02f, 0.95f, 0}, {0, 0, -12});
    Part(at, Ball(), Hex(Green), {0.14f, 0.98f, 0}, {0, 20, -35}, {0.28f, 0.06f, 0.14f});
}

void Bread(Transform* at)
{
    Part(at, PrimitiveMesh::RoundedBox({1.3f, 0.55f, 0.7f}, 0.2f), Hex(0xD9A05B), {0, 0.3f, 0});
    Part(at, PrimitiveMesh::RoundedBox({1.2f, 0.3f, 0.66f}, 0.14f), Hex(0xB9793A), {0, 0.5f, 0});
    // Three slanted cuts at x = -0.33, 0 and 0.33. The crust's top is at 0.5 + 0.15 = 0.65, so
    // strips 0.06 thick centred at 0.66 are about half sunk into it.
    for (int i = -1; i <= 1; ++i) {
        Part(at, PrimitiveMesh::RoundedBox({0.1f, 0.06f, 0.5f}, 0.03f), Hex(0xF1D29B),
             {0.33f * static_cast<float>(i), 0.66f, 0}, {0, 30, 0});
    }
}

void Carrot(Transform* at)
{
    Part(at, PrimitiveMesh::Cone(0.22f, 1.1f), Hex(Orange), {0, 0.35f, 0}, {0, 0, 115});
    // The three leaves fan out from the same end, turned by 0, 25 and 50 degrees, with heights
    // 0.66, 0.68 and 0.70.
    for (int i = -1; i <= 1; ++i) {
        Part(at, PrimitiveMesh::Capsule(0.05f, 0.45f), Hex(Green),
             {-0.55f, 0.68f + 0.02f * static_cast<float>(i), 0},
             {0, 0, 25.0f + 25.0f * static_cast<float>(i)});
    }
}

void Soup(Transform* at)
{
    Part(at, PrimitiveMesh::Cylinder(0.55f, 0.42f, 40), Hex(Blue), {0, 0.25f, 0});
    Part(at, PrimitiveMesh::Cylinder(0.4f, 0.12f, 40), Hex(Blue), {0, 0.04f, 0});
    // The bowl is a solid cylinder from 0.04 to 0.46, so the soup is a disc reaching 0.47, just
    // above it; its smaller radius leaves a blue rim 0.05 wide.
    Part(at, PrimitiveMesh::Cylinder(0.5f, 0.04f, 40), Hex(Orange), {0, 0.45f, 0});
    for (const Vector3& bit :
         {Vector3(0.15f, 0.48f, 0.1f), Vector3(-0.2f, 0.48f, -0.05f), Vector3(0.0f, 0.48f, -0.25f)}) {
        Part(at, Ball(), Hex(Green), bit, {}, Vector3(0.12f));
    }
    Part(at, PrimitiveMesh::Capsule(0.04f, 0.8f), Hex(0xC0C4CC), {0.3f, 0.7f, -0.1f}, {0, 0, -40});
}

void Pizza(Transform* at)
{
    Part(at, PrimitiveMesh::Cylinder(0.7f, 0.1f, 48), Hex(0xE8B25A), {0, 0.05f, 0});
    Part(at, PrimitiveMesh::Cylinder(0.6f, 0.05f, 48), Hex(Yellow), {0, 0.11f, 0});
    for (int i = 0; i < 6; ++i) {
        // 1.047 rad is about 60 degrees, so six slices of topping go once round; the added 0.3
        // only turns the ring. Even ones lie at radius 0.36 and odd ones at 0.22, all well inside
        // the cheese's 0.6.
        const float angle = static_cast<float>(i) * 1.047f + 0.3f;
        const float radius = i % 2 == 0 ? 0.36f : 0.22f;
        Part(at, PrimitiveMesh::Cylinder(0.1f, 0.04f), Hex(Red),
             {radius * std::cos(angle), 0.15f, radius * std::sin(angle)});
    }
}

void Cake(Transform* at)
{
    // Each layer starts a little below the top of the one before: the lower tier ends at 0.40 and
    // its cream runs from 0.38 to 0.46, the upper tier starts at 0.45. The cream discs are 0.02
    // wider in radius, so they stand out as rims.
    Part(at, PrimitiveMesh::Cylinder(0.6f, 0.4f, 40), Hex(Pink), {0, 0.2f, 0});
    Part(at, PrimitiveMesh::Cylinder(0.62f, 0.08f, 40), Hex(Cream), {0, 0.42f, 0});
    Part(at, PrimitiveMesh::Cylinder(0.42f, 0.3f, 40), Hex(Pink), {0, 0.6f, 0});
    Part(at, PrimitiveMesh::Cylinder(0.44f, 0.07f, 40), Hex(Cream), {0, 0.76f, 0});
    Part(at, Ball(), Hex(Red), {0, 0.88f, 0}, {}, Vector3(0.2f));
}

// Base at 0 and top at 0.4; what Soap and LavenderSoap add is placed against that top.
void Bar(Transform* at, unsigned color)
{
    Part(at, PrimitiveMesh::RoundedBox({1.0f, 0.4f, 0.65f}, 0.16f), Hex(color), {0, 0.2f, 0});
}

// Uses the first `count` entries of the two tables, shifted up by `height`. Both tables have six
// entries, so a larger count is cut to six; extend them together with that limit.
void Bubbles(Transform* at, int count, float height)
{
    const Vector3 places[] = {{-0.3f, 0.0f, 0.1f},   {0.25f, 0.1f, 0.0f},  {0.0f, 0.25f, 0.2f},
                              {-0.1f, 0.45f, -0.1f}, {0.35f, 0.4f, 0.15f}, {-0.4f, 0.35f, -0.05f}};
    const float sizes[] = {0.32f, 0.26f, 0.2f, 0.24f, 0.14f, 0.16f};
    for (int i = 0; i < count && i < 6; ++i) {
        Part(at, Ball(), Hex(i % 2 == 0 ? 0xD8F0F7 : 0xB7E3F0), places[i] + Vector3(0.0f, height, 0.0f), {},
             Vector3(sizes[i]));
    }
}

void Soap(Transform* at)
{
    Bar(at, Aqua);
    // The lowest bubble is 0.32 wide and centred at 0.55, so it reaches down to 0.39 and just
    // touches the bar's top at 0.4.
    Bubbles(at, 3, 0.55f);
}

void BubbleBath(Transform* at)
{
    Part(at, PrimitiveMesh::Cylinder(0.32f, 0.7f, 32), Hex(Pink), {0, 0.35f, 0});
    Part(at, PrimitiveMesh::Cylinder(0.14f, 0.22f, 24), Hex(Cream), {0, 0.8f, 0});
    Bubbles(at, 6, 0.25f);
}

void LavenderSoap(Transform* at)
{
    Bar(at, Lavender);
    Part(at, PrimitiveMesh::Capsule(0.03f, 0.8f), Hex(Green), {0.05f, 0.48f, 0.1f}, {0, 0, 70});
    // Five blossoms step right by 0.1 and up by 0.03, from (-0.25, 0.50) to (0.15, 0.62).
    for (int i = 0; i < 5; ++i) {
        Part(at, Ball(), Hex(0x8E6CC8),
             {-0.25f + 0.1f * static_cast<float>(i), 0.5f + 0.03f * static_cast<float>(i), 0.1f}, {},
             Vector3(0.12f));
    }
}

void Coins(Transform* at, int count)
{
    // Stacks of gold coins: a bigger pack shows more and taller stacks.
    const int stacks = std::clamp(count, 1, 4);
    // One place per possible stack: the clamp above allows at most four, so raising it needs more
    // entries here.
    const Vector3 places[] = {{0.0f, 0, 0.0f}, {0.5f, 0, -0.15f}, {-0.45f, 0, -0.2f}, {0.1f, 0, -0.6f}};
    for (int s = 0; s < stacks; ++s) {
        // Every second stack is one coin lower. A count of 3 gives stacks of 5, 4 and 5 coins; a
        // count of 0 or less still gives one stack of 3.
        const int height = 2 + (s % 2 == 0 ? stacks : stacks - 1);
        for (int c = 0; c < height; ++c) {
            // Coins are 0.11 thick but 0.13 apart, which leaves a thin gap that separates them to
            // the eye. The x shift repeats 0, 0.01, 0.02 so the stack looks hand-piled.
            const float y = 0.06f + 0.13f * static_cast<float>(c);
            Part(at, PrimitiveMesh::Cylinder(0.3f, 0.11f, 40), Hex(Yellow),
                 places[s] + Vector3(0.01f * static_cast<float>(c % 3), y, 0));
            // The inner disc's top lies at y + 0.0605 against the coin's y + 0.055, so it shows as
            // a raised face, while its bottom stays just inside the coin and does not flicker
            // against it.
            Part(at, PrimitiveMesh::Cylinder(0.22f, 0.115f, 40), Hex(0xE0A92E),
                 places[s] + Vector3(0.01f * static_cast<float>(c % 3), y + 0.003f, 0));
        }
    }
}

void Note(Transform* at, unsigned color)
{
    Part(at, Ball(), Hex(color), {-0.2f, 0.22f, 0}, {0, 0, 25}, {0.5f, 0.36f, 0.36f});
    Part(at, PrimitiveMesh::RoundedBox({0.1f, 1.0f, 0.1f}, 0.04f), Hex(color), {0.02f, 0.7f, 0});
    Part(at, PrimitiveMesh::RoundedBox({0.36f, 0.1f, 0.1f}, 0.04f), Hex(color), {0.17f, 1.12f, 0},
         {0, 0, -35});
    Part(at, PrimitiveMesh::RoundedBox({0.3f, 0.1f, 0.1f}, 0.04f), Hex(color), {0.16f, 0.95f, 0},
         {0, 0, -35});
}

// The pet's needs, as its bubble shows them.
void Heart(Transform* at)
{
    // The two lobes are balls 0.6 across, set 0.22 to either side of the middle.
    for (float side : {-1.0f, 1.0f}) {
        Part(at, Ball(), Hex(Red), {0.22f * side, 0.68f, 0}, {}, Vector3(0.6f, 0.6f, 0.42f));
    }
    // Turned by 45 degrees, the square's half diagonal is about 0.42, so its lower corner comes to
    // about 0.02 and forms the heart's point.
    Part(at, PrimitiveMesh::RoundedBox({0.6f, 0.6f, 0.42f}, 0.05f), Hex(Red), {0, 0.44f, 0}, {0, 0, 45});
}

void BeachBall(Transform* at)
{
    // The ball's radius is 0.475 and the bands' is 0.48, so the bands stand out by 0.005 and cover
    // the ball where they cross it. The rotations lay the three bands round three perpendicular
    // axes.
    Part(at, Ball(), Hex(Cream), {0, 0.5f, 0}, {}, Vector3(0.95f));
    Part(at, PrimitiveMesh::Cylinder(0.48f, 0.2f, 40), Hex(Red), {0, 0.5f, 0});
    Part(at, PrimitiveMesh::Cylinder(0.48f, 0.2f, 40), Hex(Blue), {0, 0.5f, 0}, {90, 0, 0});
    Part(at, PrimitiveMesh::Cylinder(0.48f, 0.2f, 40), Hex(Yellow), {0, 0.5f, 0}, {0, 0, 90});
}

// A flat outline given a thickness: front and back faces from the given triangles (indices into
// outline), and a flat-shaded side for every edge.
std::shared_ptr<Mesh> Extrude(const std::vector<Vector2>& outline,
                              const std::vector<std::uint32_t>& triangles, float depth)
{
    // The shoelace sum: its sign tells which way the outline runs. The unit square (0,0), (1,0),
    // (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2, positive and so counter-clockwise.
    float twiceArea = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[(i + 1) % outline.size()];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    const float outward = twiceArea > 0.0f ? 1.0f : -1.0f; // counter-clockwise outlines face out to the right
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const float side : {1.0f, -1.0f}) {
        // Each face gets its own copy of the outline points, because front and back need opposite
        // normals; `first` shifts the given indices to that copy.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Vector2 point : outline) {
            vertices.push_back({{point.x, point.y, side * depth * 0.5f}, {0, 0, side}, point});
        }
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            // The front must wind counter-clockwise seen from +z and the back the other way.
            // Swapping the last two corners does this, provided the given triangles wind the same
            // way as the outline.
            const bool flip = (side > 0.0f) != (outward > 0.0f);
            indices.push_back(first + triangles[i]);
            indices.push_back(first + triangles[flip ? i + 2 : i + 1]);
            indices.push_back(first + triangles[flip ? i + 1 : i + 2]);
        }
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[(i + 1) % outline.size()];
        // Neighbouring outline points must differ, since an edge of length zero has no direction
        // to normalize.
        const Vector2 along = glm::normalize(b - a);
        // Turns the edge direction a quarter to the right. On the unit square the edge from (0,0)
        // to (1,0) gives (0,-1), which points out of the bottom; for a clockwise outline the
        // factor reverses it.
        const Vector3 normal = Vector3(along.y, -along.x, 0.0f) * outward;
        const auto first = static_cast<std::uint32_t>(vertices.size());
        // Four new vertices per edge, in the order a front, a back, b front, b back. Sharing them
        // with the neighbouring edge would blend the normals and lose the flat shading.
        for (const Vector2 point : {a, b}) {
            for (const float side : {1.0f, -1.0f}) {
                vertices.push_back({{point.x, point.y, side * depth * 0.5f}, normal, point});
            }
        }
        for (const std::uint32_t corner : {0u, 2u, 1u, 1u, 2u, 3u}) {
            indices.push_back(first + corner);
        }
    }
    return Mesh::Create("extruded", std::move(vertices), std::move(indices));
}

void Bolt(Transform* at)
{
    // The usual zigzag: a slanted upper blade, a step out to the right, and a lower blade narrowing to
    // a point, cut from one outline so it reads as a single bolt at any size.
    const std::vector<Vector2> outline = {{-0.02f, 1.0f},   {0.34f, 1.0f},   {0.12f, 0.6f},  {0.34f, 0.6f},
                                          {-0.24f, -0.06f}, {-0.02f, 0.42f}, {-0.24f, 0.42f}};
    // Five triangles fill the seven-point outline. Outline and triangles both run clockwise, which
    // Extrude detects from the negative area, so a changed point order must be changed in both.
    const std::vector<std::uint32_t> triangles = {0, 1, 2, 0, 2, 6, 6, 2, 3, 6, 3, 5, 5, 3, 4};
    Part(at, Extrude(outline, triangles, 0.16f), Hex(Yellow), {0.0f, 0.0f, 0});
}

// A standing tile is raised by half its height of 1, a lying one is turned onto its back and
// raised by half its thickness of 0.14, so both rest on y = 0.
void Tile(Transform* at, const std::string& texture, bool standing)
{
    MeshRenderer* tile = Part(at, PrimitiveMesh::RoundedBox({1.0f, 1.0f, 0.14f}, 0.06f), Hex(0xFFFFFF),
                              standing ? Vector3(0, 0.5f, 0) : Vector3(0, 0.07f, 0),
                              standing ? Vector3(0.0f) : Vector3(90, 0, 0));
    // A texture that fails to load is only a warning: the tile stays plain white and Build still
    // succeeds.
    if (auto loaded = Texture::Load(texture)) {
        tile->sharedMaterial()->mainTexture(loaded.value());
    } else {
        Log::Warning("IconShapes: no texture \"{}\": {}", texture, loaded.error());
    }
}

} // namespace

GameObject* IconShapes::Build(const std::string& shape, const std::string& texture, int count,
                              Transform* parent)
{
    // Built once, on the first call. Entries take only the transform, so the note colours are
    // fixed by lambdas, and shapes that need `count` or `texture` are handled below before the
    // lookup.
    static const std::map<std::string, std::function<void(Transform*)>> builders = {
        {"apple", Apple},
        {"bread", Bread},
        {"carrot", Carrot},
        {"soup", Soup},
        {"pizza", Pizza},
        {"cake", Cake},
        {"soap", Soap},
        {"bubbles", BubbleBath},
        {"lavender", LavenderSoap},
        {"note_orange", [](Transform* t) { Note(t, Orange); }},
        {"note_blue", [](Transform* t) { Note(t, Blue); }},
        {"note_green", [](Transform* t) { Note(t, Green); }},
        {"note_pink", [](Transform* t) { Note(t, Pink); }},
        {"note_navy", [](Transform* t) { Note(t, Navy); }},
        {"heart", Heart},
        {"beach_ball", BeachBall},
        {"bolt", Bolt},
    };
    GameObject* root = GameObject::Create(shape, parent);
    if (shape == "coins") {
        Coins(root->transform(), count);
    } else if (shape == "floor" || shape == "wall") {
        Tile(root->transform(), texture, shape == "wall");
    } else if (auto found = builders.find(shape); found != builders.end()) {
        found->second(root->transform());
    } else {
        Log::Error("IconShapes: no shape \"{}\"", shape);
        // The root exists before the name is checked, so an unknown shape has to remove it again
        // or an empty object would stay in the scene.
        GameObject::Destroy(root);
        return nullptr;
    }
    return root;
}
