// SPDX-License-Identifier: MIT
#include "MultiplayerFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace Orvalis::test {

// Shared by all tests of a suite. The port stays 0 until SetUpTestSuite has read it from the
// relay's output.
std::uint16_t MultiplayerFixture::relayPort = 0;
std::unique_ptr<LiveBackend> MultiplayerFixture::backend;
std::unique_ptr<ChildProcess> MultiplayerFixture::relay;

namespace {

constexpr const char* password = "Secret123";

// Without the environment variable the path is relative to the working directory, so the tests
// then have to be started from the directory that holds "build".
std::string Binary(const std::string& relative)
{
    const char* binary = std::getenv("PIBO_BINARY_DIR");
    return (std::filesystem::path(binary != nullptr ? binary : "build") / relative).string();
}

} // namespace

// Creating a directory that already exists does nothing, so this can be called for every log file.
std::string SuiteDirectory()
{
    const char* base = std::getenv("XDG_DATA_HOME");
    std::filesystem::path directory = std::filesystem::path(base != nullptr ? base : ".") / "multiplayer";
    std::filesystem::create_directories(directory);
    return directory.string();
}

// Binding with port 0 makes the kernel choose a free port, and getsockname reads the choice back
// in network byte order. The probe is closed before returning, so the port isn't reserved: the
// caller should bind it soon.
std::uint16_t FreeUdpPort()
{
    int probe = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

void MultiplayerFixture::SetUpTestSuite()
{
    backend = std::make_unique<LiveBackend>("Multiplayer");
    ASSERT_TRUE(backend->running());
    // Changing an avatar needs a token, hence each account is created, logged in and only then
    // updated.
    for (const auto& [name, avatar] : {std::pair{"alice", "Cat"}, {"bob", "Dog"}, {"carol", "Fox"}}) {
        std::string email = std::string(name) + "@example.com";
        backend->ActiveAccount(email, password, name);
        auto login = backend->server().Post("/user/login", {{"email", email}, {"password", password}});
        auto changed = backend->server().Post(
            "/user/update/avatar", {{"token", login.Data().value("token", "")}, {"avatar", avatar}});
        ASSERT_TRUE(changed.success) << changed.message;
    }
    relay = std::make_unique<ChildProcess>(
        std::vector<std::string>{Binary("relay/pibo-relay"), "--port", "0"}, SuiteDirectory() + "/relay.log");
    std::optional<std::string> listening = relay->WaitForPrefix("pibo-relay: listening on 127.0.0.1:");
    ASSERT_TRUE(listening.has_value());
    relayPort = static_cast<std::uint16_t>(std::atoi(listening->substr(listening->rfind(':') + 1).c_str()));
}

void MultiplayerFixture::TearDownTestSuite()
{
    // The relay is null when the suite's setup stopped at an earlier assertion.
    if (relay) {
        relay->Stop();
    }
    relay.reset();
    backend.reset();
}

void MultiplayerFixture::SetUp()
{
    // A new port for each test keeps a local session of one test from being found by the next.
    localPort = FreeUdpPort();
}

// The log is named after the account, with "nobody" for an empty one. A peer that never prints
// "ready" is recorded as a failure but still returned, because ASSERT isn't possible here.
std::unique_ptr<ChildProcess> MultiplayerFixture::Peer(const std::string& account)
{
    std::vector<std::string> arguments{Binary("tests/support/MultiplayerPeer/multiplayer-peer"),
                                       "--relay",
                                       "127.0.0.1:" + std::to_string(relayPort),
                                       "--local-port",
                                       std::to_string(localPort),
                                       "--backend",
                                       backend->Url("")};
    if (!account.empty()) {
        arguments.insert(arguments.end(), {"--email", account + "@example.com", "--password", password});
    }
    std::string name = account.empty() ? "nobody" : account;
    auto peer = std::make_unique<ChildProcess>(arguments, SuiteDirectory() + "/" + name + ".log");
    EXPECT_TRUE(peer->WaitForPrefix("ready").has_value()) << name << " did not sign in";
    return peer;
}

std::string MultiplayerFixture::Host(ChildProcess& peer, const std::string& mode, int maxPlayers)
{
    // Counted before the command goes out, so the answer to an earlier "host" from the same peer
    // can't be taken for this one.
    std::size_t from = peer.lineCount();
    peer.Send("host " + mode + " " + std::to_string(maxPlayers));
    std::optional<std::string> answer = peer.WaitForPrefix("host ", std::chrono::seconds(10), from);
    EXPECT_TRUE(answer && answer->rfind("host true", 0) == 0) << (answer ? *answer : "no answer");
    // "host true " is ten characters long: "host true ABC123" yields "ABC123", while a bare "host
    // true" yields an empty code.
    return answer && answer->size() > 10 ? answer->substr(10) : std::string();
}

void MultiplayerFixture::Join(ChildProcess& peer, const std::string& mode, const std::string& code)
{
    // As in Host, the search starts after the lines already printed. With an empty code the
    // command simply ends in a space.
    std::size_t from = peer.lineCount();
    peer.Send("join " + mode + " " + code);
    std::optional<std::string> answer = peer.WaitForPrefix("join ", std::chrono::seconds(10), from);
    EXPECT_TRUE(answer && answer->rfind("join true", 0) == 0) << (answer ? *answer : "no answer");
}

std::string MultiplayerFixture::LastPlayers(const ChildProcess& peer)
{
    std::vector<std::string> printed = peer.lines();
    // Searches from the end because a peer prints a new list over time and only the latest one
    // counts. "(none)" equals no real list, so a peer that has printed nothing never matches by
    // accident.
    for (auto line = printed.rbegin(); line != printed.rend(); ++line) {
        if (line->rfind("players ", 0) == 0) {
            return line->substr(8);
        }
    }
    return "(none)";
}

bool MultiplayerFixture::SeesPlayers(ChildProcess& peer, const std::string& players,
                                     std::chrono::milliseconds limit)
{
    // Polls every 10 ms for an exact match, so the order of the players in the text matters too.
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (LastPlayers(peer) == players) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

} // namespace Orvalis::test
