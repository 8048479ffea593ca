// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"

#include <string_view>

namespace engine {

// Regular-expression matching (ECMAScript syntax) that never throws.
class Regex {
public:
    // Whether the pattern matches somewhere in text; anchors in the pattern make it a whole match.
    // An invalid pattern, or one too complex to run, logs once per call and gives false.
    static bool IsMatch(std::string_view text, std::string_view pattern);
    // Whether the pattern compiles, with the reason when it does not; logs nothing.
    static Status Check(std::string_view pattern);
};

} // namespace engine
