// SPDX-License-Identifier: MIT
#include "framework/Base/Request.h"

#include "base/Log.h"
#include "engine/Core/Dispatcher.h"
#include "engine/Data/JsonRecord.h"
#include "engine/Net/FormEncoding.h"
#include "engine/Net/HttpClient.h"
#include "framework/Base/Url.h"

#include <utility>

namespace Orvalis {
namespace {

// The reason an address may not be sent to, or empty when it may.
std::string Refusal(const std::string& uri)
{
    engine::Result<Url> url = Url::Parse(uri);
    if (!url) {
        return url.error();
    }
    engine::Status safe = url->CheckCarriesSecretsSafely();
    return safe ? std::string() : safe.error();
}

void Complete(const std::string& uri, const std::string& error, const std::string& body,
              const Request::Callback& callback)
{
    // Only the address and the transport's words: never the body, never a form field.
    engine::Log::Debug("Request/SendRequest => \nUri: {}\nError: {}", uri, error);
    if (callback) {
        // A body that came with a transport error is cut short or stale: never taken as a reply.
        callback(error.empty() ? Request::Read(body) : Request::Response{});
    }
}

} // namespace

void Request::Get(std::string uri, Callback callback)
{
    SendRequest(engine::HttpRequest{engine::HttpMethod::Get, std::move(uri), {}, {}}, std::move(callback));
}

void Request::Post(std::string uri, const engine::FormFields& formFields, Callback callback)
{
    engine::HttpRequest request{engine::HttpMethod::Post,
                                std::move(uri),
                                {{"Content-Type", std::string(engine::FormEncoding::contentType)}},
                                engine::FormEncoding::Encode(formFields)};
    SendRequest(std::move(request), std::move(callback));
}

void Request::SendRequest(engine::HttpRequest request, Callback callback)
{
    request.headers.emplace_back("Accept", "application/json");
    if (std::string refusal = Refusal(request.url); !refusal.empty()) {
        engine::Log::Error("Request: not sent: {}", refusal);
        // Answered on the next frame like any exchange, so no caller is called back inside its own call.
        engine::Dispatcher::Post([uri = std::move(request.url), refusal = std::move(refusal),
                                  callback = std::move(callback)] { Complete(uri, refusal, {}, callback); });
        return;
    }
    std::string uri = request.url;
    engine::HttpClient::Default().transport().Send(
        std::move(request),
        [uri = std::move(uri), callback = std::move(callback)](engine::HttpResponse response) {
            Complete(uri, response.error, response.body, callback);
        });
}

Request::Response Request::Read(const std::string& body)
{
    engine::Result<Response> envelope = engine::JsonRecord::FromText<Response>(body);
    return envelope ? envelope.value() : Response{};
}

} // namespace Orvalis
