// SPDX-License-Identifier: MIT
#include "game/Management/GameManager.h"

#include "engine/Data/JsonRecord.h"
#include "framework/Base/Request.h"
#include "game/Management/LevelManager.h"
#include "tests/game/Management/GameFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <vector>

namespace {

// Runs the game manager against a live backend to check how the player's record is created,
// loaded, saved and refused. StartGame creates or loads the record, setters change it in memory,
// and Save asks for a write that a cooldown may hold back. The cooldown follows the manual clock,
// which the tests move with Step. Writes counts log lines, so it includes attempts that fail and
// starts again from 0 when the log is cleared. Stored waits for requests in flight and then reads
// the record back from the server.
class GameManagerTest : public GameFixture {};

TEST_F(GameManagerTest, NewGameIsWrittenAtOnceAndLoadedOnTheNextRun)
{
    int loaded = 0;
    engine::Subscription onLoaded = GameManager::OnLoadedData.Add([&] { ++loaded; });
    const Orvalis::InitializationResponse answer = StartGame();
    EXPECT_TRUE(answer.success);
    // The error text reads "error" even on success, so a caller has to go by the success flag.
    EXPECT_EQ(answer.error, "error");
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(Writes(), 1);
    ASSERT_TRUE(game().hasGameData());
    const GameData& created = game().gameData();
    EXPECT_EQ(created.level, 1u);
    EXPECT_EQ(created.coins, 300);
    EXPECT_EQ(created.character.name, "Pibo");
    EXPECT_EQ(game().health(), game().maxHealth());
    // Kept as text so that the second run can be compared with it after StartRun has reset the
    // scene, without using the reference again.
    const std::string text = engine::JsonRecord::ToText(created);

    std::optional<GameData> stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(engine::JsonRecord::ToText(*stored), text);

    onLoaded.Reset();
    StartRun();
    // Without this the write of the first run would still be counted below.
    log.Clear();
    loaded = 0;
    onLoaded = GameManager::OnLoadedData.Add([&] { ++loaded; });
    EXPECT_TRUE(StartGame().success);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(Writes(), 0) << "a loaded game is not written back at start-up";
    EXPECT_EQ(engine::JsonRecord::ToText(game().gameData()), text);
}

TEST_F(GameManagerTest, SavesAreCoalescedToOneWriteEveryThreeSeconds)
{
    ASSERT_TRUE(StartGame().success);
    ASSERT_EQ(Writes(), 1);
    // Ten saves within the second after that write: nothing more goes out until the cooldown ends.
    for (int i = 1; i <= 10; ++i) {
        game().coins(300 + i);
        game().Save();
        Step(0.1f);
    }
    EXPECT_EQ(Writes(), 1);
    Step(1.85f);
    EXPECT_EQ(Writes(), 1) << "written before the cooldown ended";
    Step(0.2f);
    EXPECT_EQ(Writes(), 2);
    std::optional<GameData> stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->coins, 310) << "the trailing write carries the latest state";

    // The cooldown of that write runs out with nothing asked: no write, and the next save is immediate.
    Step(3.5f);
    EXPECT_EQ(Writes(), 2);
    game().gems(7);
    game().Save();
    // No frame has run since Save, so the write went out inside the call itself.
    EXPECT_EQ(Writes(), 3);
    stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->gems, 7);
}

TEST_F(GameManagerTest, FailedWriteIsWrittenAgainLater)
{
    ASSERT_TRUE(StartGame().success);
    // Lets the cooldown of the start-up write run out, so that the save below is sent at once,
    // while nobody is signed in.
    Step(3.5f);
    Orvalis::UserManager::instance()->Logout();
    game().coins(999);
    game().Save();
    EXPECT_EQ(Writes(), 2);
    EXPECT_TRUE(
        Orvalis::test::PumpUntil([&] { return log.Contains("GameManager: the game could not be saved"); }));
    // The account must be back before the cooldown of the failed write ends. No second Save is
    // made: the manager itself remembers that the state still has to be written.
    SignIn();
    Step(3.1f);
    EXPECT_EQ(Writes(), 3) << "the failed state was not written again";
    std::optional<GameData> stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->coins, 999);
}

TEST_F(GameManagerTest, PendingSaveIsWrittenWhenTheApplicationPausesOrQuits)
{
    ASSERT_TRUE(StartGame().success);
    game().coins(41);
    game().Save();
    EXPECT_EQ(Writes(), 1);
    // The save of 41 is still held by the cooldown here; pausing sends it without waiting for a
    // frame.
    engine::Application::Pause(true);
    EXPECT_EQ(Writes(), 2);
    engine::Application::Pause(false);

    game().coins(42);
    game().Save();
    EXPECT_EQ(Writes(), 2);
    // Quitting right after a change: the quit waits for the write's answer.
    engine::Application::Quit();
    // The quit is carried out within this frame. Nothing may be in flight after it, as a reply
    // still outstanding would mean the last write was not confirmed.
    engine::Application::StepFrame(0.1f);
    EXPECT_EQ(Writes(), 3);
    EXPECT_EQ(engine::HttpClient::Default().inFlight(), 0u);

    StartRun();
    std::optional<GameData> stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->coins, 42);
}

