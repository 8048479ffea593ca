// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Render/QuadBatch.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/ShadowMap.h"
#include "engine/Render/TextRasterizer.h"
#include "engine/UI/TextMeasure.h"

#include <memory>
#include <vector>

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class UIPainter;

// The OpenGL 3.3 core renderer. Draws into the current context's default framebuffer, sized as the
// Screen (else the current viewport). Per camera: the shadow map of the first directional light, opaque
// meshes, transparent meshes far to near, particles, then world-space UI; screen-space UI last, over
// every camera. Owned by whoever runs the game (one per context).
class GLRenderer : public Renderer {
public:
    GLRenderer();
    ~GLRenderer() override;

    void Render() override;
    Result<Bitmap> ReadPixels() const override;

    Color ambientLight() const { return ambient; }
    void ambientLight(Color value) { ambient = value; }
    bool shadows() const { return shadowsOn; }
    void shadows(bool value) { shadowsOn = value; }
    // Half the side of the square the shadows cover with a perspective camera, world units; an
    // orthographic camera's shadows cover its view.
    float shadowDistance() const { return shadowRadius; }
    void shadowDistance(float value) { shadowRadius = value; }

    TextRasterizer& text() { return textCache; }
    // Quads (UI faces, text, particles) drawn since this renderer was made.
    std::size_t drawnQuads() const { return quads.drawnQuads(); }

private:
    struct Lighting;

    void DrawCamera(const Camera& camera, const std::vector<MeshRenderer*>& meshes,
                    const std::vector<Light*>& lights);
    void DrawShadowMap(const Camera& camera, const Light& sun, const std::vector<MeshRenderer*>& meshes);
    void DrawMesh(MeshRenderer& renderer, const Matrix4& viewProjection, const Lighting& lighting,
                  bool transparent);
    void DrawParticles(const Camera& camera, const Matrix4& viewProjection);

    Color ambient{0.4f, 0.4f, 0.45f, 1.0f};
    bool shadowsOn = true;
    float shadowRadius = 20.0f;
    int width = 0;
    int height = 0;
    void* lastContext = nullptr;
    ShadowMap shadowMap;
    QuadBatch quads;
    TextRasterizer textCache;
    std::unique_ptr<UIPainter> ui;
    Subscription quitHook;
    TextMeasure::Function previousMeasure;
};

} // namespace engine
