// SPDX-License-Identifier: MIT
#include "framework/Base/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace Orvalis {
namespace {

struct UrlHandleDeleter {
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};

std::string Part(CURLU* handle, CURLUPart part, unsigned flags = 0)
{
    char* text = nullptr;
    if (curl_url_get(handle, part, &text, flags) != CURLUE_OK || text == nullptr) {
        return {};
    }
    std::string copy(text);
    curl_free(text);
    return copy;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

engine::Result<Url> Url::Parse(std::string_view text)
{
    std::unique_ptr<CURLU, UrlHandleDeleter> handle(curl_url());
    const std::string copy(text);
    if (!handle || copy.find_first_of(" \t\r\n") != std::string::npos ||
        curl_url_set(handle.get(), CURLUPART_URL, copy.c_str(), 0) != CURLUE_OK) {
        return engine::Result<Url>::Fail("not an address: '" + copy + "'");
    }
    Url url;
    url.scheme = Lower(Part(handle.get(), CURLUPART_SCHEME));
    url.host = Lower(Part(handle.get(), CURLUPART_HOST));
    url.port = Part(handle.get(), CURLUPART_PORT);
    url.pathAndQuery = Part(handle.get(), CURLUPART_PATH);
    if (url.pathAndQuery.empty()) {
        url.pathAndQuery = "/";
    }
    if (std::string query = Part(handle.get(), CURLUPART_QUERY); !query.empty()) {
        url.pathAndQuery += "?" + query;
    }
    if ((url.scheme != "http" && url.scheme != "https") || url.host.empty()) {
        return engine::Result<Url>::Fail("not an http or https address: '" + copy + "'");
    }
    return engine::Result<Url>::Ok(std::move(url));
}

bool Url::IsLoopback() const
{
    if (host == "localhost") {
        return true;
    }
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        in6_addr v6{};
        const std::string inner = host.substr(1, host.size() - 2);
        return inet_pton(AF_INET6, inner.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
    }
    return false;
}

engine::Status Url::CheckCarriesSecretsSafely() const
{
    if (scheme == "http" && !IsLoopback()) {
        return engine::Status::Fail("plain http is allowed only to this machine; use https for " + host);
    }
    return engine::Status::Ok();
}

std::string Url::Origin() const
{
    return scheme + "://" + host + (port.empty() ? "" : ":" + port);
}

} // namespace Orvalis
