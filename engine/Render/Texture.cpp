// SPDX-License-Identifier: MIT
#include "engine/Render/Texture.h"

#include "engine/Render/GLContextGeneration.h"

#include <epoxy/gl.h>

namespace engine {

// Holds an image in memory and copies it to GL lazily: the setters only mark it dirty, and Bind
// creates the GL name and uploads. The name is stored with the context generation it was made in,
// so one left from an earlier context is neither bound nor deleted.
std::shared_ptr<Texture> Texture::Create(std::string name, Bitmap pixels)
{
    return std::shared_ptr<Texture>(new Texture(std::move(name), std::move(pixels)));
}

Result<std::shared_ptr<Texture>> Texture::Load(const std::filesystem::path& path)
{
    auto bitmap = Bitmap::Load(path);
    if (!bitmap) {
        return Result<std::shared_ptr<Texture>>::Fail(bitmap.error());
    }
    return Result<std::shared_ptr<Texture>>::Ok(Create(path.stem().string(), std::move(bitmap).value()));
}

Texture::~Texture()
{
    if (handle != 0 && generation == GLContextGeneration::Current()) {
        glDeleteTextures(1, &handle);
    }
}

void Texture::pixels(Bitmap value)
{
    image = std::move(value);
    dirty = true;
}

void Texture::filter(TextureFilter value)
{
    filterMode = value;
    // One flag covers pixels and parameters, so a filter change also sends the whole image again.
    dirty = true;
}

void Texture::wrap(TextureWrap value)
{
    wrapMode = value;
    dirty = true;
}

void Texture::Bind(int unit) const
{
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    if (handle == 0 || generation != GLContextGeneration::Current()) {
        glGenTextures(1, &handle);
        generation = GLContextGeneration::Current();
        // A new name has no contents: force the upload even if the old context's copy was up to
        // date.
        dirty = true;
    }
    glBindTexture(GL_TEXTURE_2D, handle);
    if (!dirty) {
        return;
    }
    dirty = false;
    const GLint filterValue = filterMode == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrapValue = wrapMode == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, so this must be
    // set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filterValue);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filterValue);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapValue);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapValue);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (image.empty()) {
        // An empty image becomes one clear pixel, which keeps the texture complete.
        const std::uint8_t transparent[4] = {0, 0, 0, 0};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, transparent);
        return;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels().data());
}

} // namespace engine
