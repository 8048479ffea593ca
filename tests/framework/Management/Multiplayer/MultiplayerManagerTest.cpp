// SPDX-License-Identifier: MIT
// The session service in this process: how starts answer, what a session holds, how it ends.
#include "MultiplayerFixture.h"

#include "base/LogCapture.h"
#include "engine/App/Application.h"
#include "engine/App/FramePhase.h"
#include "engine/Net/NetworkLayer.h"
#include "engine/Net/RelayService.h"
#include "engine/Platform/PlatformServices.h"
#include "engine/Scene/SceneManager.h"
#include "framework/Management/Multiplayer/Components/Player.h"
#include "framework/Management/Multiplayer/MultiplayerManager.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Orvalis::test {
namespace {

// Runs the manager inside the test process against the fixture's relay. Frames advance only when a
// test steps them, so whatever happens between two steps is under the test's control.
class MultiplayerManagerTest : public MultiplayerFixture {
protected:
    void SetUp() override
    {
        // The base class picks localPort, which is handed to the manager below, so it has to run
        // first.
        MultiplayerFixture::SetUp();
        engine::RelayService::Default().server(engine::NetEndpoint{"127.0.0.1", relayPort});
        // Polls the platform services in the Input phase of each stepped frame.
        poll = engine::Application::AddPhaseHook(engine::FramePhase::Input,
                                                 [] { engine::PlatformServices::Poll(); });
        manager().localPort(localPort);
        disconnects = MultiplayerManager::onDisconnected.Add([this] { ++disconnected; });
    }
    // The network layer, application and scenes are process-wide, so a session left over from one
    // test would otherwise still stand in the next.
    void TearDown() override
    {
        engine::NetworkLayer::Default().Shutdown();
        engine::Application::Reset();
        engine::SceneManager::Reset();
    }

    // Static so that the lambdas in the case table, which capture nothing, can call it.
    static MultiplayerManager& manager() { return *MultiplayerManager::instance(); }

