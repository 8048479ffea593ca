// SPDX-License-Identifier: MIT
#include "engine/Render/Sprite.h"

#include "engine/Render/Texture.h"

#include <algorithm>

namespace engine {

// Pairs a shared texture with the part of it to draw, kept both as 0-to-1 texture coordinates and
// as a size in pixels; a missing texture gives a sprite of zero size.
std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture)
{
    const Vector2 size = texture ? Vector2(texture->width(), texture->height()) : Vector2(0.0f);
    return std::shared_ptr<Sprite>(new Sprite(std::move(texture), {0, 0, 1, 1}, size));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vector4 pixels)
{
    // A missing or zero-sized texture goes to the whole-texture overload, since the divisions
    // below would be by zero.
    if (!texture || texture->width() == 0 || texture->height() == 0) {
        return Create(std::move(texture));
    }
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    // A rectangle reaching past the texture is cut to it rather than sampling outside.
    const float x0 = std::clamp(pixels.x, 0.0f, w);
    const float y0 = std::clamp(pixels.y, 0.0f, h);
    // Using x0 as the lower bound turns a negative width into zero. On a 100 x 50 texture, pixels
    // {80, 10, 40, 20} cover x 80 to 100 and y 10 to 30: uv {0.8, 0.2, 1, 0.6}, size 20 x 20.
    const float x1 = std::clamp(pixels.x + pixels.z, x0, w);
    const float y1 = std::clamp(pixels.y + pixels.w, y0, h);
    return std::shared_ptr<Sprite>(
        new Sprite(std::move(texture), {x0 / w, y0 / h, x1 / w, y1 / h}, {x1 - x0, y1 - y0}));
}

Result<std::shared_ptr<Sprite>> Sprite::Load(const std::filesystem::path& path)
{
    auto texture = Texture::Load(path);
    if (!texture) {
        return Result<std::shared_ptr<Sprite>>::Fail(texture.error());
    }
    return Result<std::shared_ptr<Sprite>>::Ok(Create(std::move(texture).value()));
}

const std::string& Sprite::name() const
{
    // The result is a reference, so the empty name needs storage that outlives the call.
    static const std::string none;
    return image ? image->name() : none;
}

} // namespace engine
