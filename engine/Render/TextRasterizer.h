// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Render/Bitmap.h"
#include "engine/Render/FontLibrary.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;

struct TextLayout {
    std::string family{FontLibrary::DefaultFamily};
    int pixelSize = 14;
    TextStyle style;
    // Lines break at spaces to stay within this many pixels; 0 or less: only at line feeds.
    int maxWidth = 0;
    // Where shorter lines sit: 0 left, 0.5 centred, 1 right.
    float alignX = 0.0f;
    friend auto operator<=>(const TextLayout&, const TextLayout&) = default;
};

// Turns UTF-8 text into white pixels whose alpha is the glyph coverage (tinted when drawn), and keeps the
// textures of texts drawn recently so that an unchanged label costs nothing per frame.
class TextRasterizer {
public:
    struct Rendered {
        std::shared_ptr<Texture> texture; // null for empty text or a font that does not open
        Vector2 size{0.0f};               // pixels
    };

    // The lines the text breaks into under layout, and the size it takes, without drawing it.
    static std::vector<std::string> BreakLines(const std::string& text, const TextLayout& layout);
    static Vector2 Measure(const std::string& text, const TextLayout& layout);
    static Bitmap Rasterize(const std::string& text, const TextLayout& layout);

    // The cached texture of text under layout, drawn on first request.
    Rendered Get(const std::string& text, const TextLayout& layout);
    // Forgets textures not asked for during the last `frames` calls of EndFrame.
    void EndFrame(int frames = 120);
    std::size_t cachedCount() const { return cache.size(); }

private:
    struct Entry {
        Rendered rendered;
        std::uint64_t lastUsed = 0;
    };
    std::map<std::pair<std::string, TextLayout>, Entry> cache;
    std::uint64_t frame = 0;
};

} // namespace engine
