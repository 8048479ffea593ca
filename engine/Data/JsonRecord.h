// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "engine/Core/Math.h"
#include "engine/Data/EnumNames.h"
#include "engine/Data/Field.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace engine {

using Json = nlohmann::ordered_json;

// What a read could not take: the paths ("character.health.max", "purchases[2]") of fields that were
// present with the wrong JSON type or out of range. Those fields keep their defaults, as missing ones do.
struct ReadReport {
    std::vector<std::string> wrongFields;

    bool clean() const { return wrongFields.empty(); }
};

// Reads and writes records declared with a `fields` tuple (Field.h): fields by name, in declaration
// order; enums by member name; nested records as objects; std::vector as arrays; Vector2/Vector3 as
// {x, y[, z]} and Color as {r, g, b, a}. Nothing here throws.
class JsonRecord {
public:
    template <typename T> static Json ToJson(const T& record);

    // Compact JSON text. Invalid UTF-8 in a string is replaced rather than thrown on.
    template <typename T> static std::string ToText(const T& record);

    // Fills `record` from `json`; fields missing from it keep the values `record` already has.
    template <typename T> static ReadReport FromJson(const Json& json, T& record);

    // Parses text as one record, starting from a default-constructed T. Fails only when the text is not
    // a JSON object; wrong-typed fields go to `report` when one is given.
    template <typename T> static Result<T> FromText(std::string_view text, ReadReport* report = nullptr);

    // Parses text holding one JSON value and nothing after it but white space; never throws.
    static Result<Json> Parse(std::string_view text);
    // The same, for text that must be a JSON object.
    static Result<Json> ParseObject(std::string_view text);
    static std::string Dump(const Json& json);
};

// How a type outside our code (glm vectors, Color) lists its fields.
template <typename T> struct ExternalFields;

template <> struct ExternalFields<Vector2> {
    static constexpr auto fields = std::tuple{Field{"x", &Vector2::x}, Field{"y", &Vector2::y}};
};

template <> struct ExternalFields<Vector3> {
    static constexpr auto fields =
        std::tuple{Field{"x", &Vector3::x}, Field{"y", &Vector3::y}, Field{"z", &Vector3::z}};
};

template <> struct ExternalFields<Color> {
    static constexpr auto fields = std::tuple{Field{"r", &Color::r}, Field{"g", &Color::g},
                                              Field{"b", &Color::b}, Field{"a", &Color::a}};
};

namespace json_record_detail {

template <typename T>
concept OwnFields = requires
{
    T::fields;
};

template <typename T>
concept Record = OwnFields<T> || requires
{
    ExternalFields<T>::fields;
};

template <typename T> constexpr const auto& FieldsOf()
{
    if constexpr (OwnFields<T>) {
        return T::fields;
    } else {
        return ExternalFields<T>::fields;
    }
}

template <typename T> struct IsVector : std::false_type {
};
template <typename T, typename A> struct IsVector<std::vector<T, A>> : std::true_type {
};

template <typename T> void Write(Json& out, const T& value);

template <typename T> void Read(const Json& in, T& value, const std::string& path, ReadReport& report);

std::string JoinPath(const std::string& parent, std::string_view name);
std::string IndexPath(const std::string& parent, std::size_t index);
double ShortestDouble(float value);

template <typename T> void Write(Json& out, const T& value)
{
    if constexpr (Record<T>) {
        out = Json::object();
        std::apply(
            [&](const auto&... field) {
                ((Write(out[std::string(field.name)], value.*(field.member))), ...);
            },
            FieldsOf<T>());
    } else if constexpr (NamedEnum<T>) {
        out = std::string(EnumName(value));
    } else if constexpr (IsVector<T>::value) {
        out = Json::array();
        for (const auto& element : value) {
            Write(out.emplace_back(), element);
        }
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (std::is_same_v<T, float>) {
        // 1.1f written through double would read 1.100000023841858 in a saved file.
        out = ShortestDouble(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        out = value;
    } else {
        static_assert(sizeof(T) == 0, "JsonRecord: this field type has no JSON form");
    }
}

template <typename T> bool ReadInteger(const Json& in, T& value)
{
    if (in.is_number_unsigned()) {
        auto number = in.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
            return false;
        }
        value = static_cast<T>(number);
        return true;
    }
    if (in.is_number_integer()) {
        auto number = in.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (number < 0 || static_cast<std::uint64_t>(number) > std::numeric_limits<T>::max()) {
                return false;
            }
        } else {
            if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) {
                return false;
            }
        }
        value = static_cast<T>(number);
        return true;
    }
    return false;
}

