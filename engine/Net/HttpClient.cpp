// SPDX-License-Identifier: MIT
#include "engine/Net/HttpClient.h"

#include "engine/Net/CurlHttpTransport.h"
#include "engine/Net/FormEncoding.h"

namespace engine {

// Turns each call into an HttpRequest and passes it to the carrier, which does the sending and
// runs the callbacks from Poll.
HttpClient::HttpClient() : HttpClient(std::make_unique<CurlHttpTransport>())
{
}

HttpClient::HttpClient(std::unique_ptr<HttpTransport> transport) : carrier(std::move(transport))
{
}

// Created on first use and shared by every caller afterwards.
HttpClient& HttpClient::Default()
{
    static HttpClient client;
    return client;
}

void HttpClient::Get(std::string url, HttpHeaders headers, HttpCompletion callback)
{
    carrier->Send(HttpRequest{HttpMethod::Get, std::move(url), std::move(headers), {}}, std::move(callback));
}

void HttpClient::PostForm(std::string url, const FormFields& fields, HttpHeaders headers,
                          HttpCompletion callback)
{
    // Added after the caller's own headers, without checking whether they already hold a
    // Content-Type.
    headers.emplace_back("Content-Type", std::string(FormEncoding::contentType));
    carrier->Send(
        HttpRequest{HttpMethod::Post, std::move(url), std::move(headers), FormEncoding::Encode(fields)},
        std::move(callback));
}

void HttpClient::Poll()
{
    carrier->Poll();
}

void HttpClient::SetTransport(std::unique_ptr<HttpTransport> replacement)
{
    // The old transport is destroyed here, along with the requests it holds.
    carrier = std::move(replacement);
}

} // namespace engine
