// SPDX-License-Identifier: MIT
#include "engine/Render/Bitmap.h"

#include "base/Log.h"
#include "base/Paths.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO_WARNINGS
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Stores images as rows of four-byte RGBA pixels and converts colours between floats and bytes.
// Load reads a whole file into memory and passes it to Decode, where stb_image unpacks it; the
// pixels are then copied into a Bitmap and flipped so that row 0 is the bottom one. Get and Set
// find a pixel by the same index formula. Failures come back in the Result, and Load logs them as
// well.
std::uint8_t ToByte(float value)
{
    // Clamping first keeps the value within a byte: 1.2 gives 255, while 0.5 gives 127.5, which
    // rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

} // namespace

Color32 Color32::From(Color color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Color32::ToColor() const
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Negative sizes become zero. The buffer's length is taken from the clamped columns and rows, so
// those members must be initialised before data. Widening before the multiplication keeps large
// images from overflowing int.
Bitmap::Bitmap(int width, int height, Color32 fill)
    : columns(std::max(0, width)), rows(std::max(0, height)),
      data(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows) * 4)
{
    for (std::size_t i = 0; i < data.size(); i += 4) {
        data[i] = fill.r;
        data[i + 1] = fill.g;
        data[i + 2] = fill.b;
        data[i + 3] = fill.a;
    }
}

Result<Bitmap> Bitmap::Decode(const std::uint8_t* bytes, std::size_t size)
{
    // stb_image takes the length as an int, so the upper limit protects the cast below.
    if (bytes == nullptr || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) {
        return Result<Bitmap>::Fail("no image data");
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever channels the file has, which matches the layout of data.
    stbi_uc* decoded = stbi_load_from_memory(bytes, static_cast<int>(size), &width, &height, &channels, 4);
    if (decoded == nullptr) {
        return Result<Bitmap>::Fail(stbi_failure_reason() != nullptr ? stbi_failure_reason()
                                                                     : "undecodable image");
    }
    Bitmap bitmap(width, height);
    // Both buffers hold width times height times 4 bytes. The copy is needed because stb_image's
    // memory must go back through stbi_image_free.
    std::copy(decoded, decoded + bitmap.data.size(), bitmap.data.begin());
    stbi_image_free(decoded);
    bitmap.FlipVertically(); // files count rows from the top
    return Result<Bitmap>::Ok(std::move(bitmap));
}

Result<Bitmap> Bitmap::Load(const std::filesystem::path& path)
{
    // Relative paths are taken from the assets directory, absolute ones as they are.
    const std::filesystem::path full = path.is_absolute() ? path : Paths::AssetsDirectory() / path;
    std::ifstream file(full, std::ios::binary);
    if (!file) {
        Log::Error("Bitmap: cannot open \"{}\"", full.string());
        return Result<Bitmap>::Fail("cannot open " + full.string());
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    // An empty file opens normally and is refused here, as Decode rejects a size of zero.
    auto decoded = Decode(bytes.data(), bytes.size());
    if (!decoded) {
        Log::Error("Bitmap: cannot decode \"{}\": {}", full.string(), decoded.error());
    }
    return decoded;
}

Color32 Bitmap::Get(int x, int y) const
{
    // Reading outside the image gives a default Color32, so callers may sample past an edge.
    if (x < 0 || y < 0 || x >= columns || y >= rows) {
        return {};
    }
    // Four bytes per pixel, row by row: in an image 10 wide, x 3 and y 2 start at byte (2 * 10 +
    // 3) * 4 = 92.
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(x)) * 4;
    return {data[at], data[at + 1], data[at + 2], data[at + 3]};
}

void Bitmap::Set(int x, int y, Color32 color)
{
    // Writes outside the image are dropped silently, which clips drawing at the edges.
    if (x < 0 || y < 0 || x >= columns || y >= rows) {
        return;
    }
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(x)) * 4;
    data[at] = color.r;
    data[at + 1] = color.g;
    data[at + 2] = color.b;
    data[at + 3] = color.a;
}

void Bitmap::FlipVertically()
{
    const std::size_t stride = static_cast<std::size_t>(columns) * 4;
    // Swaps rows in pairs from the outside in: with five rows, 0 and 4, then 1 and 3, while row 2
    // stays. With no rows, bottom starts at -1 and nothing runs.
    for (int top = 0, bottom = rows - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(
            data.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(top)),
            data.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(top + 1)),
            data.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(bottom)));
    }
}

} // namespace engine
