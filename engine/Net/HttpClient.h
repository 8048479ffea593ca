// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Net/HttpTransport.h"

#include <memory>
#include <string>

namespace engine {

// GET and form-encoded POST over an HttpTransport (libcurl by default, a fake in tests). Calls return
// at once; each callback runs once, from inside a later Poll() on the main thread. Many requests may be
// in flight; they complete in any order. Nothing here logs a body, a header value or a form field.
class HttpClient {
public:
    HttpClient();
    explicit HttpClient(std::unique_ptr<HttpTransport> transport);

    // The application's client; its Poll() belongs in the frame loop.
    static HttpClient& Default();

    void Get(std::string url, HttpHeaders headers, HttpCompletion callback);
    // The body is the fields form-encoded in their order, sent as application/x-www-form-urlencoded.
    void PostForm(std::string url, const FormFields& fields, HttpHeaders headers, HttpCompletion callback);

    // Call once per frame.
    void Poll();

    // Replaces the transport (tests); requests in flight on the old one are dropped uncompleted.
    void SetTransport(std::unique_ptr<HttpTransport> replacement);
    HttpTransport& transport() { return *carrier; }
    std::size_t inFlight() const { return carrier->inFlight(); }

private:
    std::unique_ptr<HttpTransport> carrier;
};

} // namespace engine
