// SPDX-License-Identifier: MIT
#include "engine/UI/TextMeasure.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

TextMeasure::Function& installed()
{
    static TextMeasure::Function function;
    return function;
}

// Code points, so an accented letter counts once however many bytes UTF-8 gives it.
int CodePoints(const std::string& text, std::size_t begin, std::size_t end)
{
    int count = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

} // namespace

Vector2 TextMeasure::Measure(const std::string& text, const TextMeasureRequest& request)
{
    return installed() ? installed()(text, request) : Estimate(text, request);
}

TextMeasure::Function TextMeasure::SetFunction(Function function)
{
    Function previous = std::move(installed());
    installed() = std::move(function);
    return previous;
}

Vector2 TextMeasure::Estimate(const std::string& text, const TextMeasureRequest& request)
{
    const float glyph = static_cast<float>(request.size) * 0.5f;
    const float lineHeight = static_cast<float>(request.size) * 1.2f;
    float widest = 0.0f;
    int lines = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        // Greedy wrap of one paragraph at spaces; a word longer than the width stands on its own line.
        float lineWidth = 0.0f;
        std::size_t word = start;
        ++lines;
        while (word < end) {
            std::size_t space = std::min(text.find(' ', word), end);
            float wordWidth = static_cast<float>(CodePoints(text, word, space)) * glyph;
            float withSpace = lineWidth > 0.0f ? lineWidth + glyph + wordWidth : wordWidth;
            if (request.maxWidth > 0.0f && lineWidth > 0.0f && withSpace > request.maxWidth) {
                widest = std::max(widest, lineWidth);
                ++lines;
                lineWidth = wordWidth;
            } else {
                lineWidth = withSpace;
            }
            word = space + 1;
        }
        widest = std::max(widest, lineWidth);
        start = end + 1;
    }
    return {widest, static_cast<float>(lines) * lineHeight};
}

} // namespace engine
