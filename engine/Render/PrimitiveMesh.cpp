// SPDX-License-Identifier: MIT
#include "engine/Render/PrimitiveMesh.h"

#include "engine/Render/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

struct Builder {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::uint32_t Add(Vector3 position, Vector3 normal, Vector2 uv)
    {
        vertices.push_back({position, normal, uv});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) // counter-clockwise
    {
        indices.insert(indices.end(), {a, b, c, a, c, d});
    }
    std::shared_ptr<Mesh> Build(const char* name)
    {
        return Mesh::Create(name, std::move(vertices), std::move(indices));
    }
};

// One point of a profile revolved about y: its distance from the axis, its height, its normal in the
// (out, up) plane and its v texture coordinate.
struct ProfilePoint {
    float radius;
    float y;
    Vector2 normal;
    float v;
};

// Revolves a strip of profile points. The outward side is the one to the right of the direction of
// travel when seen from outside (so bottom to top on a side, centre to rim on a bottom cap).
void Lathe(Builder& builder, const std::vector<ProfilePoint>& profile, int segments)
{
    segments = std::max(3, segments);
    const auto first = static_cast<std::uint32_t>(builder.vertices.size());
    const auto columns = static_cast<std::uint32_t>(segments + 1);
    for (const ProfilePoint& point : profile) {
        for (int j = 0; j <= segments; ++j) {
            const float theta = 2.0f * Pi * static_cast<float>(j) / static_cast<float>(segments);
            const Vector3 out{std::cos(theta), 0.0f, -std::sin(theta)};
            builder.Add(out * point.radius + Vector3(0, point.y, 0),
                        glm::normalize(out * point.normal.x + Vector3(0, point.normal.y, 0)),
                        {static_cast<float>(j) / static_cast<float>(segments), point.v});
        }
    }
    for (std::uint32_t i = 0; i + 1 < profile.size(); ++i) {
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) {
            const std::uint32_t a = first + i * columns + j;
            const std::uint32_t b = a + 1;
            builder.Quad(a, b, b + columns, a + columns);
        }
    }
}

void Cap(Builder& builder, float radius, float y, bool top, int segments)
{
    const Vector2 normal{0.0f, top ? 1.0f : -1.0f};
    const ProfilePoint centre{0.0f, y, normal, 0.5f};
    const ProfilePoint rim{radius, y, normal, top ? 1.0f : 0.0f};
    Lathe(builder, top ? std::vector<ProfilePoint>{rim, centre} : std::vector<ProfilePoint>{centre, rim},
          segments);
}

// A quarter circle of the profile from angle `from` to `to` (radians, 0 at the equator, up positive)
// centred at height centreY.
void Arc(std::vector<ProfilePoint>& profile, float radius, float centreY, float from, float to, int steps,
         float v0, float v1)
{
    for (int k = 0; k <= steps; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(steps);
        const float angle = from + (to - from) * t;
        const Vector2 normal{std::cos(angle), std::sin(angle)};
        profile.push_back({radius * normal.x, centreY + radius * normal.y, normal, v0 + (v1 - v0) * t});
    }
}

// One face of a box divided along its two axes at the given fractions (-1..1). The mapping moves each
// grid point to its place on the surface.
template <typename Place>
void Face(Builder& builder, Vector3 normal, Vector3 u, Vector3 v, const std::vector<float>& samples,
          Place place)
{
    const auto first = static_cast<std::uint32_t>(builder.vertices.size());
    const auto count = static_cast<std::uint32_t>(samples.size());
    for (float t : samples) {
        for (float s : samples) {
            const Vector3 onCube = normal + u * s + v * t;
            Vector3 position;
            Vector3 surfaceNormal;
            place(onCube, normal, position, surfaceNormal);
            builder.Add(position, surfaceNormal, {(s + 1.0f) * 0.5f, (t + 1.0f) * 0.5f});
        }
    }
    for (std::uint32_t row = 0; row + 1 < count; ++row) {
        for (std::uint32_t column = 0; column + 1 < count; ++column) {
            const std::uint32_t a = first + row * count + column;
            builder.Quad(a, a + 1, a + 1 + count, a + count);
        }
    }
}

// The six faces with (u, v) chosen so that u x v is the outward normal.
constexpr std::array<std::array<Vector3, 3>, 6> Faces{{
    {Vector3(1, 0, 0), Vector3(0, 0, -1), Vector3(0, 1, 0)},
    {Vector3(-1, 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0)},
    {Vector3(0, 1, 0), Vector3(1, 0, 0), Vector3(0, 0, -1)},
    {Vector3(0, -1, 0), Vector3(1, 0, 0), Vector3(0, 0, 1)},
    {Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(0, 1, 0)},
    {Vector3(0, 0, -1), Vector3(-1, 0, 0), Vector3(0, 1, 0)},
}};

} // namespace

std::shared_ptr<Mesh> PrimitiveMesh::Get(PrimitiveType type)
{
    static std::array<std::shared_ptr<Mesh>, 7> shared;
    auto& mesh = shared[static_cast<std::size_t>(type)];
    if (mesh) {
        return mesh;
    }
    switch (type) {
    case PrimitiveType::Box:
        mesh = Box(Vector3(1.0f));
        break;
    case PrimitiveType::Sphere:
        mesh = Sphere(0.5f);
        break;
    case PrimitiveType::Capsule:
        mesh = Capsule(0.5f, 2.0f);
        break;
    case PrimitiveType::Cylinder:
        mesh = Cylinder(0.5f, 2.0f);
        break;
    case PrimitiveType::Cone:
        mesh = Cone(0.5f, 1.0f);
        break;
    case PrimitiveType::Plane:
        mesh = Plane(Vector2(1.0f));
        break;
    case PrimitiveType::RoundedBox:
        mesh = RoundedBox(Vector3(1.0f), 0.2f);
        break;
    }
    return mesh;
}

