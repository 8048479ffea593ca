// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"

#include <string>
#include <string_view>

namespace Orvalis {

// An http or https address split by libcurl's own parser, so the host checked here is the host the
// transport connects to.
struct Url {
    std::string scheme;       // lower case: "http" or "https"
    std::string host;         // as curl reads it; an IPv6 host keeps its brackets
    std::string port;         // empty when the address names none
    std::string pathAndQuery; // from the first "/" on, "/" at least

    // Fails on anything that is not an absolute http or https address with a host.
    static engine::Result<Url> Parse(std::string_view text);

    // localhost, 127.0.0.0/8 or [::1]: traffic that never leaves this machine.
    bool IsLoopback() const;

    // Form fields carry tokens and passwords, so plain http may only go to this machine; https may go
    // anywhere. Fails with the reason otherwise.
    engine::Status CheckCarriesSecretsSafely() const;

    // scheme://host[:port], without a trailing "/".
    std::string Origin() const;
};

} // namespace Orvalis
