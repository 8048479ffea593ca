// SPDX-License-Identifier: MIT
#include "engine/Render/GLRenderer.h"

#include "engine/App/Application.h"
#include "engine/Platform/Screen.h"
#include "engine/Render/BuiltinShaders.h"
#include "engine/Render/Camera.h"
#include "engine/Render/FontTextMeasure.h"
#include "engine/Render/GLContextGeneration.h"
#include "engine/Render/Light.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/ParticleEmitter.h"
#include "engine/Render/ProceduralTexture.h"
#include "engine/Render/RenderRegistry.h"
#include "engine/Render/Shader.h"
#include "engine/Render/SkinnedMeshRenderer.h"
#include "engine/Render/Texture.h"
#include "engine/Render/UIPainter.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/TextMeasure.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Draws a frame from the live cameras, meshes, lights and emitters. Render settles the context and
// size, runs DrawCamera in depth order and paints the screen-space UI last. DrawCamera gathers the
// lights, fills the shadow map if the sun casts shadows, then draws opaque meshes, transparent
// meshes, particles and world-space UI. The stages hand GL state such as the depth mask, blending
// and culling on to one another, so their order matters. The width and height stored by Render
// serve the other methods, ReadPixels included.
constexpr int ShadowUnit = 7;

Vector3 Rgb(Color color, float intensity = 1.0f)
{
    return Vector3(color.r, color.g, color.b) * intensity;
}

// The joint matrices of a skinned renderer whose mesh carries weights, or none: then it draws rigid.
const std::vector<Matrix4>* SkinOf(MeshRenderer& renderer)
{
    auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer);
    // The caller must have checked that the renderer has a mesh. With the limit at 64, a skeleton
    // of 64 bones is skinned and one of 65 draws rigid.
    if (skinned == nullptr || !renderer.mesh()->skinned() || skinned->bones().empty() ||
        skinned->bones().size() > static_cast<std::size_t>(BuiltinShaders::MaximumJoints)) {
        return nullptr;
    }
    // Points at matrices the renderer keeps, so nothing is copied; the pointer is meant for the
    // current draw only.
    return &skinned->JointMatrices();
}

void SetSkin(const Shader& shader, const std::vector<Matrix4>* joints)
{
    // Uniforms keep their values in the program between draws, so the flag is cleared for rigid
    // meshes too; otherwise one drawn after a skinned mesh would still be bent by its joints.
    shader.Set("uSkinned", joints != nullptr ? 1 : 0);
    if (joints != nullptr) {
        shader.Set("uJoints", *joints);
    }
}

} // namespace

// What DrawCamera works out once per camera and DrawMesh reads for each mesh. The defaults
// describe a scene without a sun: a black sunColor adds nothing, whatever the direction.
struct GLRenderer::Lighting {
    Vector3 ambient{0.0f};
    Vector3 sunDirection{0, 1, 0}; // towards the light
    Vector3 sunColor{0.0f};
    bool shadowed = false;
    Matrix4 shadowMatrix{1.0f};
    std::vector<Light*> lamps;
};

GLRenderer::GLRenderer() : ui(std::make_unique<UIPainter>(textCache, quads))
{
    // The window's context ends with the application; what is freed after quitting (the scenes, the
    // shared primitives and shaders) must not reach for its GL names.
    quitHook = Application::AddQuitHook([] { GLContextGeneration::Advance(); });
    // Layout measures text as this renderer draws it: canvas units measured at one pixel per unit.
    previousMeasure = TextMeasure::SetFunction(FontTextMeasure::Function());
}

GLRenderer::~GLRenderer()
{
    // Puts back the measure that was in place before the constructor, so layout no longer depends
    // on this renderer.
    TextMeasure::SetFunction(std::move(previousMeasure));
}

