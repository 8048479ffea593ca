// SPDX-License-Identifier: MIT
#include "server/Envelope.h"

#include <nlohmann/json.hpp>

namespace backend {

Envelope::Envelope(bool success, std::string message, std::string data)
    : succeeded(success), key(std::move(message)), payload(std::move(data))
{
}

Envelope Envelope::Success(std::string data)
{
    return Envelope(true, {}, std::move(data));
}

Envelope Envelope::Refuse(Refusal refusal)
{
    return Envelope(false, std::string(KeyOf(refusal)), "{}");
}

std::string Envelope::Body() const
{
    nlohmann::ordered_json body;
    body["success"] = succeeded;
    body["message"] = key;
    body["data"] = payload;
    // Inputs are checked as UTF-8 on the way in; replacing keeps a stray byte from ever throwing here.
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace backend
