// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

namespace Orvalis {

// A three-part application version (major.minor.patch), as the status gate compares it.
struct Version {
    enum class Comparison { Less = 0, Equal = 1, Greater = 2 };

    Version(int majorPart, int minorPart, int patchPart);

    // Reads "major.minor.patch"; parts after the third are ignored. Each of the first three parts is a
    // decimal integer, white space around it and a leading sign allowed. Anything else is no version.
    static std::optional<Version> Parse(std::string_view text);

    // How `target` stands against this version: Greater when target is newer.
    Comparison Compare(const Version& target) const;

    int major;
    int minor;
    int patch;
};

} // namespace Orvalis
