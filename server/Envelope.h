// SPDX-License-Identifier: MIT
#pragma once

#include "server/RefusalKeys.h"

#include <string>

namespace backend {

// The reply to every request: {"success", "message", "data"}, where data is itself a JSON text and
// message is a refusal key (empty on success). Built by the routes, written by the Router.
class Envelope {
public:
    // data must be a JSON text; "{}" when the operation has nothing to return.
    static Envelope Success(std::string data = "{}");
    static Envelope Refuse(Refusal refusal);

    bool success() const { return succeeded; }
    const std::string& message() const { return key; }
    const std::string& data() const { return payload; }

    std::string Body() const;

private:
    Envelope(bool success, std::string message, std::string data);

    bool succeeded;
    std::string key;
    std::string payload;
};

} // namespace backend
