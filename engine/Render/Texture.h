// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "engine/Render/Bitmap.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

enum class TextureFilter { Linear, Point };
enum class TextureWrap { Clamp, Repeat };

// An image for materials and sprites: pixels in memory, copied to GL on first use and again after
// they change. Shared (as an asset is) by the materials and sprites that show it; the GL copy lives
// as long as the texture, so the last holder must let go while the context is still current.
class Texture {
public:
    static std::shared_ptr<Texture> Create(std::string name, Bitmap pixels);
    // PNG (and the other formats stb_image reads) under the assets directory when relative.
    static Result<std::shared_ptr<Texture>> Load(const std::filesystem::path& path);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return textureName; }
    int width() const { return image.width(); }
    int height() const { return image.height(); }
    const Bitmap& pixels() const { return image; }
    // Replaces the pixels; the GL copy follows at the next bind.
    void pixels(Bitmap value);

    TextureFilter filter() const { return filterMode; }
    void filter(TextureFilter value);
    TextureWrap wrap() const { return wrapMode; }
    void wrap(TextureWrap value);

    // Binds to the texture unit, uploading first when needed. Needs a current GL context.
    void Bind(int unit) const;
    unsigned int glName() const { return handle; }

private:
    Texture(std::string name, Bitmap pixels) : textureName(std::move(name)), image(std::move(pixels)) {}

    std::string textureName;
    Bitmap image;
    TextureFilter filterMode = TextureFilter::Linear;
    TextureWrap wrapMode = TextureWrap::Clamp;
    mutable unsigned int handle = 0;
    mutable std::uint64_t generation = 0;
    mutable bool dirty = true;
};

} // namespace engine
