// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

#include <cstdint>

namespace engine {

// The depth of the scene as the directional light sees it, over a square around a focus point; lit
// shaders compare against it to darken what lies behind a caster. Owned by GLRenderer.
class ShadowMap {
public:
    explicit ShadowMap(int size = 1024) : resolution(size) {}
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Binds the map as the target and clears it; radius is half the side of the square covered.
    // Returns false when the framebuffer cannot be made (no shadows are drawn then).
    bool Begin(Vector3 focus, Vector3 lightForward, float radius);
    const Matrix4& viewProjection() const { return lightViewProjection; }
    // The world size of one texel, and how much the stored depth changes per world unit along the
    // light: lit shaders scale their bias by these so it holds at any radius.
    float texelSize() const { return texelWorldSize; }
    float depthPerUnit() const { return depthPerWorldUnit; }
    void BindTexture(int unit) const;

private:
    bool Create();

    int resolution;
    unsigned int framebuffer = 0;
    unsigned int depthTexture = 0;
    std::uint64_t generation = 0;
    bool failed = false;
    Matrix4 lightViewProjection{1.0f};
    float texelWorldSize = 0.0f;
    float depthPerWorldUnit = 0.0f;
};

} // namespace engine
