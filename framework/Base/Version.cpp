// SPDX-License-Identifier: MIT
#include "framework/Base/Version.h"

#include <array>
#include <charconv>

namespace Orvalis {

namespace {

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<int> ParseInteger(std::string_view text)
{
    text = Trim(text);
    // from_chars takes a minus but not a plus.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

Version::Comparison CompareNumbers(int own, int target)
{
    return target > own ? Version::Comparison::Greater : Version::Comparison::Less;
}

} // namespace

Version::Version(int majorPart, int minorPart, int patchPart)
    : major(majorPart), minor(minorPart), patch(patchPart)
{
}

std::optional<Version> Version::Parse(std::string_view text)
{
    std::array<int, 3> parts{};
    for (int& part : parts) {
        const size_t point = text.find('.');
        const std::string_view piece = text.substr(0, point);
        const std::optional<int> number = ParseInteger(piece);
        if (!number) {
            return std::nullopt;
        }
        part = *number;
        if (point == std::string_view::npos) {
            text = {};
            if (&part != &parts.back()) {
                return std::nullopt;
            }
        } else {
            text.remove_prefix(point + 1);
        }
    }
    return Version(parts[0], parts[1], parts[2]);
}

Version::Comparison Version::Compare(const Version& target) const
{
    if (major != target.major) {
        return CompareNumbers(major, target.major);
    }
    if (minor != target.minor) {
        return CompareNumbers(minor, target.minor);
    }
    if (patch != target.patch) {
        return CompareNumbers(patch, target.patch);
    }
    return Comparison::Equal;
}

} // namespace Orvalis
