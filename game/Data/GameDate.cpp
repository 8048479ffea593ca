// SPDX-License-Identifier: MIT
#include "game/Data/GameDate.h"

#include "engine/Platform/Culture.h"

#include <fmt/format.h>

#include <charconv>

namespace {

// Reads exactly `digits` decimal digits at `text[at]`.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t digits, int& out)
{
    // Checked before any character is read, so a short text fails instead of being read past its
    // end.
    if (at + digits > text.size()) {
        return false;
    }
    // from_chars alone would accept a leading minus or stop early at a non-digit, so every
    // character is checked first.
    for (std::size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    std::from_chars(text.data() + at, text.data() + at + digits, out);
    return true;
}

std::optional<engine::DateTime> ParseFixedForm(std::string_view text)
{
    // YYYY-MM-DDTHH:MM:SS
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    engine::DateTime value;
    // Fields sit at fixed offsets: in "2024-06-15T13:45:30" the two digits at 5 give month 6.
    // valid() comes last, once all six fields are filled.
    if (!ReadNumber(text, 0, 4, value.year) || !ReadNumber(text, 5, 2, value.month) ||
        !ReadNumber(text, 8, 2, value.day) || !ReadNumber(text, 11, 2, value.hour) ||
        !ReadNumber(text, 14, 2, value.minute) || !ReadNumber(text, 17, 2, value.second) || !value.valid()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string GameDate::ToText(const engine::DateTime& dateTime)
{
    // Zero padding keeps the separators where ParseFixedForm looks for them: 5 June gives "06-05",
    // not "6-5".
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", dateTime.year, dateTime.month, dateTime.day,
                       dateTime.hour, dateTime.minute, dateTime.second);
}

std::optional<engine::DateTime> GameDate::Parse(std::string_view text)
{
    if (text.empty()) {
        return std::nullopt;
    }
    // Tried first because its result does not depend on the current culture.
    if (std::optional<engine::DateTime> fixed = ParseFixedForm(text)) {
        return fixed;
    }
    return engine::Culture::Current().ParseDateTime(text);
}
