// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/Field.h"
#include "engine/Net/HttpRequest.h"

#include <functional>
#include <string>
#include <tuple>

namespace Orvalis {

// Every call to the backend: one HTTP exchange asking for JSON, whose reply reaches the caller as the
// envelope Response, once, on the main thread (inside the engine's per-frame platform poll). Holds no
// state; the exchange rides on engine::HttpClient::Default().
class Request {
public:
    // The reply envelope. `message` is a "Notification" key explaining a refusal; `data` is a second
    // JSON document carried as text, read by the caller into its operation's own record.
    struct Response {
        bool success = false;
        std::string message;
        std::string data;

        static constexpr auto fields =
            std::tuple{engine::Field{"success", &Response::success},
                       engine::Field{"message", &Response::message}, engine::Field{"data", &Response::data}};
    };

    using Callback = std::function<void(Response)>;

    static void Get(std::string uri, Callback callback);
    // The fields travel form-encoded in their order.
    static void Post(std::string uri, const engine::FormFields& formFields, Callback callback);
    // Sends a prepared request and returns at once. `callback` may be empty. The reply comes back once:
    // a body that is a JSON object as the envelope it holds, whatever the HTTP status; anything else
    // (no reply, an empty body, HTML, a JSON array) as the failure envelope. The transport's time-outs
    // end an exchange that never completes, as a failure. Plain http is sent only to this machine,
    // since form fields carry tokens and passwords; any other address fails without being contacted.
    static void SendRequest(engine::HttpRequest request, Callback callback);

    // The envelope a body stands for, by the rules above.
    static Response Read(const std::string& body);
};

} // namespace Orvalis
