// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

struct _TTF_Font;

namespace engine {

// The style of a text as font faces give it: bold and italic choose the face, underline is drawn.
struct TextStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend auto operator<=>(const TextStyle&, const TextStyle&) = default;
};

// Opens TrueType fonts through SDL2_ttf and keeps each (family, face, pixel size) open for the run.
// A family is four faces: regular, bold, italic, bold italic. "DejaVuSans" is there from the start
// and is what an unknown or empty family name falls back to.
class FontLibrary {
public:
    static constexpr std::string_view DefaultFamily = "DejaVuSans";

    // Registers or replaces a family; a face left empty falls back to the regular one.
    static void AddFamily(std::string family, std::filesystem::path regular, std::filesystem::path bold = {},
                          std::filesystem::path italic = {}, std::filesystem::path boldItalic = {});
    static bool HasFamily(std::string_view family);

    // The open font, or null (logged once per file) when the file cannot be opened. pixelSize >= 1.
    static _TTF_Font* Get(std::string_view family, TextStyle style, int pixelSize);

    // Closes every font; the next Get opens them again.
    static void Clear();
};

} // namespace engine
