// SPDX-License-Identifier: MIT
#include "engine/Render/ProceduralTexture.h"

#include "engine/Render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Builds textures by evaluating a paint callback once per pixel. Painted owns the loop: it raises
// both sizes to at least 1, hands the callback the pixel indices and the normalised pixel centre,
// stores the colour in a bitmap and moves that into a new texture. The public functions differ
// mainly in the callback they pass, and MaskRect also changes the filter of the result.
template <typename Paint>
std::shared_ptr<Texture> Painted(std::string name, int width, int height, Paint paint)
{
    width = std::max(1, width);
    height = std::max(1, height);
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixel centres in 0..1, so a gradient is symmetric and a mask edge falls where asked.
            const Vector2 uv{(static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                             (static_cast<float>(y) + 0.5f) / static_cast<float>(height)};
            bitmap.Set(x, y, Color32::From(paint(x, y, uv)));
        }
    }
    return Texture::Create(std::move(name), std::move(bitmap));
}

} // namespace

std::shared_ptr<Texture> ProceduralTexture::Solid(std::string name, Color color, int width, int height)
{
    // Capturing by reference is sound here and in the functions below because Painted finishes
    // calling the lambda before it returns.
    return Painted(std::move(name), width, height, [&](int, int, Vector2) { return color; });
}

std::shared_ptr<Texture> ProceduralTexture::Gradient(std::string name, Color from, Color to, int width,
                                                     int height, GradientDirection direction)
{
    return Painted(std::move(name), width, height, [&](int, int, Vector2 uv) {
        float t = 0.0f;
        switch (direction) {
        case GradientDirection::Horizontal:
            // Pixel centres never reach 0 or 1: a width of 4 samples t at 0.125, 0.375, 0.625 and
            // 0.875, so the end pixels are slightly mixed.
            t = uv.x;
            break;
        case GradientDirection::Vertical:
            t = uv.y;
            break;
        case GradientDirection::Radial:
            // Doubling the distance puts t = 1 at the middle of each edge. Corners would reach
            // about 1.41, so they are clamped to the end colour.
            t = std::min(1.0f, glm::length(uv - Vector2(0.5f)) * 2.0f);
            break;
        }
        return Lerp(from, to, t);
    });
}

std::shared_ptr<Texture> ProceduralTexture::Checker(std::string name, Color first, Color second, int size,
                                                    int cells)
{
    const int cellCount = std::max(1, cells);
    return Painted(std::move(name), size, size, [&](int, int, Vector2 uv) {
        // Truncation gives the cell index, at most cellCount - 1 since uv stays below 1. With size
        // 64 and 8 cells, pixel 7 gives 0.94, cell 0, and pixel 8 gives 1.06, cell 1.
        const int cx = static_cast<int>(uv.x * static_cast<float>(cellCount));
        const int cy = static_cast<int>(uv.y * static_cast<float>(cellCount));
        return (cx + cy) % 2 == 0 ? first : second;
    });
}

std::shared_ptr<Texture> ProceduralTexture::Stripes(std::string name, Color first, Color second, int size,
                                                    int stripes)
{
    const int count = std::max(1, stripes);
    return Painted(std::move(name), size, size, [&](int, int, Vector2 uv) {
        // Even stripes take the first colour, so an odd count starts and ends with it.
        return static_cast<int>(uv.x * static_cast<float>(count)) % 2 == 0 ? first : second;
    });
}

std::shared_ptr<Texture> ProceduralTexture::Disc(std::string name, Color color, int size)
{
    // Uses the same minimum of 1 as Painted, so the disc stays centred in the bitmap actually
    // made.
    const float radius = static_cast<float>(std::max(1, size)) * 0.5f;
    return Painted(std::move(name), size, size, [&](int x, int y, Vector2) {
        const float distance =
            std::hypot(static_cast<float>(x) + 0.5f - radius, static_cast<float>(y) + 0.5f - radius);
        Color painted = color;
        // Alpha falls from 1 to 0 over the last pixel of the radius. For size 4 the radius is 2:
        // pixel (1, 1) lies 0.71 from the centre and is opaque, (1, 0) at 1.58 gets 0.42, and (0,
        // 0) at 2.12 gets 0.
        painted.a *= std::clamp(radius - distance, 0.0f, 1.0f);
        return painted;
    });
}

std::shared_ptr<Texture> ProceduralTexture::MaskRect(std::string name, Vector2 hiddenMin, Vector2 hiddenMax,
                                                     int size)
{
    auto mask = Painted(std::move(name), size, size, [&](int, int, Vector2 uv) {
        // Bounds are inclusive and tested at pixel centres, so the edge snaps to whole pixels.
        const bool hidden =
            uv.x >= hiddenMin.x && uv.x <= hiddenMax.x && uv.y >= hiddenMin.y && uv.y <= hiddenMax.y;
        return hidden ? Color{1, 1, 1, 0} : Color::White();
    });
    mask->filter(TextureFilter::Point); // a mask edge stays sharp
    return mask;
}

const std::shared_ptr<Texture>& ProceduralTexture::White()
{
    // Created on the first call and kept for the whole run. As the pointer is the same each time,
    // QuadBatch can put neighbouring untextured quads into one run.
    static const std::shared_ptr<Texture> white = Solid("white", Color::White(), 1, 1);
    return white;
}

} // namespace engine
