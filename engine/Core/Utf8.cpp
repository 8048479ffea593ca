// SPDX-License-Identifier: MIT
#include "engine/Core/Utf8.h"

namespace engine {

namespace {

bool IsContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

// The length a lead byte announces; a stray continuation or an invalid byte stands alone.
std::size_t AnnouncedLength(char lead)
{
    auto byte = static_cast<unsigned char>(lead);
    if ((byte & 0xE0u) == 0xC0u) {
        return 2;
    }
    if ((byte & 0xF0u) == 0xE0u) {
        return 3;
    }
    if ((byte & 0xF8u) == 0xF0u) {
        return 4;
    }
    return 1;
}

} // namespace

std::string_view Utf8::Truncate(std::string_view text, std::size_t maxBytes)
{
    std::size_t cut = text.size() <= maxBytes ? text.size() : maxBytes;
    // The last character that starts before the cut, and whether all of it fits.
    std::size_t lead = cut;
    while (lead > 0 && cut - lead < 4) {
        --lead;
        if (!IsContinuationByte(text[lead])) {
            break;
        }
    }
    if (lead < cut && !IsContinuationByte(text[lead]) && cut - lead < AnnouncedLength(text[lead])) {
        cut = lead;
    }
    return text.substr(0, cut);
}

} // namespace engine
