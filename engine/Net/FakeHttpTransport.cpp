// SPDX-License-Identifier: MIT
#include "engine/Net/FakeHttpTransport.h"

namespace engine {

// Keeps every request in a list that never shrinks, so an index stays valid for Reply. Reply only
// stores the response, and Poll later hands it to the completion.
void FakeHttpTransport::Send(HttpRequest request, HttpCompletion completion)
{
    requests.push_back(Sent{std::move(request), std::move(completion), std::nullopt, false});
}

void FakeHttpTransport::Poll()
{
    // Indices, not iterators: a completion may send a new request, growing the list.
    std::size_t count = requests.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (requests[i].delivered || !requests[i].reply) {
            continue;
        }
        // Marked before the call, so a completion that itself calls Poll is not run twice. The
        // completion and response are taken out first because a new Send may move the list's
        // elements.
        requests[i].delivered = true;
        HttpCompletion completion = std::move(requests[i].completion);
        HttpResponse response = *requests[i].reply;
        if (completion) {
            completion(std::move(response));
        }
    }
}

std::size_t FakeHttpTransport::inFlight() const
{
    std::size_t waiting = 0;
    for (const Sent& request : requests) {
        waiting += request.delivered ? 0 : 1;
    }
    return waiting;
}

void FakeHttpTransport::Reply(std::size_t index, HttpResponse response)
{
    // An index out of range is ignored.
    if (index < requests.size() && !requests[index].reply) {
        requests[index].reply = std::move(response);
    }
}

void FakeHttpTransport::ReplyToAll(const HttpResponse& response)
{
    for (std::size_t i = 0; i < requests.size(); ++i) {
        Reply(i, response);
    }
}

} // namespace engine
