// SPDX-License-Identifier: MIT
#include "engine/Render/TextRasterizer.h"

#include "engine/Render/Texture.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Breaks text into lines, measures them and draws them into one bitmap, then caches the resulting
// textures. BreakLines splits at line feeds and lets Wrap split further by width; Measure and
// Rasterize both go through it, so the size and the drawn lines agree. Get calls Rasterize only
// for a text and layout pair not in the cache. EndFrame advances the frame counter that ages the
// entries, so it belongs once at the end of each frame.
int Width(TTF_Font* font, const std::string& text)
{
    int width = 0;
    int height = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) {
        return 0;
    }
    return width;
}

// Greedy breaking at spaces; a word longer than the width stands on a line of its own.
void Wrap(TTF_Font* font, const std::string& paragraph, int maxWidth, std::vector<std::string>& lines)
{
    if (maxWidth <= 0 || Width(font, paragraph) <= maxWidth) {
        lines.push_back(paragraph);
        return;
    }
    std::string line;
    std::size_t start = 0;
    // The bound includes size() so that a trailing space still yields its empty last word; after
    // the last word start becomes size() + 1 and the loop ends.
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string::npos) {
            end = paragraph.size();
        }
        const std::string word = paragraph.substr(start, end - start);
        const std::string candidate = line.empty() ? word : line + " " + word;
        // The check for an empty line lets an overlong word through instead of pushing a blank
        // line before it. With 10 pixels per character and maxWidth 50, "aa bbb cc" gives three
        // lines, because "aa bbb" and "bbb cc" are 60 wide each.
        if (!line.empty() && Width(font, candidate) > maxWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        start = end + 1;
    }
    lines.push_back(line);
}

} // namespace

std::vector<std::string> TextRasterizer::BreakLines(const std::string& text, const TextLayout& layout)
{
    std::vector<std::string> lines;
    TTF_Font* font = FontLibrary::Get(layout.family, layout.style, layout.pixelSize);
    if (font == nullptr) {
        return lines;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        // Empty stretches are kept as empty lines: "a\n\nb" gives three lines, and a trailing line
        // feed adds a blank one.
        Wrap(font, text.substr(start, end == std::string::npos ? std::string::npos : end - start),
             layout.maxWidth, lines);
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

Vector2 TextRasterizer::Measure(const std::string& text, const TextLayout& layout)
{
    TTF_Font* font = FontLibrary::Get(layout.family, layout.style, layout.pixelSize);
    if (font == nullptr || text.empty()) {
        return Vector2(0.0f);
    }
    const std::vector<std::string> lines = BreakLines(text, layout);
    int width = 0;
    for (const std::string& line : lines) {
        width = std::max(width, Width(font, line));
    }
    return {static_cast<float>(width),
            static_cast<float>(TTF_FontLineSkip(font) * static_cast<int>(lines.size()))};
}

Bitmap TextRasterizer::Rasterize(const std::string& text, const TextLayout& layout)
{
    TTF_Font* font = FontLibrary::Get(layout.family, layout.style, layout.pixelSize);
    const Vector2 size = Measure(text, layout);
    // Text made only of line feeds has height but no width, so it also ends here with an empty
    // bitmap.
    if (font == nullptr || size.x <= 0.0f || size.y <= 0.0f) {
        return {};
    }
    Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y));
    const int lineSkip = TTF_FontLineSkip(font);
    const std::vector<std::string> lines = BreakLines(text, layout);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Nothing to draw, but the line still takes up its height because top is worked out from
        // i.
        if (lines[i].empty()) {
            continue;
        }
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
        if (rendered == nullptr) {
            continue;
        }
        // On a little-endian machine this format lies in memory as red, green, blue, alpha, the
        // order in which the bytes are read below.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(rendered);
        if (rgba == nullptr) {
            continue;
        }
        const float slack = size.x - static_cast<float>(rgba->w);
        // In a text 70 wide, a line of 40 has a slack of 30, so alignX 0.5 starts it at column 15.
        const int left = static_cast<int>(std::lround(slack * std::clamp(layout.alignX, 0.0f, 1.0f)));
        const int top = static_cast<int>(i) * lineSkip; // rows counted from the top of the text
        const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y) {
            for (int x = 0; x < rgba->w; ++x) {
                // Rows are stepped by pitch, since a surface may pad them beyond w * 4 bytes.
                const std::uint8_t* p = pixels + y * rgba->pitch + x * 4;
                // The surface runs from the top and the bitmap from the bottom: at height 34, the
                // first row of a line with top 17 goes to row 16.
                bitmap.Set(left + x, bitmap.height() - 1 - (top + y), Color32{p[0], p[1], p[2], p[3]});
            }
        }
        SDL_FreeSurface(rgba);
    }
    return bitmap;
}

TextRasterizer::Rendered TextRasterizer::Get(const std::string& text, const TextLayout& layout)
{
    auto key = std::make_pair(text, layout);
    auto found = cache.find(key);
    if (found == cache.end()) {
        Bitmap bitmap = Rasterize(text, layout);
        Rendered rendered;
        // An empty result is cached as well, with a null texture and zero size, so it is not
        // rasterized again on each request.
        if (!bitmap.empty()) {
            rendered.size = {static_cast<float>(bitmap.width()), static_cast<float>(bitmap.height())};
            rendered.texture = Texture::Create("text", std::move(bitmap));
        }
        found = cache.emplace(std::move(key), Entry{std::move(rendered), frame}).first;
    }
    // Refreshed on hits as well as misses; this is what keeps a label in use from being dropped by
    // EndFrame.
    found->second.lastUsed = frame;
    return found->second.rendered;
}

void TextRasterizer::EndFrame(int frames)
{
    ++frame;
    const auto keep = static_cast<std::uint64_t>(std::max(0, frames));
    // With frames 2, an entry last used at frame 5 survives the calls that reach 6 and 7 and goes
    // at 8, when the difference is 3. A negative count acts as 0, which drops whatever was not
    // used since the previous call.
    std::erase_if(cache, [&](const auto& item) { return frame - item.second.lastUsed > keep; });
}

} // namespace engine