template <typename T> void Read(const Json& in, T& value, const std::string& path, ReadReport& report)
{
    bool taken = true;
    if constexpr (Record<T>) {
        if (!in.is_object()) {
            taken = false;
        } else {
            std::apply(
                [&](const auto&... field) {
                    (
                        [&] {
                            auto found = in.find(field.name);
                            if (found != in.end()) {
                                Read(*found, value.*(field.member), JoinPath(path, field.name), report);
                            }
                        }(),
                        ...);
                },
                FieldsOf<T>());
        }
    } else if constexpr (NamedEnum<T>) {
        std::optional<T> member =
            in.is_string() ? EnumFromName<T>(in.get_ref<const std::string&>()) : std::nullopt;
        taken = member.has_value();
        if (member) {
            value = *member;
        }
    } else if constexpr (IsVector<T>::value) {
        if (!in.is_array()) {
            taken = false;
        } else {
            T elements;
            for (std::size_t i = 0; i < in.size(); ++i) {
                typename T::value_type element{};
                ReadReport elementReport;
                Read(in[i], element, IndexPath(path, i), elementReport);
                // An element of the wrong kind is left out rather than invented from defaults.
                bool wholeElementWrong =
                    !elementReport.clean() && elementReport.wrongFields.front() == IndexPath(path, i);
                report.wrongFields.insert(report.wrongFields.end(), elementReport.wrongFields.begin(),
                                          elementReport.wrongFields.end());
                if (!wholeElementWrong) {
                    elements.push_back(std::move(element));
                }
            }
            value = std::move(elements);
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        taken = in.is_boolean();
        if (taken) {
            value = in.get<bool>();
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        taken = in.is_string();
        if (taken) {
            value = in.get<std::string>();
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        // 1e39 read into a float would be infinite: out of range, as an integer too large for its field is.
        double number = in.is_number() ? in.get<double>() : 0.0;
        taken = in.is_number() && std::isfinite(number) && std::fabs(number) <= std::numeric_limits<T>::max();
        if (taken) {
            value = static_cast<T>(number);
        }
    } else if constexpr (std::is_integral_v<T>) {
        taken = ReadInteger(in, value);
    } else {
        static_assert(sizeof(T) == 0, "JsonRecord: this field type has no JSON form");
    }
    if (!taken) {
        report.wrongFields.push_back(path);
    }
}

} // namespace json_record_detail

template <typename T> Json JsonRecord::ToJson(const T& record)
{
    Json out;
    json_record_detail::Write(out, record);
    return out;
}

template <typename T> std::string JsonRecord::ToText(const T& record)
{
    return Dump(ToJson(record));
}

template <typename T> ReadReport JsonRecord::FromJson(const Json& json, T& record)
{
    ReadReport report;
    json_record_detail::Read(json, record, std::string(), report);
    return report;
}

template <typename T> Result<T> JsonRecord::FromText(std::string_view text, ReadReport* report)
{
    Result<Json> parsed = ParseObject(text);
    if (!parsed) {
        return Result<T>::Fail(parsed.error());
    }
    T record{};
    ReadReport read = FromJson(parsed.value(), record);
    if (report != nullptr) {
        *report = std::move(read);
    }
    return Result<T>::Ok(std::move(record));
}

} // namespace engine
