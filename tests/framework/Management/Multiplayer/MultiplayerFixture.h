// SPDX-License-Identifier: MIT
#pragma once

#include "ChildProcess.h"

#include "tests/framework/Support/LiveBackend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Orvalis::test {

// What the session suites share: one pibo-backend with the accounts alice, bob and carol (each with an
// avatar), one pibo-relay, and a loopback port of the test's own for local sessions, so suites of other
// checkouts on this machine never meet on 7777.
class MultiplayerFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // A signed-in peer (an empty account: nobody signed in), started and ready for commands.
    std::unique_ptr<ChildProcess> Peer(const std::string& account);
    // Hosts and returns the session's code (empty for local); fails the test when the host did not start.
    std::string Host(ChildProcess& peer, const std::string& mode, int maxPlayers = 4);
    void Join(ChildProcess& peer, const std::string& mode, const std::string& code);
    // Waits until the peer's newest players line lists exactly `players` ("Host/alice/Cat|Client/bob/Dog").
    static bool SeesPlayers(ChildProcess& peer, const std::string& players,
                            std::chrono::milliseconds limit = std::chrono::seconds(10));
    static std::string LastPlayers(const ChildProcess& peer);

    static std::uint16_t relayPort;
    std::uint16_t localPort = 0;

private:
    static std::unique_ptr<LiveBackend> backend;
    static std::unique_ptr<ChildProcess> relay;
};

// A loopback UDP port nothing is bound to at the moment of asking.
std::uint16_t FreeUdpPort();
// Where a suite's processes keep their files.
std::string SuiteDirectory();

} // namespace Orvalis::test
