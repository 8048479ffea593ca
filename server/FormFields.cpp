// SPDX-License-Identifier: MIT
#include "server/FormFields.h"

#include "server/Utf8.h"

namespace backend {
namespace {

// Turns a form-encoded body into a map of names to values and hands out copies under a size limit.
// Parse cuts the body at each "&" and each pair at its first "=", has Decode undo the escapes,
// checks the result as UTF-8 and stores it. The first bad pair fails the whole body, so a
// FormFields from Parse never holds just part of a request.
int HexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Gives nothing when an escape is cut short or has a character that is not a hex digit.
std::optional<std::string> Decode(std::string_view encoded)
{
    std::string decoded;
    decoded.reserve(encoded.size());
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        char c = encoded[i];
        if (c == '+') {
            decoded += ' ';
        } else if (c == '%') {
            // Both digits must lie inside the text: "%4" stops here, "%41" goes on.
            if (i + 2 >= encoded.size()) {
                return std::nullopt;
            }
            int high = HexValue(encoded[i + 1]);
            int low = HexValue(encoded[i + 2]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            // "%41" gives 4 * 16 + 1 = 65, the letter A. The loop's own step passes the percent
            // sign, so only the two digits are skipped here.
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            decoded += c;
        }
    }
    return decoded;
}

} // namespace

engine::Result<FormFields> FormFields::Parse(std::string_view body)
{
    FormFields fields;
    std::size_t start = 0;
    // After the last pair start is one past the size, which ends the loop: "a=1&b=2" has 7 bytes
    // and start runs 0, 4, 8. A trailing "&" only yields an empty pair.
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos) {
            end = body.size();
        }
        std::string_view pair = body.substr(start, end - start);
        start = end + 1;
        if (pair.empty()) {
            continue;
        }
        std::size_t equals = pair.find('=');
        // Split first, decoded after, so an escaped "&" or "=" stays part of the text. Without "="
        // the whole pair is the name and the value is empty.
        std::optional<std::string> name = Decode(pair.substr(0, equals));
        std::optional<std::string> value =
            Decode(equals == std::string_view::npos ? std::string_view{} : pair.substr(equals + 1));
        if (!name || !value) {
            return engine::Result<FormFields>::Fail("broken escape");
        }
        // Checked after decoding, because escapes can produce any byte.
        if (!Utf8::IsValid(*name) || !Utf8::IsValid(*value)) {
            return engine::Result<FormFields>::Fail("not UTF-8");
        }
        // Two values for one name would leave it to chance which one an operation acts on.
        if (!fields.values.emplace(std::move(*name), std::move(*value)).second) {
            return engine::Result<FormFields>::Fail("repeated field");
        }
    }
    return engine::Result<FormFields>::Ok(std::move(fields));
}

std::optional<std::string> FormFields::Text(std::string_view name, std::size_t maxLength) const
{
    auto found = values.find(name);
    // Missing, empty and too long all look the same to the caller.
    if (found == values.end() || found->second.empty() || Utf8::Length(found->second) > maxLength) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<std::string> FormFields::Bytes(std::string_view name, std::size_t maxBytes) const
{
    auto found = values.find(name);
    if (found == values.end() || found->second.empty() || found->second.size() > maxBytes) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace backend
