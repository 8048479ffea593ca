// SPDX-License-Identifier: MIT
#include "relay/RelayOptions.h"

#include <CLI/CLI.hpp>

#include <arpa/inet.h>

namespace relay {

// Overwrites the struct's defaults with what CLI11 reads from argv and turns its exceptions into a
// Result. A request for help counts as success and skips the address check, so the caller has to
// look at help before using the other fields.
engine::Result<RelayOptions> RelayOptions::Parse(int argc, const char* const* argv)
{
    RelayOptions options;
    CLI::App app{"pibo-relay: hands out join codes and forwards a session's traffic between its host and its "
                 "clients"};
    app.add_option("--address", options.address, "IPv4 address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "UDP port to listen on (0 picks a free one)")
        ->capture_default_str();
    // A value outside 1 to 4095 makes parse throw, so 0 or 4096 ends as a failed Result.
    app.add_option("--max-allocations", options.maxAllocations, "sessions served at once")
        ->capture_default_str()
        ->check(CLI::Range(std::size_t{1}, std::size_t{4095}));
    app.add_option("--bind-seconds", options.bindSeconds,
                   "seconds an allocation or a join waits for its transport")
        ->capture_default_str()
        ->check(CLI::Range(1, 3600));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler has to come first or help would be
        // reported as a failure.
        options.help = true;
        options.helpText = app.help();
        return engine::Result<RelayOptions>::Ok(std::move(options));
    } catch (const CLI::ParseError& error) {
        return engine::Result<RelayOptions>::Fail(error.what());
    }
    in_addr parsed{};
    // inet_pton takes only numeric addresses, so a host name such as localhost is refused here.
    if (inet_pton(AF_INET, options.address.c_str(), &parsed) != 1) {
        return engine::Result<RelayOptions>::Fail("--address: '" + options.address +
                                                  "' is not an IPv4 address");
    }
    return engine::Result<RelayOptions>::Ok(std::move(options));
}

} // namespace relay