void GLRenderer::Render()
{
    ++frames;
    // A context this renderer has not drawn with before holds none of the GL objects kept so far.
    if (void* context = SDL_GL_GetCurrentContext(); context != lastContext) {
        // The first context is only recorded. A later change advances the generation, which tells
        // kept textures, meshes and shaders to upload again instead of using names from the old
        // context.
        if (lastContext != nullptr) {
            GLContextGeneration::Advance();
        }
        lastContext = context;
    }
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // The viewport is the drawable the window set up for this frame; cameras map to the Screen, so
    // the two are kept one.
    if (viewport[2] > 0 && viewport[3] > 0 &&
        (Screen::width() != viewport[2] || Screen::height() != viewport[3])) {
        Screen::SetSize(viewport[2], viewport[3]);
    }
    width = Screen::width();
    height = Screen::height();
    // Without an area there is nothing to draw, and ReadPixels reports failure from the same two
    // fields.
    if (width <= 0 || height <= 0) {
        return;
    }

    auto cameras = RenderRegistry<Camera>::Live();
    // A stable sort keeps cameras of equal depth in the order they became live, so their overlap
    // does not flicker between frames.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    const auto meshes = RenderRegistry<MeshRenderer>::Live();
    const auto lights = RenderRegistry<Light>::Live();

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(Screen::origin().x, Screen::origin().y, width, height);
    ui->Prepare();
    // A menu over the whole screen hides the world: its views would only be painted over.
    if (!ui->ScreenCovered(width, height)) {
        for (Camera* camera : cameras) {
            DrawCamera(*camera, meshes, lights);
        }
    }

    // Set here and not left to DrawCamera, which does not run when the UI covers the screen or no
    // camera is live. Without the depth test the UI lands on top in the order it is drawn.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    ui->DrawScreenSpace(width, height);
    glDisable(GL_BLEND);
    textCache.EndFrame();
}

