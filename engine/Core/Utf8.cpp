// SPDX-License-Identifier: MIT
#include "engine/Core/Utf8.h"

namespace engine {

namespace {

bool IsContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

} // namespace

std::string_view Utf8::Truncate(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes) {
        return text;
    }
    std::size_t cut = maxBytes;
    // The byte just past the cut starts the next character unless it continues the current one.
    while (cut > 0 && IsContinuationByte(text[cut])) {
        --cut;
    }
    return text.substr(0, cut);
}

} // namespace engine