// A backend that takes the connection and never answers, as one stuck at start-up does.
class SilentServer {
public:
    SilentServer()
    {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0 from the empty braces, which lets the system pick a free one;
        // getsockname reads back which it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
        // There is no accept call: the system completes connections from the listen queue by
        // itself, so a client connects, sends its request and gets no reply.
        EXPECT_EQ(::listen(listener, 4), 0);
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        // The socket address holds the port in network byte order, so it is converted before it
        // goes into the URL.
        port = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(listener); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/status"; }

private:
    int listener = -1;
    int port = 0;
};

TEST_F(GameManagerTest, QuitWithNoSaveMadeWaitsForNoOtherRequest)
{
    SilentServer silent;
    // Asking for the instance puts a manager in place for the quit, but StartGame is left out, so
    // no record exists and no save was asked for.
    GameManager* manager = GameManager::instance();
    ASSERT_NE(manager, nullptr);
    Orvalis::Request::Get(silent.Url(), [](Orvalis::Request::Response) {});
    ASSERT_EQ(engine::HttpClient::Default().inFlight(), 1u);

    // Real time is measured, because the manual clock would not show a quit that blocks inside the
    // frame.
    const auto before = std::chrono::steady_clock::now();
    engine::Application::Quit();
    engine::Application::StepFrame(0.1f);
    const auto waited = std::chrono::steady_clock::now() - before;
    EXPECT_LT(waited, std::chrono::seconds(1)) << "the quit waited on a request that holds no save";
    EXPECT_FALSE(log.Contains("quitting before the last save was answered"));
}

TEST_F(GameManagerTest, RecordWithoutItsPetIsUnreadableAndLeftAlone)
{
    struct Case {
        const char* name;
        void (*damage)(GameData&);
    };
    // The cases cover a default character, all five maximums at 0, and a single maximum below 0
    // among otherwise good ones, which is enough to refuse the whole record.
    const Case cases[] = {
        {"no pet", [](GameData& g) { g.character = CharacterGameData(); }},
        {"every maximum 0",
         [](GameData& g) {
             for (CharacterStatGameData* n : {&g.character.health, &g.character.fun, &g.character.energy,
                                              &g.character.food, &g.character.hygiene}) {
                 *n = CharacterStatGameData(0);
             }
         }},
        {"one maximum below 0", [](GameData& g) { g.character.food = CharacterStatGameData(-4); }},
    };
    for (const Case& c : cases) {
        GameData damaged(55, 3, CharacterGameData("Pibo"));
        c.damage(damaged);
        bool saved = false;
        // The flag turns true just for a save that succeeded, so a refused one ends the test at
        // the wait below instead of testing an undamaged record.
        Orvalis::StorageManager::instance()->Save<GameData>("Game", damaged, [&](bool ok) { saved = ok; });
        ASSERT_TRUE(Orvalis::test::PumpUntil([&] { return saved; })) << c.name;

        StartRun();
        log.Clear();
        const Orvalis::InitializationResponse answer = StartGame();
        EXPECT_FALSE(answer.success) << c.name;
        EXPECT_EQ(answer.error, "error") << c.name;
        EXPECT_FALSE(game().hasGameData()) << c.name;
        // An unreadable record must not be taken for a missing one: starting a new game here would
        // write over what the player has stored.
        EXPECT_EQ(Writes(), 0) << c.name;
        std::optional<GameData> stored = Stored();
        ASSERT_TRUE(stored) << c.name;
        EXPECT_EQ(engine::JsonRecord::ToText(*stored), engine::JsonRecord::ToText(damaged)) << c.name;
    }
}

// Levels start at 1, and the experience a level needs grows from it: a record stored with level 0, or
// with no level at all, is read as level 1 and keeps the rest of what the player earned.
TEST_F(GameManagerTest, RecordWithoutALevelIsReadAsLevelOne)
{
    for (const bool dropTheKey : {false, true}) {
        SCOPED_TRACE(dropTheKey ? "no level" : "level 0");
        GameData stored(55, 3, CharacterGameData("Pibo"));
        stored.level = 0;
        stored.xp = 40;
        engine::Json text = engine::Json::parse(engine::JsonRecord::ToText(stored));
        if (dropTheKey) {
            text.erase("level");
        }
        // Posted as raw text, since saving through the GameData type would put the level key back
        // in.
        const backend::test::Reply saved = backend->server().Post(
            "/storage/save", {{"token", Orvalis::UserManager::instance()->data()->token},
                              {"name", "Game"},
                              {"type", "GameData"},
                              {"data", text.dump()}});
        ASSERT_TRUE(saved.success) << saved.message;

        StartRun();
        log.Clear();
        ASSERT_TRUE(StartGame().success);
        EXPECT_EQ(game().gameData().level, 1u);
        EXPECT_EQ(LevelManager::instance()->maxXp(), 200u);
        EXPECT_EQ(game().gameData().xp, 40u);
        EXPECT_EQ(game().coins(), 55);
        EXPECT_TRUE(log.Contains("GameManager: the saved game has no level; it is read as level 1"));

        // Loading corrects the level in memory; it is this save that brings the corrected level to
        // the server.
        game().Save();
        std::optional<GameData> written = Stored();
        ASSERT_TRUE(written);
        EXPECT_EQ(written->level, 1u);
    }
}

TEST_F(GameManagerTest, WalletSettersStoreAsGivenAndRaise)
{
    ASSERT_TRUE(StartGame().success);
    std::vector<std::string> raised;
    engine::Subscription a =
        GameManager::OnUpdatedCoins.Add([&](int v) { raised.push_back("coins " + std::to_string(v)); });
    engine::Subscription b =
        GameManager::OnUpdatedGems.Add([&](int v) { raised.push_back("gems " + std::to_string(v)); });
    engine::Subscription c =
        GameManager::OnUpdatedGifts.Add([&](int v) { raised.push_back("gifts " + std::to_string(v)); });
    game().coins(-5);
    game().gems(12);
    game().gifts(2);
    game().gifts(2);
    game().openedGifts(4);
    // Setting gifts to 2 twice raises twice, so listeners cannot take an event to mean that the
    // value changed. Coins accept a negative amount, and openedGifts raises none of these three
    // events.
    EXPECT_EQ(raised, (std::vector<std::string>{"coins -5", "gems 12", "gifts 2", "gifts 2"}));
    EXPECT_EQ(game().coins(), -5);
    EXPECT_EQ(game().gems(), 12);
    EXPECT_EQ(game().gifts(), 2);
    EXPECT_EQ(game().openedGifts(), 4);
    EXPECT_EQ(Writes(), 1) << "setters do not save";
}

TEST_F(GameManagerTest, NeedSettersClampAndRaiseEveryTime)
{
    ASSERT_TRUE(StartGame().success);
    struct Case {
        // With a maximum of -5, a given 3 is not below 0 but is above the maximum, so -5 is
        // stored. A given -9 first becomes 0, which is above -5 too, and ends as -5 again.
        int max;
        int given;
        int stored;
    };
    // Below 0 gives 0, then above the maximum gives the maximum, even when the maximum is below 0.
    const Case cases[] = {{97, 500, 97}, {97, -3, 0}, {97, 40, 40}, {97, 97, 97},
                          {97, 0, 0},    {-5, 3, -5}, {-5, -9, -5}};
    using Setter = void (GameManager::*)(int);
    using Getter = int (GameManager::*)() const;
    // Setter and getter share one name; the types of these two fields select the right overload in
    // the table below.
    struct Need {
        const char* name;
        CharacterStatGameData CharacterGameData::*stat;
        Setter set;
        Getter get;
    };
    const Need needs[] = {
        {"health", &CharacterGameData::health, &GameManager::health, &GameManager::health},
        {"fun", &CharacterGameData::fun, &GameManager::fun, &GameManager::fun},
        {"energy", &CharacterGameData::energy, &GameManager::energy, &GameManager::energy},
        {"food", &CharacterGameData::food, &GameManager::food, &GameManager::food},
        {"hygiene", &CharacterGameData::hygiene, &GameManager::hygiene, &GameManager::hygiene},
    };
    int raised = 0;
    engine::Subscription states = GameManager::OnUpdatedStates.Add([&] { ++raised; });
    for (const Need& need : needs) {
        for (const Case& c : cases) {
            (game().gameData().character.*need.stat).max = c.max;
            // Zeroed after the maximum is set, so that just the setter's own event is counted. One
            // is expected even where the stored value stays the same, as between the last two
            // cases.
            raised = 0;
            (game().*need.set)(c.given);
            EXPECT_EQ((game().*need.get)(), c.stored)
                << need.name << " max " << c.max << " given " << c.given;
            EXPECT_EQ(raised, 1) << need.name;
        }
    }
    EXPECT_EQ(Writes(), 1) << "setters do not save";
}

} // namespace
