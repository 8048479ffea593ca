// SPDX-License-Identifier: MIT
#include "engine/Core/TypeName.h"

namespace engine::detail {

// Copies the text left to right, turning each "::" into one '.' and keeping a lone ':': "a::b"
// becomes "a.b".
std::string DottedTypeName(std::string_view raw)
{
    std::string dotted;
    dotted.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == ':' && i + 1 < raw.size() && raw[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += raw[i];
        }
    }
    return dotted;
}

} // namespace engine::detail
