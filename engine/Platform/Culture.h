// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Platform/DateTime.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A device culture through ICU: its general date-and-time text, culture-aware comparison for sorting
// and lower-casing. A cheap-to-copy value; Current() is the process's culture, read from the
// environment (LC_ALL, then LANG) unless SetCurrent pinned another, as tests do.
class Culture {
public:
    // Accepts BCP 47 ("es-ES") and POSIX ("es_ES.UTF-8@euro") names; "C", "POSIX" and empty mean en-US.
    static Culture FromName(std::string_view name);
    static Culture FromEnvironment();

    static const Culture& Current();
    static void SetCurrent(Culture culture);

    // BCP 47 name, e.g. "es-ES".
    const std::string& name() const;
    // The language part, e.g. "es".
    std::string language() const;

    // Short date followed by the time to the second, four-digit year, in this culture's form
    // ("6/15/2024, 1:45:30 PM" in en-US, "15/6/2024, 13:45:30" in es-ES).
    std::string FormatDateTime(const DateTime& dateTime) const;
    // Reads FormatDateTime's text back. Empty, partial or unparsable text gives nothing.
    std::optional<DateTime> ParseDateTime(std::string_view text) const;

    // Negative, zero or positive as a sorts before, with or after b in this culture's collation.
    int Compare(std::string_view a, std::string_view b) const;
    bool Less(std::string_view a, std::string_view b) const { return Compare(a, b) < 0; }

    // Lower-cases with this culture's rules (Turkish dotless i, for one).
    std::string ToLower(std::string_view text) const;

private:
    struct Impl;
    explicit Culture(std::shared_ptr<const Impl> impl);

    std::shared_ptr<const Impl> impl;
};

} // namespace engine
