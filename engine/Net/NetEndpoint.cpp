// SPDX-License-Identifier: MIT
#include "engine/Net/NetEndpoint.h"

#include <arpa/inet.h>

#include <charconv>

namespace engine {

// Converts between "host:port" text and a NetEndpoint: Parse fails with a reason at the first part
// that does not fit, and an endpoint it made comes back equal from its own ToString text.
Result<NetEndpoint> NetEndpoint::Parse(std::string_view text)
{
    std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) {
        return Result<NetEndpoint>::Fail("expected host:port");
    }
    std::string address(text.substr(0, colon));
    in_addr parsed{};
    if (inet_pton(AF_INET, address.c_str(), &parsed) != 1) {
        return Result<NetEndpoint>::Fail("the host is not an IPv4 address");
    }
    std::string_view portText = text.substr(colon + 1);
    unsigned port = 0;
    auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    // from_chars stops at the first character that is no digit, so end must reach the end of the
    // text: "80x" is refused, as are an empty port, 0 and 70000.
    if (error != std::errc() || end != portText.data() + portText.size() || port == 0 || port > 65535) {
        return Result<NetEndpoint>::Fail("the port is not a number from 1 to 65535");
    }
    return Result<NetEndpoint>::Ok(NetEndpoint{std::move(address), static_cast<std::uint16_t>(port)});
}

std::string NetEndpoint::ToString() const
{
    return address + ":" + std::to_string(port);
}

} // namespace engine
