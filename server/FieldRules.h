// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

namespace backend {

// What the server accepts in each account field: the same rules and limits as the game's own forms, so a
// text the game lets through is never refused here, and nothing the forms would refuse is stored.
class FieldRules {
public:
    // Character limits of the game's input fields; the password field has none there, so one is set here.
    static constexpr std::size_t emailLength = 256;
    static constexpr std::size_t nicknameLength = 32;
    static constexpr std::size_t passwordLength = 256;
    static constexpr std::size_t codeLength = 6;
    // The longest text any field may carry before its own rule looks at it.
    static constexpr std::size_t fieldLength = 1024;
    // Limits of fields that no player types.
    static constexpr std::size_t identifierLength = 256;
    static constexpr std::size_t avatarLength = 128;
    static constexpr std::size_t nameLength = 128;
    static constexpr std::size_t recordBytes = 1024 * 1024;

    // Two or more ASCII letters, digits, points, underscores or hyphens.
    static bool IsNickname(std::string_view nickname);
    // No white space; something, "@", something, ".", something.
    static bool IsEmail(std::string_view email);
    // Eight or more characters, no line break, with an upper-case and a lower-case ASCII letter and a digit.
    static bool IsPassword(std::string_view password);
    // One JSON value with nothing after it but white space. A NUL byte is refused wherever it stands: the
    // JSON parser would take it for the end of the text and let anything after it through.
    static bool IsJsonText(std::string_view text);
};

} // namespace backend