    // Steps frames on the manual clock (with real time passing for the sockets) until `done` holds.
    static bool StepUntil(const std::function<bool()>& done,
                          std::chrono::seconds limit = std::chrono::seconds(10))
    {
        // The limit is real time while frames run on the manual clock. Each turn advances the game
        // by a thirtieth of a second but sleeps only 2 ms, so one game second takes 30 turns, or a
        // little over 60 ms. A condition that already holds returns without stepping a frame.
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            engine::Application::StepFrame(1.0f / 30.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // Collects a start's answers; a start answers exactly once.
    struct Answers {
        std::vector<bool> got;
        // The callback keeps a pointer to this object, so the Answers must outlive the start it
        // was given to.
        std::function<void(bool)> Callback()
        {
            return [this](bool answer) { got.push_back(answer); };
        }
    };

    engine::Subscription poll;
    engine::Subscription disconnects;
    int disconnected = 0;
};

// Holds a loopback UDP port for as long as it lives.
class BusyPort {
public:
    explicit BusyPort(std::uint16_t port) : socketFd(socket(AF_INET, SOCK_DGRAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bound = bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~BusyPort() { close(socketFd); }
    BusyPort(const BusyPort&) = delete;
    BusyPort& operator=(const BusyPort&) = delete;

    bool bound = false;

private:
    int socketFd;
};

TEST_F(MultiplayerManagerTest, StartsThatCannotReachASessionAnswerFalseOnceAndLeaveNone)
{
    struct Case {
        const char* what;
        // The test's port comes in as an argument because the lambdas don't capture the fixture.
        std::function<void(std::uint16_t localPort, Answers&)> start;
    };
    const Case cases[] = {
        {"a local host on a port in use",
         [](std::uint16_t port, Answers& answers) {
             // The port is held only until this lambda returns, before any frame is stepped. The
             // host therefore has to meet the conflict inside StartHost itself, although its
             // answer must come later.
             BusyPort busy(port);
             ASSERT_TRUE(busy.bound);
             manager().StartHost(MultiplayerMode::Local, 4, answers.Callback());
         }},
        {"a local client with nobody hosting",
         [](std::uint16_t, Answers& answers) {
             manager().StartClient(MultiplayerMode::Local, "", answers.Callback());
         }},
        {"an online client with a code nobody has",
         [](std::uint16_t, Answers& answers) {
             // Six characters, the same length as the codes that real online sessions get.
             manager().StartClient(MultiplayerMode::Online, "ZZZZZZ", answers.Callback());
         }},
        {"an online host with no relay answering",
         [](std::uint16_t, Answers& answers) {
             // Points the relay service at a port that was free a moment ago, so nothing answers
             // there. The loop restores the real relay after each case.
             engine::RelayService::Default().server(engine::NetEndpoint{"127.0.0.1", FreeUdpPort()});
             manager().StartHost(MultiplayerMode::Online, 4, answers.Callback());
         }},
    };
    for (const Case& c : cases) {
        Answers answers;
        c.start(localPort, answers);
        // No frame has been stepped yet: the answer has to be delivered later, even when the
        // failure is known at once.
        EXPECT_TRUE(answers.got.empty()) << c.what << ": answered inside the call";
        EXPECT_TRUE(StepUntil([&] { return !answers.got.empty(); })) << c.what;
        StepUntil([] { return false; }, std::chrono::seconds(0));
        EXPECT_EQ(answers.got, std::vector<bool>{false}) << c.what;
        EXPECT_EQ(manager().session(), nullptr) << c.what;
        EXPECT_FALSE(manager().isStarting()) << c.what;
        EXPECT_FALSE(engine::NetworkLayer::Default().isListening()) << c.what;
        engine::RelayService::Default().server(engine::NetEndpoint{"127.0.0.1", relayPort});
    }
}

TEST_F(MultiplayerManagerTest, AStartWhileAnotherIsUnderWayIsRefusedAndTheFirstGoesOn)
{
    // A separate collector for each start, so an answer given to the wrong caller would show.
    Answers first;
    Answers second;
    Answers third;
    manager().StartHost(MultiplayerMode::Online, 4, first.Callback());
    // No frame runs between the three calls, so the first start is still waiting on the relay when
    // the other two arrive. One is a second host and the other a client in a different mode, and
    // both are to be refused.
    manager().StartHost(MultiplayerMode::Online, 4, second.Callback());
    manager().StartClient(MultiplayerMode::Local, "", third.Callback());
    // Only the first answer is awaited; the refusals must have been delivered by the time it
    // comes.
    ASSERT_TRUE(StepUntil([&] { return !first.got.empty(); }));
    EXPECT_EQ(first.got, std::vector<bool>{true});
    EXPECT_EQ(second.got, std::vector<bool>{false});
    EXPECT_EQ(third.got, std::vector<bool>{false});
    ASSERT_NE(manager().session(), nullptr);
    EXPECT_EQ(manager().session()->code().size(), 6u);
}

TEST_F(MultiplayerManagerTest, ALocalHostWithNobodySignedInIsItsOwnHostPlayerUntilItDisconnects)
{
    // Capturing has to begin before the start, or the line about the missing user could be missed.
    engine::LogCapture log;
    Answers answers;
    manager().StartHost(MultiplayerMode::Local, 4, answers.Callback());
    // Waits for the player rather than for the answer, since the checks below need the spawned
    // object. The answer must have arrived by then as well.
    ASSERT_TRUE(StepUntil([] { return Player::instance() != nullptr; }));
    EXPECT_EQ(answers.got, std::vector<bool>{true});
    ASSERT_NE(manager().session(), nullptr);
    EXPECT_EQ(manager().session()->code(), "");
    Player* self = Player::instance();
    EXPECT_EQ(self->type(), PlayerType::Host);
    // With nobody signed in there is no name to take, yet the player still exists and is the
    // session's only one.
    EXPECT_EQ(self->nickname(), "");
    EXPECT_EQ(manager().session()->players(),
              std::vector<engine::Handle<Player>>{engine::Handle<Player>(self)});
    EXPECT_TRUE(log.Contains("Player: no user is signed in"));

    // Hosting again ends this session first, and the new host may take the same port at once.
    manager().StartHost(MultiplayerMode::Local, 4, answers.Callback());
    // Checked before any frame is stepped: the old session has ended and been announced within the
    // StartHost call, while the new one doesn't exist yet.
    EXPECT_EQ(disconnected, 1);
    EXPECT_EQ(manager().session(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return answers.got.size() == 2; }));
    EXPECT_EQ(answers.got, (std::vector<bool>{true, true}));
    // The old player may be gone by now, so `self` is only compared as an address and never
    // dereferenced.
    ASSERT_TRUE(StepUntil([self] { return Player::instance() != nullptr && Player::instance() != self; }));

    manager().Disconnect();
    // A second Disconnect without a session must announce nothing. The count of 2 is made up of
    // one for hosting again and one for the first Disconnect here.
    manager().Disconnect();
    EXPECT_EQ(disconnected, 2);
    EXPECT_EQ(manager().session(), nullptr);
    // Unlike the session, which is gone at once, the player may take some frames to disappear.
    EXPECT_TRUE(StepUntil([] { return Player::instance() == nullptr; }));
}

} // namespace
} // namespace Orvalis::test
