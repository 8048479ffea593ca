// SPDX-License-Identifier: MIT
#include "engine/Net/FormEncoding.h"

namespace engine {
namespace {

// Converts between field lists and form-encoded text. Encode joins the encoded names and values
// with "=" and "&", while Decode splits on those signs first and unescapes each piece afterwards,
// so an escaped "&" or "=" stays part of its value.
bool IsKept(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
           c == '-' || c == '.' || c == '_';
}

// Takes either letter case and gives -1 for anything that is not a hex digit.
int HexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

} // namespace

std::string FormEncoding::EncodeComponent(std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (char c : text) {
        // A plain char may be signed, and a negative value would index outside the hex table. The
        // byte 0xC3 becomes "%C3".
        auto byte = static_cast<unsigned char>(c);
        if (IsKept(byte)) {
            encoded += c;
        } else if (byte == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += hex[byte >> 4];
            encoded += hex[byte & 0x0f];
        }
    }
    return encoded;
}

std::string FormEncoding::Encode(const FormFields& fields)
{
    std::string body;
    for (const auto& [name, value] : fields) {
        // Empty only before the first field, since even an empty name and value add "=".
        if (!body.empty()) {
            body += '&';
        }
        body += EncodeComponent(name);
        body += '=';
        body += EncodeComponent(value);
    }
    return body;
}

Result<std::string> FormEncoding::DecodeComponent(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%') {
            // Both digits must lie inside the text: "%41" has 0 + 2 < 3, but "%4" has 0 + 2 < 2
            // and fails.
            bool complete = i + 2 < text.size();
            int high = complete ? HexValue(text[i + 1]) : -1;
            int low = complete ? HexValue(text[i + 2]) : -1;
            if (high < 0 || low < 0) {
                return Result<std::string>::Fail("malformed escape");
            }
            // "%2B" gives 2 * 16 + 11 = 43, a literal plus sign.
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return Result<std::string>::Ok(std::move(decoded));
}

Result<FormFields> FormEncoding::Decode(std::string_view body)
{
    FormFields fields;
    while (!body.empty()) {
        std::size_t end = body.find('&');
        std::string_view pair = body.substr(0, end);
        std::size_t equals = pair.find('=');
        Result<std::string> name = DecodeComponent(pair.substr(0, equals));
        // A pair without "=" gets an empty value, and only the first "=" splits, so "a=b=c" gives
        // "a" and "b=c".
        Result<std::string> value =
            DecodeComponent(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
        if (!name || !value) {
            return Result<FormFields>::Fail("malformed escape");
        }
        fields.emplace_back(std::move(name).value(), std::move(value).value());
        body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
    }
    return Result<FormFields>::Ok(std::move(fields));
}

} // namespace engine
