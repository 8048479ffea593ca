// SPDX-License-Identifier: MIT
#include "engine/Render/UIPainter.h"

#include "engine/Platform/Screen.h"
#include "engine/Render/Camera.h"
#include "engine/Render/QuadBatch.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteLibrary.h"
#include "engine/Render/TextRasterizer.h"
#include "engine/Render/Texture.h"
#include "engine/UI/Alignment.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace engine {
namespace {

// A rectangle in world space: its lower-left corner and the world vectors of one unit of its own
// local x and y, so any local point (and any part of it) maps to world, rotation included.
struct Frame {
    Vector3 origin;
    Vector3 axisX;
    Vector3 axisY;
    Rect local;

    Vector3 At(float u, float v) const // u, v: fractions of the rectangle
    {
        return origin + axisX * (u * local.width) + axisY * (v * local.height);
    }
};

Frame FrameOf(const RectTransform& rect)
{
    const auto corners = rect.GetWorldCorners(); // bottom-left, top-left, top-right, bottom-right
    const Rect local = rect.rect();
    Frame frame{corners[0], Vector3(0.0f), Vector3(0.0f), local};
    if (local.width > 0.0f) {
        frame.axisX = (corners[3] - corners[0]) / local.width;
    }
    if (local.height > 0.0f) {
        frame.axisY = (corners[1] - corners[0]) / local.height;
    }
    return frame;
}

Color Faded(const Graphic& graphic)
{
    Color color = graphic.color();
    color.a *= graphic.groupAlpha();
    return color;
}

// Texture coordinates of fraction (u, v) of the sprite's rectangle.
Vector2 SpriteUv(Vector4 uv, float u, float v)
{
    return {uv.x + (uv.z - uv.x) * u, uv.y + (uv.w - uv.y) * v};
}

// The part of the rectangle from..to (fractions), showing the texture's uvFrom..uvTo.
void AddQuad(QuadBatch& batch, const std::shared_ptr<Texture>& texture, const Frame& frame, Vector2 from,
             Vector2 to, Vector2 uvFrom, Vector2 uvTo, Color color)
{
    batch.Add(
        texture,
        {frame.At(from.x, from.y), frame.At(to.x, from.y), frame.At(to.x, to.y), frame.At(from.x, to.y)},
        {uvFrom, Vector2(uvTo.x, uvFrom.y), uvTo, Vector2(uvFrom.x, uvTo.y)}, color);
}

// The same part of the rectangle and of the sprite: what a fill cuts away of both.
void AddPart(QuadBatch& batch, const std::shared_ptr<Texture>& texture, const Frame& frame, Vector4 uv,
             Vector2 from, Vector2 to, Color color)
{
    AddQuad(batch, texture, frame, from, to, SpriteUv(uv, from.x, from.y), SpriteUv(uv, to.x, to.y), color);
}

// The point of the rectangle's edge (as fractions) in the direction of angle, measured clockwise
// from straight up.
Vector2 EdgePoint(float angle)
{
    const Vector2 direction{std::sin(angle), std::cos(angle)};
    const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return Vector2(0.5f) + direction * reach;
}

void AddRadial(QuadBatch& batch, const std::shared_ptr<Texture>& texture, const Frame& frame, Vector4 uv,
               float amount, int origin, Color color)
{
    constexpr float Tau = 2.0f * std::numbers::pi_v<float>;
    const float start = static_cast<float>(std::clamp(origin, 0, 3)) * Tau / 4.0f; // top, right, bottom, left
    const float sweep = amount * Tau;
    // Pieces of at most an eighth of a turn, so each straight edge lies on one side of the rectangle.
    const int pieces = std::max(1, static_cast<int>(std::ceil(amount * 8.0f)));
    const Vector2 centre(0.5f);
    for (int i = 0; i < pieces; ++i) {
        const Vector2 a = EdgePoint(start + sweep * static_cast<float>(i) / static_cast<float>(pieces));
        const Vector2 b = EdgePoint(start + sweep * static_cast<float>(i + 1) / static_cast<float>(pieces));
        // A triangle as a quad with its last corner doubled.
        batch.Add(texture,
                  {frame.At(centre.x, centre.y), frame.At(a.x, a.y), frame.At(b.x, b.y), frame.At(b.x, b.y)},
                  {SpriteUv(uv, centre.x, centre.y), SpriteUv(uv, a.x, a.y), SpriteUv(uv, b.x, b.y),
                   SpriteUv(uv, b.x, b.y)},
                  color);
    }
}

void DrawImage(QuadBatch& batch, const Image& image, Frame frame)
{
    const std::shared_ptr<Sprite> sprite = SpriteLibrary::Get(image.sprite());
    const std::shared_ptr<Texture> texture = sprite ? sprite->texture() : nullptr;
    const Vector4 uv = sprite ? sprite->uv() : Vector4(0, 0, 1, 1);
    if (image.preserveAspect() && sprite && sprite->size().x > 0.0f && sprite->size().y > 0.0f &&
        frame.local.height > 0.0f) {
        const float want = sprite->size().x / sprite->size().y;
        const float have = frame.local.width / frame.local.height;
        // Shrink one side about the centre so the sprite keeps its proportions.
        if (have > want) {
            const float width = frame.local.height * want;
            frame.origin += frame.axisX * ((frame.local.width - width) * 0.5f);
            frame.local.width = width;
        } else {
            const float height = frame.local.width / want;
            frame.origin += frame.axisY * ((frame.local.height - height) * 0.5f);
            frame.local.height = height;
        }
    }
    const Color color = Faded(image);
    if (image.type() != ImageType::Filled) {
        AddPart(batch, texture, frame, uv, {0, 0}, {1, 1}, color);
        return;
    }
    const float amount = std::clamp(image.fillAmount(), 0.0f, 1.0f);
    if (amount <= 0.0f) {
        return;
    }
    switch (image.fillMethod()) {
    case FillMethod::Horizontal:
        if (image.fillOrigin() == 1) {
            AddPart(batch, texture, frame, uv, {1.0f - amount, 0}, {1, 1}, color);
        } else {
            AddPart(batch, texture, frame, uv, {0, 0}, {amount, 1}, color);
        }
        break;
    case FillMethod::Vertical:
        if (image.fillOrigin() == 1) {
            AddPart(batch, texture, frame, uv, {0, 1.0f - amount}, {1, 1}, color);
        } else {
            AddPart(batch, texture, frame, uv, {0, 0}, {1, amount}, color);
        }
        break;
    case FillMethod::Radial360:
        AddRadial(batch, texture, frame, uv, amount, image.fillOrigin(), color);
        break;
    }
}

TextStyle StyleOf(FontStyle style)
{
    return {HasStyle(style, FontStyle::Bold), HasStyle(style, FontStyle::Italic),
            HasStyle(style, FontStyle::Underline)};
}

// pixelsPerUnit: how many screen pixels one canvas unit covers, so text is drawn at the size it shows.
void DrawText(QuadBatch& batch, TextRasterizer& cache, const Text& text, const Frame& frame,
              float pixelsPerUnit)
{
    const std::string shown = text.displayText();
    const int fontSize = text.FittedFontSize({frame.local.width, frame.local.height});
    if (shown.empty() || fontSize <= 0) {
        return;
    }
    TextLayout layout;
    layout.family = text.font();
    layout.pixelSize =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * pixelsPerUnit)));
    layout.style = StyleOf(text.fontStyle());
    layout.maxWidth = text.wrapping() ? static_cast<int>(std::floor(frame.local.width * pixelsPerUnit)) : 0;
    const Vector2 fraction = AlignmentFraction(text.alignment());
    layout.alignX = fraction.x;
    const TextRasterizer::Rendered rendered = cache.Get(shown, layout);
    if (!rendered.texture || frame.local.width <= 0.0f || frame.local.height <= 0.0f) {
        return;
    }
    // The block in fractions of the rectangle, placed by the alignment.
    const Vector2 block = rendered.size / pixelsPerUnit;
    const float width = block.x / frame.local.width;
    float height = block.y / frame.local.height;
    const float left = (1.0f - width) * fraction.x;
    float bottom = (1.0f - height) * fraction.y;
    float uvBottom = 0.0f;
    if (text.overflow() == TextOverflow::Truncate && height > 1.0f) {
        // Keep the block's top part that fits; the lines below the rectangle are cut off.
        uvBottom = 1.0f - 1.0f / height;
        bottom = 0.0f;
        height = 1.0f;
    }
    AddQuad(batch, rendered.texture, frame, {left, bottom}, {left + width, bottom + height}, {0.0f, uvBottom},
            {1.0f, 1.0f}, Faded(text));
}

