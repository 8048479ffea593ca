// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Net/HttpRequest.h"

#include <cstddef>

namespace engine {

// Carries HTTP exchanges for HttpClient. Send never blocks and never completes inside the call; each
// request's completion runs exactly once, from inside a later Poll(), on the thread that polls.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    virtual void Send(HttpRequest request, HttpCompletion completion) = 0;
    virtual void Poll() = 0;
    // Requests sent whose completion has not run yet.
    virtual std::size_t inFlight() const = 0;
};

} // namespace engine
