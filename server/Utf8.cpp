// SPDX-License-Identifier: MIT
#include "server/Utf8.h"

namespace backend {

// IsValid walks the text one sequence at a time: the lead byte gives the count of continuation
// bytes and the first bits, and the finished code point is then checked. Length counts the bytes
// that are not continuation bytes, which is right only for text that IsValid accepts.
bool Utf8::IsValid(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t point = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Leads C0 and C1 could only spell points below 0x80, so two-byte forms need no overlong
        // check later.
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            point = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            point = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            point = lead & 0x07;
        } else {
            return false;
        }
        if (i + extra >= text.size()) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            point = (point << 6) | (next & 0x3F);
        }
        bool overlong = (extra == 2 && point < 0x800) || (extra == 3 && point < 0x10000);
        bool surrogate = point >= 0xD800 && point <= 0xDFFF;
        if (overlong || surrogate || point > 0x10FFFF) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

std::size_t Utf8::Length(std::string_view text)
{
    std::size_t count = 0;
    for (char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

} // namespace backend