bool CoversScreen(const Graphic& graphic, Vector2 screen)
{
    const auto* image = dynamic_cast<const Image*>(&graphic);
    // A plain colour face: a sprite may have clear pixels, a fill leaves part of the rectangle empty.
    if (image == nullptr || !image->sprite().empty() || image->type() != ImageType::Simple ||
        Faded(*image).a < 1.0f || image->clipRect() || image->rectTransform() == nullptr) {
        return false;
    }
    const Rect area = image->rectTransform()->worldRect();
    return area.x <= 0.0f && area.y <= 0.0f && area.x + area.width >= screen.x &&
           area.y + area.height >= screen.y;
}

// What shows of a canvas: its graphics in drawing order without those that draw nothing (a closed
// menu's, at alpha 0, or a clear colour), and, on the screen, without those under the last opaque face
// that covers all of it.
std::vector<Graphic*> ShownGraphics(const Canvas& canvas, std::optional<Vector2> screen)
{
    std::vector<Graphic*> graphics = canvas.GraphicsInDrawOrder();
    std::erase_if(graphics, [](const Graphic* graphic) { return Faded(*graphic).a <= 0.0f; });
    if (!screen) {
        return graphics;
    }
    for (std::size_t i = graphics.size(); i-- > 0;) {
        if (CoversScreen(*graphics[i], *screen)) {
            graphics.erase(graphics.begin(), graphics.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    return graphics;
}

} // namespace

void UIPainter::DrawCanvas(const Canvas& canvas, const Matrix4& viewProjection, float pixelsPerUnit,
                           bool clip, std::optional<Vector2> screen)
{
    std::optional<Rect> scissor;
    for (Graphic* graphic : ShownGraphics(canvas, screen)) {
        RectTransform* rect = graphic->rectTransform();
        if (rect == nullptr) {
            continue;
        }
        if (clip) {
            const std::optional<Rect> wanted = graphic->clipRect();
            if (wanted != scissor) {
                batch.Flush(viewProjection);
                scissor = wanted;
                if (scissor) {
                    glEnable(GL_SCISSOR_TEST);
                    glScissor(Screen::origin().x + static_cast<int>(std::floor(scissor->x)),
                              Screen::origin().y + static_cast<int>(std::floor(scissor->y)),
                              static_cast<int>(std::ceil(scissor->width)),
                              static_cast<int>(std::ceil(scissor->height)));
                } else {
                    glDisable(GL_SCISSOR_TEST);
                }
            }
        }
        const Frame frame = FrameOf(*rect);
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            DrawImage(batch, *image, frame);
        } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            DrawText(batch, textCache, *text, frame, pixelsPerUnit);
        }
    }
    batch.Flush(viewProjection);
    glDisable(GL_SCISSOR_TEST);
}