std::shared_ptr<Mesh> PrimitiveMesh::Box(Vector3 size)
{
    Builder builder;
    const Vector3 half = glm::abs(size) * 0.5f;
    for (const auto& [normal, u, v] : Faces) {
        Face(builder, normal, u, v, {-1.0f, 1.0f},
             [&](Vector3 onCube, Vector3 faceNormal, Vector3& position, Vector3& n) {
                 position = onCube * half;
                 n = faceNormal;
             });
    }
    return builder.Build("Box");
}

std::shared_ptr<Mesh> PrimitiveMesh::Sphere(float radius, int segments, int rings)
{
    Builder builder;
    std::vector<ProfilePoint> profile;
    Arc(profile, radius, 0.0f, -Pi / 2.0f, Pi / 2.0f, std::max(2, rings), 0.0f, 1.0f);
    Lathe(builder, profile, segments);
    return builder.Build("Sphere");
}

std::shared_ptr<Mesh> PrimitiveMesh::Capsule(float radius, float height, int segments, int rings)
{
    Builder builder;
    const float straight = std::max(0.0f, height - 2.0f * radius) * 0.5f;
    const float total = 2.0f * (radius + straight);
    const float vLow = total > 0.0f ? radius / total : 0.5f;
    std::vector<ProfilePoint> profile;
    Arc(profile, radius, -straight, -Pi / 2.0f, 0.0f, std::max(1, rings), 0.0f, vLow);
    Arc(profile, radius, straight, 0.0f, Pi / 2.0f, std::max(1, rings), 1.0f - vLow, 1.0f);
    Lathe(builder, profile, segments);
    return builder.Build("Capsule");
}

std::shared_ptr<Mesh> PrimitiveMesh::Cylinder(float radius, float height, int segments)
{
    Builder builder;
    const float half = height * 0.5f;
    Lathe(builder, {{radius, -half, {1, 0}, 0.0f}, {radius, half, {1, 0}, 1.0f}}, segments);
    Cap(builder, radius, -half, false, segments);
    Cap(builder, radius, half, true, segments);
    return builder.Build("Cylinder");
}

std::shared_ptr<Mesh> PrimitiveMesh::Cone(float radius, float height, int segments)
{
    Builder builder;
    const float half = height * 0.5f;
    const Vector2 slope = glm::normalize(Vector2(height, radius));
    // The apex is a ring of zero radius so each segment keeps its own normal there.
    Lathe(builder, {{radius, -half, slope, 0.0f}, {0.0f, half, slope, 1.0f}}, segments);
    Cap(builder, radius, -half, false, segments);
    return builder.Build("Cone");
}

std::shared_ptr<Mesh> PrimitiveMesh::Plane(Vector2 size, int subdivisions)
{
    Builder builder;
    const int cells = std::max(1, subdivisions);
    std::vector<float> samples;
    for (int i = 0; i <= cells; ++i) {
        samples.push_back(-1.0f + 2.0f * static_cast<float>(i) / static_cast<float>(cells));
    }
    const Vector2 half = glm::abs(size) * 0.5f;
    Face(builder, Vector3(0, 1, 0), Vector3(1, 0, 0), Vector3(0, 0, -1), samples,
         [&](Vector3 onCube, Vector3 faceNormal, Vector3& position, Vector3& n) {
             position = {onCube.x * half.x, 0.0f, onCube.z * half.y};
             n = faceNormal;
         });
    return builder.Build("Plane");
}

std::shared_ptr<Mesh> PrimitiveMesh::RoundedBox(Vector3 size, float radius, int steps)
{
    Builder builder;
    const Vector3 half = glm::abs(size) * 0.5f;
    const float r = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    const Vector3 inner = half - Vector3(r);
    const int count = std::max(1, steps);
    // Grid lines bunched into the rounded band at both ends of each face, so the curve has its steps.
    const float smallest = std::min({half.x, half.y, half.z});
    const float band = smallest > 0.0f ? std::min(1.0f, r / smallest) : 0.0f;
    std::vector<float> samples;
    for (int k = 0; k <= count; ++k) {
        samples.push_back(-1.0f + band * static_cast<float>(k) / static_cast<float>(count));
    }
    for (int k = count; k >= 0; --k) {
        samples.push_back(1.0f - band * static_cast<float>(k) / static_cast<float>(count));
    }
    for (const auto& [normal, u, v] : Faces) {
        Face(builder, normal, u, v, samples,
             [&](Vector3 onCube, Vector3 faceNormal, Vector3& position, Vector3& n) {
                 // A point of the box surface moves onto the inner box grown by the radius.
                 const Vector3 scaled = onCube * half;
                 const Vector3 q = glm::clamp(scaled, -inner, inner);
                 const Vector3 offset = scaled - q;
                 const float length = glm::length(offset);
                 n = length > 1e-6f ? offset / length : faceNormal;
                 position = q + n * r;
             });
    }
    return builder.Build("RoundedBox");
}

} // namespace engine