void GLRenderer::DrawCamera(const Camera& camera, const std::vector<MeshRenderer*>& meshes,
                            const std::vector<Light*>& lights)
{
    Lighting lighting;
    lighting.ambient = Rgb(ambient);
    const Light* sun = nullptr;
    for (Light* light : lights) {
        if (light->type() == LightType::Directional) {
            // The first live directional light is the sun, and further ones are ignored. Lights of
            // other types become lamps.
            if (sun == nullptr) {
                sun = light;
            }
        } else {
            lighting.lamps.push_back(light);
        }
    }
    if (sun != nullptr) {
        // The light's forward is the way its rays travel, while the shader wants the way back to
        // it: a sun shining along (0, -1, 0) gives (0, 1, 0).
        lighting.sunDirection = -sun->transform()->forward();
        lighting.sunColor = Rgb(sun->color(), sun->intensity());
        if (shadowsOn && sun->shadows()) {
            // Runs before the matrix is read and before this camera's framebuffer and viewport are
            // set below, since it renders into a target of its own.
            DrawShadowMap(camera, *sun, meshes);
            lighting.shadowed = true;
            lighting.shadowMatrix = shadowMap.viewProjection();
        }
    }

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(Screen::origin().x, Screen::origin().y, width, height);
    // glClear obeys the depth mask, so with writes off the old depth would survive the clear and
    // hide new meshes.
    glDepthMask(GL_TRUE);
    if (camera.clearFlags() == CameraClear::SolidColor) {
        const Color c = camera.backgroundColor();
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Keeps the colours of the cameras drawn before, so this view is laid over theirs.
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    const Matrix4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW); // the view is left-handed, so outward counter-clockwise faces show clockwise
    glDisable(GL_BLEND);
    for (MeshRenderer* renderer : meshes) {
        DrawMesh(*renderer, viewProjection, lighting, false);
    }

    // Transparent meshes far to near, without writing depth, so each blends over what lies behind it.
    const Matrix4 view = camera.worldToCameraMatrix();
    // Takes in the opaque meshes as well; DrawMesh skips their parts in this pass. A mesh that
    // mixes both kinds of material therefore has its parts drawn in the right pass.
    std::vector<std::pair<float, MeshRenderer*>> blended;
    for (MeshRenderer* renderer : meshes) {
        blended.emplace_back((view * Vector4(renderer->transform()->position(), 1.0f)).z, renderer);
    }
    // Ordered by the distance of the object's position along the view axis: 12 draws before 4. The
    // order is per renderer, so parts and triangles inside a mesh are not sorted.
    std::stable_sort(blended.begin(), blended.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const auto& [depth, renderer] : blended) {
        DrawMesh(*renderer, viewProjection, lighting, true);
    }
    // Particle and UI quads show from both sides. The depth test stays on, so opaque meshes in
    // front still hide them.
    glDisable(GL_CULL_FACE);
    DrawParticles(camera, viewProjection);
    ui->DrawWorldSpace(camera, viewProjection);
    // Writing is switched back on for whatever draws or clears depth next.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GLRenderer::DrawShadowMap(const Camera& camera, const Light& sun,
                               const std::vector<MeshRenderer*>& meshes)
{
    // The shadows cover what the camera looks at: around where its view axis meets the ground.
    const Vector3 eye = camera.transform()->position();
    const Vector3 forward = camera.transform()->forward();
    Vector3 focus = eye + forward * 10.0f;
    // Ground means y = 0. An eye at height 6 with forward.y of -0.5 meets it after 6 / 0.5 = 12
    // units. A view that is nearly level or looks up would meet it very far off or not at all, so
    // it keeps the point 10 units ahead; the far plane caps the rest.
    if (forward.y < -0.05f && eye.y > 0.0f) {
        focus = eye + forward * std::min(eye.y / -forward.y, camera.farClipPlane());
    }
    // An orthographic view frames its scene across its narrower side (the house's room spans a portrait
    // screen's width), so the map covers that and no more: the empty sky above and below the room
    // would otherwise take half its texels and leave the shadows blocky.
    const float radius = camera.orthographic()
                             ? camera.orthographicSize() * std::min(1.0f, camera.aspect()) * 1.3f
                             : shadowRadius;
    // In an orthographic view of size 5 and aspect 0.5 the radius is 5 * 0.5 * 1.3 = 3.25, the 1.3
    // leaving a margin around the view.
    if (!shadowMap.Begin(focus, sun.transform()->forward(), radius)) {
        return;
    }
    auto depth = Shader::Find("Hidden/ShadowDepth");
    if (depth->Use()) {
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        // Both sides of a surface cast, so thin or open meshes block light whichever way they
        // face.
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depth slightly away from the light, more on steep faces, which helps
        // keep surfaces from shadowing themselves.
        glPolygonOffset(1.0f, 1.0f);
        depth->Set("uViewProjection", shadowMap.viewProjection());
        for (MeshRenderer* renderer : meshes) {
            if (!renderer->castShadows() || !renderer->mesh()) {
                continue;
            }
            depth->Set("uModel", renderer->transform()->localToWorldMatrix());
            SetSkin(*depth, SkinOf(*renderer));
            // Submeshes and materials pair up by index. With 3 submeshes and 2 materials the third
            // is not drawn, here or in DrawMesh.
            const std::size_t parts =
                std::min(renderer->mesh()->submeshes().size(), renderer->sharedMaterials().size());
            for (std::size_t i = 0; i < parts; ++i) {
                const auto& material = renderer->sharedMaterials()[i];
                // Parts with any other blend mode, or with no material, cast no shadow.
                if (material && material->blendMode() == BlendMode::Opaque) {
                    renderer->mesh()->Draw(i);
                }
            }
        }
        // The offset is global GL state and would otherwise shift the visible meshes drawn next.
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(Screen::origin().x, Screen::origin().y, width, height);
}

void GLRenderer::DrawMesh(MeshRenderer& renderer, const Matrix4& viewProjection, const Lighting& lighting,
                          bool transparent)
{
    const auto& mesh = renderer.mesh();
    if (!mesh) {
        return;
    }
    const Matrix4 model = renderer.transform()->localToWorldMatrix();
    const Vector3 centre = renderer.transform()->position();
    // The inverse transpose keeps normals at right angles to a surface under uneven scale: with x
    // scaled by 2, the normal (1, 1, 0) becomes (0.5, 1, 0), which the fragment shader normalises.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));

    // The lamps that reach this mesh, nearest first, as many as the shader takes.
    std::vector<std::pair<float, const Light*>> reaching;
    for (const Light* lamp : lighting.lamps) {
        const float distance = glm::distance(lamp->transform()->position(), centre);
        // Distance to the edge of the lamp's range, negative inside it. A lamp 12 away with range
        // 10 scores 2 and goes before one 4 away with range 1, which scores 3. Lamps that fall
        // short are not dropped, as the mesh may extend beyond its position; their falloff in the
        // shader is zero where they do not reach.
        reaching.emplace_back(distance - lamp->range(), lamp);
    }
    std::sort(reaching.begin(), reaching.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vector3> lampPositions;
    std::vector<Vector3> lampColors;
    std::vector<float> lampRanges;
    for (const auto& [slack, lamp] : reaching) {
        // The shader's arrays hold no more than this, and uPointCount is taken from the same list.
        if (static_cast<int>(lampPositions.size()) == BuiltinShaders::MaximumPointLights) {
            break;
        }
        lampPositions.push_back(lamp->transform()->position());
        lampColors.push_back(Rgb(lamp->color(), lamp->intensity()));
        lampRanges.push_back(lamp->range());
    }

    const std::size_t parts = std::min(mesh->submeshes().size(), renderer.sharedMaterials().size());
    const std::vector<Matrix4>* joints = nullptr;
    // The joints are fetched for the first part that draws and shared by the rest. As each mesh is
    // offered to both passes, a pass that skips all its parts does not ask for them.
    bool jointsWorkedOut = false;
    for (std::size_t i = 0; i < parts; ++i) {
        const auto& material = renderer.sharedMaterials()[i];
        // Comparing with the pass puts a part in exactly one of the two, so nothing is drawn
        // twice.
        if (!material || !material->shader() ||
            (material->blendMode() == BlendMode::Transparent) != transparent) {
            continue;
        }
        if (!jointsWorkedOut) {
            joints = SkinOf(renderer);
            jointsWorkedOut = true;
        }
        const Shader& shader = *material->shader();
        // Uniforms belong to the program in use, so this comes before the values are set.
        if (!shader.Use()) {
            continue;
        }
        shader.Set("uModel", model);
        shader.Set("uViewProjection", viewProjection);
        shader.Set("uNormalMatrix", normalMatrix);
        shader.Set("uAmbient", lighting.ambient);
        shader.Set("uLightDirection", lighting.sunDirection);
        shader.Set("uLightColor", lighting.sunColor);
        shader.Set("uPointCount", static_cast<int>(lampPositions.size()));
        shader.Set("uPointPosition", lampPositions);
        shader.Set("uPointColor", lampColors);
        shader.Set("uPointRange", lampRanges);
        shader.Set("uShadowMatrix", lighting.shadowMatrix);
        shader.Set("uShadowTexel", shadowMap.texelSize());
        shader.Set("uShadowDepthPerUnit", shadowMap.depthPerUnit());
        shader.Set("uShadows", lighting.shadowed ? 1 : 0);
        shader.Set("uMaskUv2", mesh->hasSecondUv() ? 1 : 0);
        SetSkin(shader, joints);
        material->Apply();
        // Bound after Apply, so a texture the material binds cannot end up in place of the shadow
        // map on this unit.
        if (lighting.shadowed) {
            shadowMap.BindTexture(ShadowUnit);
        } else {
            ProceduralTexture::White()->Bind(ShadowUnit); // a sampler must never read an unbound unit
        }
        shader.Set("uShadowMap", ShadowUnit);
        mesh->Draw(i);
    }
}

void GLRenderer::DrawParticles(const Camera& camera, const Matrix4& viewProjection)
{
    // Spanning the quads with the camera's own right and up turns them flat to its view, whatever
    // way it is rolled.
    const Vector3 right = camera.transform()->right();
    const Vector3 up = camera.transform()->up();
    for (ParticleEmitter* emitter : RenderRegistry<ParticleEmitter>::Live()) {
        const auto& texture = emitter->texture();
        static const std::shared_ptr<Texture> disc = ProceduralTexture::Disc("particle", Color::White(), 32);
        for (const ParticleEmitter::Particle& particle : emitter->particles()) {
            const float half = emitter->startSize() * 0.5f;
            const Vector3 r = right * half;
            const Vector3 u = up * half;
            // Corners run from bottom left through bottom right and top right to top left, and the
            // texture coordinates follow the same order. With half = 0.5, the first corner lies
            // half a unit left of and below the particle.
            quads.Add(texture ? texture : disc,
                      {particle.position - r - u, particle.position + r - u, particle.position + r + u,
                       particle.position - r + u},
                      {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)},
                      emitter->ColorOf(particle));
        }
    }
    // Sent once after the loop, while the blending, depth and culling state set by DrawCamera
    // still holds.
    quads.Flush(viewProjection);
}

// Reads the default framebuffer at the size of the last Render, so call it after drawing and
// before the buffers are swapped, when the back buffer's contents become undefined.
Result<Bitmap> GLRenderer::ReadPixels() const
{
    if (width <= 0 || height <= 0) {
        return Result<Bitmap>::Fail("nothing has been drawn yet");
    }
    Bitmap pixels(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL returns the bottom row first, which is the row order Bitmap keeps, so no flip is needed.
    glReadPixels(Screen::origin().x, Screen::origin().y, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.pixels().data());
    return Result<Bitmap>::Ok(std::move(pixels));
}

} // namespace engine
