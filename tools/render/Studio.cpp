// SPDX-License-Identifier: MIT
#include "tools/render/Studio.h"

#include "base/Log.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/App/Application.h"
#include "engine/App/Window.h"
#include "engine/Model/Model.h"
#include "engine/Render/Camera.h"
#include "engine/Render/GLContextGeneration.h"
#include "engine/Render/GLRenderer.h"
#include "engine/Render/LightRig.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/PrimitiveMesh.h"
#include "engine/Render/ProceduralTexture.h"
#include "engine/Render/Shader.h"
#include "engine/Render/Texture.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "tools/render/IconShapes.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Renders still pictures of a model or an icon shape. Open creates the window and the renderer;
// each Draw resets the application, builds the subject, measures it, places light, ground and
// camera around it, and reads the pixels back. The picture is drawn at this multiple of the
// requested size in both directions and averaged down at the end, which smooths edges. Transparent
// shots are drawn twice, and the alpha is recovered from the difference. The scene of the last
// shot stays until the next Draw or the destructor clears it.
constexpr int Supersample = 2;

// Starts inside out, so the first point added replaces both corners. Both corners are updated
// together for every point, so comparing x alone tells whether anything was added.
struct Bounds {
    Vector3 low{1e9f};
    Vector3 high{-1e9f};
    bool empty() const { return low.x > high.x; }
};

Bounds BoundsOf(GameObject* subject)
{
    Bounds bounds;
    for (MeshRenderer* renderer : subject->GetComponentsInChildren<MeshRenderer>()) {
        // Inactive parts do not count, so what a shot hides has no influence on the framing.
        if (!renderer->mesh() || !renderer->gameObject()->activeInHierarchy()) {
            continue;
        }
        const Matrix4 toWorld = renderer->transform()->localToWorldMatrix();
        const Vector3 a = renderer->mesh()->boundsMin();
        const Vector3 b = renderer->mesh()->boundsMax();
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of `corner` choose between the low and high side on x, y and z:
            // corner 5 is binary 101 and takes high x, low y, high z. All eight are needed because
            // a rotated box can have its extremes at any of them.
            const Vector3 local(corner & 1 ? b.x : a.x, corner & 2 ? b.y : a.y, corner & 4 ? b.z : a.z);
            const Vector3 world(toWorld * Vector4(local, 1.0f));
            bounds.low = glm::min(bounds.low, world);
            bounds.high = glm::max(bounds.high, world);
        }
    }
    return bounds;
}

void Pose(GameObject* subject, const Model& model, const Shot& shot)
{
    // A missing clip does not fail the shot; the model is drawn in its rest pose with a warning.
    auto clip = model.clip(shot.clip);
    if (!clip) {
        Log::Warning("Studio: \"{}\" has no clip \"{}\"; drawn at rest", model.name(), shot.clip);
        return;
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState(shot.clip, clip);
    auto* animator = subject->AddComponent<Animator>();
    animator->controller(controller);
    // Applies the pose at the given time directly, because Draw steps no frames that would advance
    // an animation.
    animator->Evaluate(shot.seconds);
}

void Dress(GameObject* subject, const Shot& shot)
{
    for (MeshRenderer* renderer : subject->GetComponentsInChildren<MeshRenderer>()) {
        for (const std::shared_ptr<Material>& material : renderer->materials()) {
            // Textures are looked up by the plain material name, so "fur (Instance)" is cut to
            // "fur". Without the suffix, find gives npos and substr keeps the whole name.
            const std::string shared = material->name().substr(0, material->name().find(" (Instance)"));
            auto wanted = shot.textures.find(shared);
            if (wanted == shot.textures.end()) {
                continue;
            }
            for (const auto& [property, file] : wanted->second) {
                // A texture that fails to load leaves the property as it was and the shot goes on.
                if (auto texture = Texture::Load(file)) {
                    material->SetTexture(property, texture.value());
                } else {
                    Log::Warning("Studio: no texture \"{}\": {}", file, texture.error());
                }
            }
        }
    }
}

// A soft dark patch under the subject, as a contact shadow on no floor.
void ContactShadow(Vector3 centre, float radius)
{
    GameObject* object = GameObject::Create("Contact Shadow");
    // Lifted slightly above y = 0, the level the subjects stand on.
    object->transform()->localPosition(Vector3(centre.x, 0.002f, centre.z));
    // The plane is one unit wide, so this makes the patch two radii wide and 1.6 deep, an ellipse.
    object->transform()->localScale(Vector3(radius * 2.0f, 1.0f, radius * 1.6f));
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh(PrimitiveMesh::Plane(Vector2(1.0f, 1.0f)));
    renderer->castShadows(false);
    auto material = std::make_shared<Material>("contact_shadow", Shader::Find("Unlit"));
    material->blendMode(BlendMode::Transparent);
    // Alpha falls from 0.45 in the middle to 0 at the rim, in the same dark tint, so the edge
    // fades without changing hue.
    material->mainTexture(ProceduralTexture::Gradient("contact_shadow", {0.16f, 0.17f, 0.22f, 0.45f},
                                                      {0.16f, 0.17f, 0.22f, 0.0f}, 64, 64,
                                                      GradientDirection::Radial));
    renderer->sharedMaterial(material);
}

void Floor()
{
    GameObject* object = GameObject::Create("Floor");
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh(PrimitiveMesh::Plane(Vector2(30.0f, 30.0f)));
    auto material = std::make_shared<Material>("floor");
    material->color({0.96f, 0.78f, 0.65f, 1.0f}); // the living room's peach
    renderer->sharedMaterial(material);
}

// Both pictures must have the same size and show the same scene over pure black and pure white.
// Over black a pixel holds colour times coverage; over white the uncovered share of 255 is added
// to every channel, so the difference is 255 minus alpha.
Bitmap Unmix(const Bitmap& overBlack, const Bitmap& overWhite)
{
    Bitmap result(overBlack.width(), overBlack.height());
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            const Color32 b = overBlack.Get(x, y);
            const Color32 w = overWhite.Get(x, y);
            // Half-covered red reads (128, 0, 0) over black and (255, 127, 127) over white: the
            // mean difference is 127, alpha is 128, and red becomes 128 * 255 / 128 = 255.
            const int shown = ((w.r - b.r) + (w.g - b.g) + (w.b - b.b)) / 3;
            const int alpha = std::clamp(255 - shown, 0, 255);
            auto channel = [alpha](std::uint8_t value) {
                // Divides the coverage back out to get straight colour. Zero alpha gives 0 and
                // avoids the division; the minimum catches rounding that would pass 255.
                return static_cast<std::uint8_t>(alpha > 0 ? std::min(255, value * 255 / alpha) : 0);
            };
            result.Set(x, y, {channel(b.r), channel(b.g), channel(b.b), static_cast<std::uint8_t>(alpha)});
        }
    }
    return result;
}

