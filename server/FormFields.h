// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

// The fields of one form-encoded request body. Only the body counts: fields in the address are never
// read, since the game sends its token and passwords in the body alone.
class FormFields {
public:
    // Fails on a broken escape, a repeated field name or a value that is not UTF-8.
    static engine::Result<FormFields> Parse(std::string_view body);

    // The field's text when it is present, not empty and at most maxLength characters long.
    std::optional<std::string> Text(std::string_view name, std::size_t maxLength) const;
    // The same limit counted in bytes, for large payloads.
    std::optional<std::string> Bytes(std::string_view name, std::size_t maxBytes) const;

private:
    std::map<std::string, std::string, std::less<>> values;
};

} // namespace backend
