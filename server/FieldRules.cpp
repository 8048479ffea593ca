// SPDX-License-Identifier: MIT
#include "server/FieldRules.h"

#include "server/Utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace backend {
namespace {

// Judges field texts without changing them or keeping any state. Characters are compared with
// fixed ASCII ranges and not with the C library's character functions, so the answer does not
// depend on the locale. Where other characters are allowed, lengths come from Utf8.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

bool FieldRules::IsNickname(std::string_view nickname)
{
    // Bytes may stand for characters here, since the test below lets only ASCII through.
    if (nickname.size() < 2 || nickname.size() > nicknameLength) {
        return false;
    }
    return std::all_of(nickname.begin(), nickname.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_' || c == '-';
    });
}

bool FieldRules::IsEmail(std::string_view email)
{
    if (Utf8::Length(email) > emailLength || std::any_of(email.begin(), email.end(), IsSpace)) {
        return false;
    }
    // Some "@" after the first character, then at least one character before a point that is not last.
    std::size_t at = email.find('@', 1);
    std::size_t point = email.rfind('.');
    return at != std::string_view::npos && point != std::string_view::npos && point > at + 1 &&
           point + 1 < email.size();
}

bool FieldRules::IsPassword(std::string_view password)
{
    // Counted in characters, so a letter of several bytes counts once.
    if (Utf8::Length(password) < 8 || Utf8::Length(password) > passwordLength) {
        return false;
    }
    auto has = [password](auto predicate) {
        return std::any_of(password.begin(), password.end(), predicate);
    };
    return !has([](char c) { return c == '\n' || c == '\r'; }) &&
           has([](char c) { return c >= 'A' && c <= 'Z'; }) &&
           has([](char c) { return c >= 'a' && c <= 'z'; }) &&
           has([](char c) { return c >= '0' && c <= '9'; });
}

bool FieldRules::IsJsonText(std::string_view text)
{
    return text.find('\0') == std::string_view::npos && nlohmann::json::accept(text);
}

} // namespace backend