void UIPainter::Prepare()
{
    Canvas::ForceUpdateCanvases();
}

bool UIPainter::ScreenCovered(int width, int height) const
{
    const Vector2 screen{static_cast<float>(width), static_cast<float>(height)};
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        if (canvas->renderMode() != RenderMode::ScreenSpaceOverlay) {
            continue;
        }
        for (const Graphic* graphic : canvas->GraphicsInDrawOrder()) {
            if (CoversScreen(*graphic, screen)) {
                return true;
            }
        }
    }
    return false;
}

void UIPainter::DrawScreenSpace(int width, int height)
{
    // Screen canvases live in screen pixels, origin bottom-left, y up.
    const Matrix4 projection =
        glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1000.0f, 1000.0f);
    const Vector2 screen{static_cast<float>(width), static_cast<float>(height)};
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        if (canvas->renderMode() == RenderMode::ScreenSpaceOverlay) {
            canvases.push_back(canvas);
        }
    }
    // A canvas under one that covers the screen cannot show.
    std::size_t first = 0;
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        for (const Graphic* graphic : canvases[i]->GraphicsInDrawOrder()) {
            if (CoversScreen(*graphic, screen)) {
                first = i;
                break;
            }
        }
    }
    for (std::size_t i = first; i < canvases.size(); ++i) {
        DrawCanvas(*canvases[i], projection, std::max(0.01f, canvases[i]->scaleFactor()), true, screen);
    }
}

void UIPainter::DrawWorldSpace(const Camera& camera, const Matrix4& viewProjection)
{
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        if (canvas->renderMode() != RenderMode::WorldSpace || canvas->rectTransform() == nullptr) {
            continue;
        }
        // Text is drawn at about the size the camera shows the canvas at.
        const Frame frame = FrameOf(*canvas->rectTransform());
        const Vector3 a = camera.WorldToScreenPoint(frame.origin);
        const Vector3 b = camera.WorldToScreenPoint(frame.origin + frame.axisX);
        const float pixelsPerUnit = std::clamp(glm::length(Vector2(b - a)), 0.25f, 8.0f);
        DrawCanvas(*canvas, viewProjection, pixelsPerUnit, false, std::nullopt);
    }
}

} // namespace engine
