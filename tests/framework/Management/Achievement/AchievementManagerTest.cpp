// SPDX-License-Identifier: MIT
#include "framework/Management/Achievement/AchievementManager.h"

#include "base/LogCapture.h"
#include "engine/Scene/SceneManager.h"
#include "framework/Management/Achievement/AchievementBacklog.h"
#include "framework/Management/User/AccountKey.h"
#include "framework/Management/User/UserManager.h"
#include "tests/framework/Management/Achievement/AchievementFixture.h"
#include "tests/framework/Support/MainThread.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Orvalis::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using AchievementManagerTest = AchievementFixture;

// Five achievements with different starting states go through a single start-up, so the rows also
// show that one merge does not disturb another. The larger of the two values wins, cut to the
// achievement's maximum, and the backend is written only where the device was ahead.
TEST_F(AchievementManagerTest, StartUpMergesTheBackendWithValuesNotYetConfirmed)
{
    struct Row {
        // Null means the backend has no entry for the name at all, which the last check keeps
        // apart from an entry of 0.
        std::string name;
        std::optional<int> backend; // the backend's value before start-up
        std::optional<int> unsent;  // left unconfirmed on this device by an earlier run
        int value;                  // after start-up
        bool completed;
        std::optional<int> backendAfter;
    };
    // In the second row 2 on the backend meets 6 on the device, so 6 is shown and sent. In the
    // third, 7 against a maximum of 1 is shown as 1, while the backend keeps its 7.
    const Row rows[] = {
        {"ach_a_five", 3, std::nullopt, 3, false, 3}, // backend ahead of the device
        {"ach_b_ten", 2, 6, 6, false, 6},             // backend behind: the device's value is sent again
        {"ach_c_one", 7, std::nullopt, 1, true, 7},   // above the maximum: completed, not locked for good
        {"ach_d_five", 4, 2, 4, false, 4},            // an older unsent value gives way
        {"ach_e_three", std::nullopt, std::nullopt, 0, false, std::nullopt},
    };
    SignIn("merge");
    // Writes to the same store the service reads, so the entries look like those of an earlier
    // run. They have to be in place before Start, and after SignIn, because they are filed under
    // the account's address.
    AchievementBacklog backlog(*keyValues);
    for (const Row& row : rows) {
        if (row.backend) {
            BackendSet(row.name, *row.backend);
        }
        if (row.unsent) {
            backlog.Remember(AccountKey::OfEmail(email), row.name, *row.unsent);
        }
    }
    // A name outside the catalogue must cost only a log line: start-up still succeeds and the
    // record list below stays at five.
    BackendSet("ach_retired", 4);
    engine::LogCapture log;

    InitializationResponse answer = Start();

    EXPECT_TRUE(answer.success);
    // The error text reads the same on success as on failure, so only the success flag tells the
    // two apart.
    EXPECT_EQ(answer.error, "error");
    EXPECT_TRUE(
        log.Contains("AchievementManager: the backend holds ach_retired, which no asset defines; skipped"));
    std::vector<std::string> order;
    for (const AchievementData& record : achievements().achievements().Get()) {
        order.push_back(record.name);
    }
    EXPECT_THAT(order, ElementsAre("ach_a_five", "ach_b_ten", "ach_c_one", "ach_d_five", "ach_e_three"));
    // The values sent again are confirmed when the backend answers, however long a busy machine takes.
    EXPECT_TRUE(PumpUntil([&] { return backlog.For(AccountKey::OfEmail(email)).empty(); }));
    // Read only after the backlog has emptied. An earlier read could still find 2 for ach_b_ten,
    // whose 6 is sent while the test runs on.
    std::map<std::string, int> after = BackendValues();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Record(row.name).value, row.value);
        EXPECT_EQ(Record(row.name).completed(), row.completed);
        // The contains check comes first because indexing a map inserts a missing name as 0, which
        // would hide the difference between no entry and zero.
        EXPECT_EQ(after.contains(row.name) ? std::optional<int>(after[row.name]) : std::nullopt,
                  row.backendAfter);
    }
    EXPECT_THAT(events, IsEmpty()); // start-up announces nothing
    EXPECT_THAT(backlog.For(AccountKey::OfEmail(email)), IsEmpty());
}

