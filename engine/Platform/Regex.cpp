// SPDX-License-Identifier: MIT
#include "engine/Platform/Regex.h"

#include "base/Log.h"

#include <regex>

namespace engine {

// Turns std::regex exceptions into return values: false from a match, a failed Status from a
// check. The pattern is compiled anew on each call, which repeated matching pays for.
bool Regex::IsMatch(std::string_view text, std::string_view pattern)
{
    try {
        std::regex expression(pattern.begin(), pattern.end(), std::regex::ECMAScript);
        return std::regex_search(text.begin(), text.end(), expression);
    } catch (const std::exception& error) { // regex_error, or error_complexity/stack while matching
        Log::Warning("Regex: cannot match pattern \"{}\": {}", std::string(pattern), error.what());
        return false;
    }
}

Status Regex::Check(std::string_view pattern)
{
    try {
        std::regex expression(pattern.begin(), pattern.end(), std::regex::ECMAScript);
        // The constructor throws on bad syntax, so getting here proves the pattern compiles,
        // though matching with it may still fail.
        return Status::Ok();
    } catch (const std::regex_error& error) {
        return Status::Fail(error.what());
    }
}

} // namespace engine
