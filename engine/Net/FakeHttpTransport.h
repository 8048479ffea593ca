// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Net/HttpTransport.h"

#include <optional>
#include <vector>

namespace engine {

// A transport for tests of code above HttpClient: it records what was sent and completes a request
// only when the test says so, at the next Poll(), as the real transport would.
class FakeHttpTransport final : public HttpTransport {
public:
    struct Sent {
        HttpRequest request;
        HttpCompletion completion;
        std::optional<HttpResponse> reply; // set by Reply, delivered at the next Poll
        bool delivered = false;
    };

    void Send(HttpRequest request, HttpCompletion completion) override;
    void Poll() override;
    std::size_t inFlight() const override;

    // Every request sent so far, in order, delivered ones included.
    const std::vector<Sent>& sent() const { return requests; }
    // Queues the reply of request `index` (a second reply to the same request is ignored).
    void Reply(std::size_t index, HttpResponse response);
    // Replies to every request still waiting, with the same response.
    void ReplyToAll(const HttpResponse& response);

private:
    std::vector<Sent> requests;
};

} // namespace engine