// Each case runs on its own account and its own start of the service, and compares four things:
// the callback's answer, the events, the local record and the backend's value.
TEST_F(AchievementManagerTest, SetAdvancesOnlyUpwardsRaisesAndWrites)
{
    struct Case {
        std::string label;
        std::string name;
        int before;
        int value;
        bool callback;
        // Expected both in the local record and on the backend, since a successful Set must leave
        // the two equal.
        int stored;
        std::vector<std::string> raised;
    };
    // Maxima decide the last steps: 4 to 5 reaches ach_a_five's maximum and so raises both events,
    // while 40 for ach_b_ten is cut to 10 before it is stored, announced and sent.
    const std::vector<Case> cases = {
        {"equal", "ach_a_five", 2, 2, false, 2, {}},
        {"lower", "ach_a_five", 2, 1, false, 2, {}},
        {"step", "ach_a_five", 1, 3, true, 3, {"progressed ach_a_five 3"}},
        {"reach", "ach_a_five", 4, 5, true, 5, {"progressed ach_a_five 5", "completed ach_a_five 5"}},
        {"beyond", "ach_b_ten", 0, 40, true, 10, {"progressed ach_b_ten 10", "completed ach_b_ten 10"}},
        {"unknown", "ach_z_none", 0, 3, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The label makes the account's tag differ per case, so a value one case leaves on the
        // backend cannot become another's starting point.
        SignIn("set" + c.label);
        if (c.before > 0) {
            BackendSet(c.name, c.before);
        }
        ASSERT_TRUE(Start().success);
        // The list belongs to the fixture and outlives a single case, so it is emptied right
        // before the call under test.
        events.clear();

        EXPECT_EQ(SetAndWait(c.name, c.value), c.callback);

        EXPECT_EQ(events, c.raised);
        // The unknown name has no record to read, so for it only the backend is checked.
        if (achievements().achievements().Get(c.name) != nullptr) {
            EXPECT_EQ(Record(c.name).value, c.stored);
        }
        // A name the backend does not hold reads as 0 here, which is what the unknown case
        // expects.
        EXPECT_EQ(BackendValues()[c.name], c.stored);
        Restart();
    }
}

TEST_F(AchievementManagerTest, CompletionListenersSeeTheStoredMaximum)
{
    SignIn("listeners");
    ASSERT_TRUE(Start().success);
    std::vector<bool> seenCompleted;
    // Reads completed() while the event is being raised. True for ach_c_one, whose maximum is 1,
    // proves the new value was stored before the listeners ran; 2 of 5 gives false.
    engine::Subscription watch = AchievementManager::onProgressed.Add(
        [&](const AchievementData& a) { seenCompleted.push_back(a.completed()); });
    AchievementManager& service = achievements();
    // Neither call is waited for: the checks that follow hold only because Set raises its events
    // before it returns, without the backend's answer.
    service.Set("ach_c_one", 1);
    service.Set("ach_a_five", 2);
    EXPECT_EQ(seenCompleted, (std::vector<bool>{true, false}));
    EXPECT_THAT(events,
                ElementsAre("progressed ach_c_one 1", "completed ach_c_one 1", "progressed ach_a_five 2"));
}

// Two runs of the same account: the first completes an achievement but cannot save it, the second
// must pick the value up from the device without announcing the completion again.
TEST_F(AchievementManagerTest, FailedWriteDoesNotPayTheRewardTwiceAfterRestart)
{
    SignIn("failedwrite");
    // One step below the maximum of 5, so the single Set in the first run completes the
    // achievement.
    BackendSet("ach_a_five", 4);
    Restart(true);
    ASSERT_TRUE(Start().success);
    // Counts across both runs, so a second payment after the restart would show as 2.
    int rewards = 0;
    auto pay = [&](const AchievementData& a) {
        // What the game's reward and its callers do: pay on completion, advance only what is not done.
        if (a.name == "ach_a_five") {
            ++rewards;
        }
    };
    engine::Subscription reward = AchievementManager::onCompleted.Add(pay);
    engine::LogCapture log;

    // False reports only the failed write. The completion was still raised locally, and this is
    // where the one reward is paid.
    EXPECT_FALSE(SetAndWait("ach_a_five", 5));
    EXPECT_TRUE(
        log.Contains("AchievementManager: ach_a_five was not saved; it is sent again at the next start"));
    // With the backend still at 4, the 5 exists only in the device's store, and the next run
    // depends on it.
    EXPECT_EQ(BackendValues()["ach_a_five"], 4);

    Restart();
    // Subscribed before Start, so that a completion announced by the start-up merge would be
    // counted too.
    reward = AchievementManager::onCompleted.Add(pay);
    ASSERT_TRUE(Start().success);
    EXPECT_TRUE(
        PumpUntil([&] { return AchievementBacklog(*keyValues).For(AccountKey::OfEmail(email)).empty(); }));

    EXPECT_TRUE(Record("ach_a_five").completed());
    EXPECT_EQ(BackendValues()["ach_a_five"], 5);
    // Guards as a game would. Had the record come back as 4, this would set 5 again, raise a
    // second completion and bring the rewards to 2.
    if (!Record("ach_a_five").completed()) {
        achievements().Set("ach_a_five", Record("ach_a_five").value + 1);
    }
    EXPECT_EQ(rewards, 1);

    // Confirmed now: a third run has nothing left to send.
    EXPECT_THAT(AchievementBacklog(*keyValues).For(AccountKey::OfEmail(email)), IsEmpty());
}

// A value the backend did not confirm is kept under the account's key. The key follows the account when
// its address changes or a guest is upgraded (the account screen quits right after either), and the
// guest that comes next on this device, whatever its nickname, takes nothing of it.
TEST_F(AchievementManagerTest, UnsentValuesFollowTheAccountToItsNewAddress)
{
    // Turns a UserManager operation with a callback into a blocking call by pumping until the
    // reply arrives. If none does, the expectation fails and a default response is returned
    // instead of reading an empty optional.
    const auto call = [](const std::function<void(UserManager&, UserManager::Callback)>& operation) {
        std::optional<Request::Response> reply;
        operation(*UserManager::instance(), [&reply](Request::Response r) { reply = std::move(r); });
        EXPECT_TRUE(PumpUntil([&reply] { return reply.has_value(); }));
        return reply.value_or(Request::Response{});
    };
    // The stores are handed over before the login, so the guest account lives in the test's own
    // key-value store, the one the backlog checks read.
    const auto signInGuest = [&] {
        UserManager::instance()->stores(*keyValues, credentials);
        ASSERT_TRUE(
            call([](UserManager& u, UserManager::Callback done) { u.LoginGuest(std::move(done)); }).success);
    };
    for (const bool guest : {false, true}) {
        SCOPED_TRACE(guest ? "guest upgrade" : "e-mail change");
        // Achievement writes go nowhere in this run, so the value stays on the device, unconfirmed.
        engine::SceneManager::Reset();
        // Routing affects only services made afterwards, so it sits between the reset and the
        // sign-in.
        Route(true);
        if (guest) {
            signInGuest();
        } else {
            SignIn("moving");
        }
        ASSERT_TRUE(Start().success);
        // The failed write is the precondition for the rest: it leaves 6 in the backlog under the
        // account's old key.
        EXPECT_FALSE(SetAndWait("ach_b_ten", 6));

        const std::string moved = guest ? "upgraded.guest@example.com" : "Moved.Player@example.com";
        if (guest) {
            ASSERT_TRUE(call([&](UserManager& u, UserManager::Callback done) {
                            u.UpdateGuest(moved, "Secret123", std::move(done));
                        }).success);
        } else {
            // An e-mail change needs a code sent to the old address, so the code is requested
            // first and then read from the test server. The guest upgrade takes an address and a
            // password instead.
            ASSERT_TRUE(backend->server().Post("/user/sendcode", {{"email", email}}).success);
            const std::string code = backend->server().LastCodeFor(email);
            ASSERT_TRUE(call([&](UserManager& u, UserManager::Callback done) {
                            u.UpdateEmail(code, moved, std::move(done));
                        }).success);
        }
        // Checked before any restart: the entry must move to the new key as part of the account
        // change itself, not at the next start-up.
        EXPECT_THAT(AchievementBacklog(*keyValues).For(AccountKey::OfEmail(moved)),
                    ElementsAre(std::pair{"ach_b_ten", 6}));

        // The backend asks the new address to be confirmed before the account plays again.
        email = moved;
        // Signs in under the address just assigned to the fixture, and lets achievement writes
        // reach the backend again.
        Restart();
        if (UserManager::instance()->data()->status != UserStatus::Active) {
            // Activation takes a code sent to the new address; the one used for the e-mail change
            // went to the old one.
            ASSERT_TRUE(backend->server().Post("/user/sendcode", {{"email", moved}}).success);
            const std::string activation = backend->server().LastCodeFor(moved);
            ASSERT_TRUE(call([&](UserManager& u, UserManager::Callback done) {
                            u.Activate(activation, std::move(done));
                        }).success);
        }
        ASSERT_TRUE(Start().success);
        // The earlier write never arrived, so this 6 can only come from the entry that moved with
        // the account.
        EXPECT_EQ(Record("ach_b_ten").value, 6);
        EXPECT_EQ(BackendValues()["ach_b_ten"], 6) << "sent again under the new address";

        if (guest) {
            // The reset drops the services but not the key-value store, so the next guest starts
            // on a device that has already held another guest's progress.
            engine::SceneManager::Reset();
            Route(false);
            signInGuest();
            ASSERT_TRUE(Start().success);
            EXPECT_EQ(Record("ach_b_ten").value, 0) << "another guest account on the same device";
            EXPECT_FALSE(BackendValues().contains("ach_b_ten"));
        }
    }
}

// Both failures give the same error text, so the logged line is what shows which cause stopped the
// start-up.
TEST_F(AchievementManagerTest, StartUpFailsWithoutAssetsOrBackend)
{
    struct Case {
        std::string label;
        bool emptyCatalogue;
        bool signedIn;
        std::string logged;
    };
    // The first case has to run before any sign-in, since it relies on nobody being signed in. The
    // second signs in properly and fails only through its empty catalogue.
    const Case cases[] = {
        {"nobody", false, false, "AchievementManager: nobody is signed in"},
        {"noassets", true, true, "AchievementManager: the achievements did not load"},
    };
    std::filesystem::path empty = std::filesystem::temp_directory_path() / "pibo-achievement-empty";
    std::filesystem::create_directories(empty);
    engine::AssetCatalogue emptyCatalogue(empty);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.signedIn) {
            SignIn("fail" + c.label);
        }
        // A new capture per case keeps a line logged by the previous case from satisfying this
        // one.
        engine::LogCapture log;
        InitializationResponse answer = Start(c.emptyCatalogue ? &emptyCatalogue : nullptr);
        EXPECT_FALSE(answer.success);
        EXPECT_EQ(answer.error, "error");
        EXPECT_TRUE(log.Contains(c.logged));
        // Drops this case's services and account, then sets the routes again for the services the
        // next case makes.
        engine::SceneManager::Reset();
        Route(false);
    }
}

} // namespace
} // namespace Orvalis::test
