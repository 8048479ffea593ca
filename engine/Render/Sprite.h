// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "engine/Core/Math.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Texture;

// A rectangle of a texture that the UI draws (an icon, a button face). Shared like the texture.
class Sprite {
public:
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
    // `pixels` is x, y (bottom-left), width, height in texture pixels.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vector4 pixels);
    static Result<std::shared_ptr<Sprite>> Load(const std::filesystem::path& path);

    const std::string& name() const;
    const std::shared_ptr<Texture>& texture() const { return image; }
    // Texture coordinates of the rectangle: x, y of the lower-left corner, then of the upper-right one.
    Vector4 uv() const { return coordinates; }
    // The rectangle's size in pixels, the natural size of an image showing it.
    Vector2 size() const { return extent; }

private:
    Sprite(std::shared_ptr<Texture> texture, Vector4 uv, Vector2 size)
        : image(std::move(texture)), coordinates(uv), extent(size)
    {
    }

    std::shared_ptr<Texture> image;
    Vector4 coordinates;
    Vector2 extent;
};

} // namespace engine