// Box-filters a supersampled picture down and turns it to PNG row order (top first) as it goes.
Bitmap Shrink(const Bitmap& large, int factor)
{
    // The integer division drops leftover rows and columns, so the large size should be a multiple
    // of the factor, as it is in Draw. Rows keep the order they had in the large picture.
    Bitmap small(large.width() / factor, large.height() / factor);
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const Color32 c = large.Get(x * factor + dx, y * factor + dy);
                    // Colour weighted by coverage, so transparent edges do not darken.
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            const float n = static_cast<float>(factor * factor);
            auto channel = [a](float sum) {
                // With two opaque samples of red 200 and two empty ones, the sum is 200 * 510 and
                // `a` is 510, so red stays 200 while alpha becomes 510 / 4, rounded to 128.
                return static_cast<std::uint8_t>(a > 0 ? std::lround(sum / a) : 0);
            };
            small.Set(x, y,
                      {channel(r), channel(g), channel(b), static_cast<std::uint8_t>(std::lround(a / n))});
        }
    }
    return small;
}

// Clears what lies outside the circle inscribed in the picture, with a one-pixel soft edge.
void CutRound(Bitmap& image)
{
    const float radius = static_cast<float>(std::min(image.width(), image.height())) * 0.5f;
    const float cx = static_cast<float>(image.width()) * 0.5f;
    const float cy = static_cast<float>(image.height()) * 0.5f;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const float distance =
                std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            const float cover = std::clamp(radius - distance, 0.0f, 1.0f);
            Color32 pixel = image.Get(x, y);
            // Multiplies the alpha already there, so pixels that were transparent stay so inside
            // the circle.
            pixel.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(pixel.a) * cover));
            image.Set(x, y, pixel);
        }
    }
}

} // namespace

Studio::Studio(std::unique_ptr<Window> opened, std::unique_ptr<GLRenderer> drawing)
    : window(std::move(opened)), renderer(std::move(drawing))
{
}

Studio::~Studio()
{
    // The order matters: scene objects go first, then the renderer, and the window last, because
    // the GL objects they use belong to its context.
    Application::Reset();
    renderer.reset();
    // What outlives the window (shared meshes, the model cache) must not reach for its GL names.
    GLContextGeneration::Advance();
    window.reset();
}

Result<std::unique_ptr<Studio>> Studio::Open(int maxWidth, int maxHeight)
{
    // Shots are drawn into this window at the enlarged size, so the limits given here must cover
    // the largest shot passed to Draw later.
    auto opened = Window::Open({"pibo-render", maxWidth * Supersample, maxHeight * Supersample});
    if (!opened) {
        return Result<std::unique_ptr<Studio>>::Fail(opened.error());
    }
    // The new window brings a new GL context, so names cached under an earlier one must not be
    // taken for valid.
    GLContextGeneration::Advance();
    auto drawing = std::make_unique<GLRenderer>();
    drawing->ambientLight(LightRig::ambient);
    return Result<std::unique_ptr<Studio>>::Ok(
        std::unique_ptr<Studio>(new Studio(std::move(opened).value(), std::move(drawing))));
}

