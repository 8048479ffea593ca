// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "engine/Core/Math.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// An 8-bit RGBA colour, as pixels are stored.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Color32 From(Color color);
    Color ToColor() const;
    friend bool operator==(const Color32&, const Color32&) = default;
};

// RGBA pixels in memory, row 0 at the bottom (as GL reads and samples them, and as screen positions
// count, y up). What textures are made from and what screenshots are read into.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {});

    // PNG, JPEG, BMP or TGA through stb_image; a relative path is taken under the assets directory.
    static Result<Bitmap> Load(const std::filesystem::path& path);
    static Result<Bitmap> Decode(const std::uint8_t* data, std::size_t size);

    int width() const { return columns; }
    int height() const { return rows; }
    bool empty() const { return columns == 0 || rows == 0; }
    const std::vector<std::uint8_t>& pixels() const { return data; }
    std::vector<std::uint8_t>& pixels() { return data; }

    // Out-of-range reads give transparent black; out-of-range writes do nothing.
    Color32 Get(int x, int y) const;
    void Set(int x, int y, Color32 color);

    // Swaps rows top for bottom, for files and APIs that count from the top.
    void FlipVertically();

private:
    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> data;
};

} // namespace engine
