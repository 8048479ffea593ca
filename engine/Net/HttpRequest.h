// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Header and form field lists keep insertion order: the wire order is the caller's order.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;
using FormFields = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::string body; // sent with Post only
};

// The outcome of one exchange. `error` is the transport's error text, empty when a reply arrived
// (whatever its status); `status` is the HTTP status code, 0 when no reply arrived.
struct HttpResponse {
    std::string body;
    std::string error;
    long status = 0;

    bool transportOk() const { return error.empty(); }
};

using HttpCompletion = std::function<void(HttpResponse)>;

} // namespace engine
