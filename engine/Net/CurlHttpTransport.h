// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Net/HttpTransport.h"

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <vector>

namespace engine {

// HTTP over libcurl's multi interface: no thread of its own; Poll() advances every exchange a step
// without waiting. Each exchange is bounded by a connect time-out and a total time-out, so a server
// that never answers ends as a failure instead of leaving its caller waiting forever, and by a reply
// size, so a server that sends without end cannot fill the game's memory.
class CurlHttpTransport final : public HttpTransport {
public:
    struct Options {
        std::chrono::milliseconds connectTimeout{10'000};
        std::chrono::milliseconds totalTimeout{30'000};
        // A reply body past this many bytes ends the exchange as a failure. The largest reply the game
        // expects carries a saved game of at most 1 MiB, escaped inside an envelope.
        std::size_t maxReplyBytes = 4 * 1024 * 1024;
    };

    CurlHttpTransport();
    explicit CurlHttpTransport(Options options);
    // Drops exchanges still running; their completions never run.
    ~CurlHttpTransport() override;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    void Send(HttpRequest request, HttpCompletion completion) override;
    void Poll() override;
    std::size_t inFlight() const override { return running.size() + refused.size(); }

private:
    struct Exchange;

    Options options;
    void* multi;                                        // CURLM*
    std::map<void*, std::unique_ptr<Exchange>> running; // by CURL* easy handle
    // Requests that could not start; they complete as failures at the next Poll, never inside Send.
    std::vector<std::pair<HttpCompletion, HttpResponse>> refused;
};

} // namespace engine