Result<Bitmap> Studio::Draw(const Shot& shot)
{
    // Clears what the previous shot left in the scene, so that shots do not show up in each other.
    Application::Reset();
    GameObject* subject = nullptr;
    if (!shot.model.empty()) {
        auto model = Model::Load(shot.model);
        if (model->empty()) {
            return Result<Bitmap>::Fail("no model " + shot.model);
        }
        subject = model->Instantiate();
        if (!shot.clip.empty()) {
            Pose(subject, *model, shot);
        }
        Dress(subject, shot);
        // Passing true takes inactive children in as well. Names must match exactly, and hiding
        // has to happen before the bounds are measured below.
        for (Transform* part : subject->GetComponentsInChildren<Transform>(true)) {
            if (std::find(shot.hide.begin(), shot.hide.end(), part->gameObject()->name()) !=
                shot.hide.end()) {
                part->gameObject()->SetActive(false);
            }
        }
    } else {
        subject = IconShapes::Build(shot.shape, shot.texture, shot.count, nullptr);
        if (subject == nullptr) {
            return Result<Bitmap>::Fail("no shape " + shot.shape);
        }
    }
    const Bounds bounds = BoundsOf(subject);
    if (bounds.empty()) {
        return Result<Bitmap>::Fail("nothing to draw");
    }
    const bool portrait = shot.frameRadius > 0.0f;
    const Vector3 centre = portrait ? shot.frameCentre : (bounds.low + bounds.high) * 0.5f;
    // The largest half-extent, a little grown: tall or flat things fill the frame better than with
    // the bounding sphere, and the margin left by `fill` takes the corners a turned view shows.
    const Vector3 extent = bounds.high - bounds.low;
    // A subject measuring 1 by 2 by 1 gets 2 * 0.5 * 1.15 = 1.15. A portrait uses its given radius
    // unchanged.
    const float radius =
        portrait ? shot.frameRadius : std::max({extent.x, extent.y, extent.z}) * 0.5f * 1.15f;

    const float yaw = glm::radians(shot.yaw);
    const float pitch = glm::radians(shot.pitch);
    // A unit vector from the subject towards the camera: yaw 0 and pitch 0 give (0, 0, 1), the
    // front, and yaw 90 gives (1, 0, 0).
    const Vector3 offset(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
    LightRig::Build(-offset);
    // A portrait's radius covers only part of the subject, so its shadow range comes from the
    // whole extent instead.
    renderer->shadowDistance(portrait ? std::max({extent.x, extent.y, extent.z}) * 1.5f : radius * 2.5f);
    if (shot.transparent && !portrait) {
        ContactShadow(centre, std::max(bounds.high.x - bounds.low.x, bounds.high.z - bounds.low.z) * 0.6f);
    } else {
        Floor();
    }

    GameObject* eye = GameObject::Create("Camera");
    auto* camera = eye->AddComponent<Camera>();
    camera->fieldOfView(30.0f);
    camera->clearFlags(CameraClear::SolidColor);
    // Transparent shots must start on black, since Unmix reads this first picture as colour times
    // coverage.
    camera->backgroundColor(shot.transparent ? Color::Black() : Color{0.271f, 0.62f, 0.659f, 1.0f});
    // Far enough that the bounding sphere fills `fill` of the frame's smaller side.
    const float aspect = static_cast<float>(shot.width) / static_cast<float>(shot.height);
    // 15 degrees is half the field of view. In a picture narrower than tall the width is the
    // tighter side: an aspect of 0.5 reduces the half angle to about 7.6 degrees.
    const float halfView = std::atan(std::tan(glm::radians(15.0f)) * std::min(1.0f, aspect));
    // The sine is used because the view's edge touches the sphere at a tangent. For a square
    // picture, radius 1 and fill 0.9 the distance is 1 / 0.2588 / 0.9, about 4.29.
    const float distance = radius / std::sin(halfView) / shot.fill;
    eye->transform()->position(centre + offset * distance);
    eye->transform()->LookAt(centre);
    // The planes lie three radii either side of the centre, here 1.29 and 7.29. The lower bound
    // keeps the near plane positive when the camera stands close.
    camera->nearClipPlane(std::max(0.01f, distance - radius * 3.0f));
    camera->farClipPlane(distance + radius * 3.0f);

    const int width = shot.width * Supersample;
    const int height = shot.height * Supersample;
    glViewport(0, 0, width, height);
    renderer->Render();
    auto pixels = renderer->ReadPixels();
    if (!pixels) {
        return Result<Bitmap>::Fail(pixels.error());
    }
    if (shot.transparent) {
        // The window has no alpha channel: drawn once over black and once over white, a pixel's
        // coverage is how little the background shows through.
        camera->backgroundColor(Color::White());
        glViewport(0, 0, width, height);
        renderer->Render();
        auto overWhite = renderer->ReadPixels();
        if (!overWhite) {
            return Result<Bitmap>::Fail(overWhite.error());
        }
        pixels = Result<Bitmap>::Ok(Unmix(pixels.value(), overWhite.value()));
    }
    Bitmap image = Shrink(pixels.value(), Supersample);
    // GL returns the bottom row first, while the finished picture starts at the top.
    image.FlipVertically();
    // Cut after shrinking, so the soft edge is one pixel wide in the finished picture.
    if (shot.round) {
        CutRound(image);
    }
    return Result<Bitmap>::Ok(std::move(image));
}
