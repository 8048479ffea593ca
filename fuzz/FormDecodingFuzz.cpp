// SPDX-License-Identifier: MIT
// A request body as the backend decodes it, and the game's own form encoding of the same fields.
#include "fuzz/FuzzSupport.h"

#include "engine/Net/FormEncoding.h"
#include "server/FieldRules.h"
#include "server/FormFields.h"
#include "server/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view body(reinterpret_cast<const char*>(data), size);

    engine::Result<backend::FormFields> fields = backend::FormFields::Parse(body);
    if (fields) {
        for (const char* name : {"token", "email", "password", "nickname", "code", "identifier", "avatar",
                                 "name", "type", "data", "value"}) {
            if (std::optional<std::string> text = fields->Text(name, backend::FieldRules::fieldLength)) {
                fuzz::Require(backend::Utf8::IsValid(*text), "a decoded field is UTF-8");
                backend::FieldRules::IsEmail(*text);
                backend::FieldRules::IsNickname(*text);
                backend::FieldRules::IsPassword(*text);
            }
            fields->Bytes(name, backend::FieldRules::recordBytes);
        }
    }

    // What the game encodes, the server decodes to the same fields, in the same order.
    engine::Result<engine::FormFields> decoded = engine::FormEncoding::Decode(body);
    if (decoded) {
        engine::Result<engine::FormFields> again =
            engine::FormEncoding::Decode(engine::FormEncoding::Encode(decoded.value()));
        fuzz::Require(again.ok() && again.value() == decoded.value(),
                      "form fields survive encoding and decoding");
    }
    return 0;
}
