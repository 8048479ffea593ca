// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "engine/Net/HttpRequest.h"

#include <string>
#include <string_view>

namespace engine {

// application/x-www-form-urlencoded, as browsers send forms: letters, digits and "*-._" stay, a space
// becomes "+", every other byte (UTF-8 included) becomes %XX. Fields keep their order.
class FormEncoding {
public:
    static constexpr std::string_view contentType = "application/x-www-form-urlencoded";

    static std::string Encode(const FormFields& fields);
    static std::string EncodeComponent(std::string_view text);
    // Fails on a malformed escape ("%4", "%zz"); empty text gives no fields.
    static Result<FormFields> Decode(std::string_view body);
    static Result<std::string> DecodeComponent(std::string_view text);
};

} // namespace engine
