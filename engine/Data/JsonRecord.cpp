// SPDX-License-Identifier: MIT
#include "engine/Data/JsonRecord.h"

#include <charconv>
#include <cstdlib>

namespace engine {

Result<Json> JsonRecord::Parse(std::string_view text)
{
    // nlohmann's reader takes a NUL byte for the end of its input, so '{"a":1}\0junk' would read as
    // {"a":1}. A raw NUL is never valid JSON (not white space, and escaped inside strings), so any
    // text holding one is refused whole.
    if (text.find('\0') != std::string_view::npos) {
        return Result<Json>::Fail("not JSON");
    }
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        return Result<Json>::Fail("not JSON");
    }
    return Result<Json>::Ok(std::move(parsed));
}

Result<Json> JsonRecord::ParseObject(std::string_view text)
{
    Result<Json> parsed = Parse(text);
    if (!parsed) {
        return parsed;
    }
    if (!parsed->is_object()) {
        return Result<Json>::Fail("not a JSON object");
    }
    return parsed;
}

std::string JsonRecord::Dump(const Json& json)
{
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace json_record_detail {

std::string JoinPath(const std::string& parent, std::string_view name)
{
    if (parent.empty()) {
        return std::string(name);
    }
    std::string path = parent;
    path += '.';
    path += name;
    return path;
}

std::string IndexPath(const std::string& parent, std::size_t index)
{
    return parent + "[" + std::to_string(index) + "]";
}

double ShortestDouble(float value)
{
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) {
        return value;
    }
    *end = '\0';
    return std::strtod(buffer, nullptr);
}

} // namespace json_record_detail
} // namespace engine
