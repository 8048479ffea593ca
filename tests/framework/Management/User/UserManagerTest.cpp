// SPDX-License-Identifier: MIT
#include "framework/Management/User/UserManager.h"

#include "engine/Scene/SceneManager.h"
#include "engine/Storage/DeviceIdentifier.h"
#include "engine/Storage/KeyValueStore.h"
#include "engine/Storage/MemoryCredentialStore.h"
#include "framework/Management/Backend/BackendManager.h"
#include "tests/framework/Support/LiveBackend.h"
#include "tests/framework/Support/MainThread.h"
#include "tests/framework/Support/SuiteFile.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <thread>

namespace Orvalis {
namespace {

using namespace std::chrono_literals;

constexpr const char* password = "Secret123";

// Fixture that drives UserManager against a live backend and checks three things after each
// operation: the record in data(), the entries remembered on the device, and the events sent to
// listeners. Operations go through Call, which turns a callback into a returned reply.
// `backend->server()` reaches the server without the service, to prepare accounts and to read
// mailed codes.
class UserManagerTest : public ::testing::Test {
protected:
    // One backend serves the whole suite and keeps its accounts between tests, so every test uses
    // addresses of its own.
    static void SetUpTestSuite() { backend = std::make_unique<test::LiveBackend>("UserManagerTest"); }
    static void TearDownTestSuite() { backend.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(backend->running());
        PointAt(backend->Url(""));
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Named after the running test, so entries written by one test are not found by another.
        std::filesystem::path file = test::SuiteFile(std::string(info->name()) + ".sqlite");
        keyValues = std::move(engine::KeyValueStore::Open(file)).value();
        // Stores a copy of each record as it was when the event fired, so later changes to the
        // live record do not alter what the tests compare.
        updates = UserManager::onUserUpdated.Add([this](const UserData& user) { updated.push_back(user); });
    }
    void TearDown() override
    {
        engine::SceneManager::Reset();
        (void)BackendManager::ChooseServer(std::nullopt);
    }

    // A fresh service whose every address is on `origin`.
    void PointAt(const std::string& origin)
    {
        engine::SceneManager::Reset();
        ASSERT_TRUE(BackendManager::ChooseServer(std::string_view(origin)));
    }

    // The stores are handed over on every access because a scene reset can put a new service in
    // place of the last one. Tests should call this each time and not keep the reference across a
    // reset.
    UserManager& users()
    {
        UserManager* service = UserManager::instance();
        service->stores(*keyValues, credentials);
        return *service;
    }

    // Runs one operation and waits for its single reply.
    Request::Response Call(const std::function<void(UserManager&, UserManager::Callback)>& operation)
    {
        std::vector<Request::Response> replies;
        // The callback writes to a local vector, so the reply has to arrive before this method
        // returns, which the pumping below waits for.
        operation(users(), [&](Request::Response response) { replies.push_back(std::move(response)); });
        EXPECT_TRUE(test::PumpUntil([&] { return !replies.empty(); }));
        // Keeps pumping for a moment after the first reply, so that an operation that answers
        // twice fails the count.
        test::PumpFor(5ms);
        EXPECT_EQ(replies.size(), 1u);
        // With no reply the expectations above have already failed; the default response avoids
        // calling front() on an empty vector, which is undefined.
        return replies.empty() ? Request::Response{} : replies.front();
    }

    Request::Response Login(const std::string& email, bool remember, const std::string& secret = password)
    {
        return Call([&](UserManager& u, UserManager::Callback done) {
            u.Login(email, secret, remember, std::move(done));
        });
    }

    void Register(const std::string& email)
    {
        auto& server = backend->server();
        backend::test::Reply reply = server.Post(
            "/user/register",
            {{"nickname", email.substr(0, email.find('@'))}, {"email", email}, {"password", password}});
        ASSERT_TRUE(reply.success) << reply.message;
    }

    // Asks for the code through the service, as a player would, then reads from the server what
    // was mailed. Needs no signed-in user, so it also serves the forgotten-password case.
    std::string CodeFor(const std::string& email)
    {
        Request::Response sent =
            Call([&](UserManager& u, UserManager::Callback done) { u.SendCode(email, std::move(done)); });
        EXPECT_TRUE(sent.success) << sent.message;
        return backend->server().LastCodeFor(email);
    }

    // Signed in through the service as an active account that is not remembered.
    void SignInActive(const std::string& email)
    {
        backend->ActiveAccount(email, password, email.substr(0, email.find('@')));
        ASSERT_TRUE(Login(email, false).success);
    }

    // The device's remembered sign-in as (e-mail, password, identifier); "-" for an absent entry.
    std::tuple<std::string, std::string, std::string> Remembered()
    {
        // Asks HasKey first so that a missing entry reads "-" while an entry holding an empty text
        // would read as empty.
        auto read = [&](std::string_view key) {
            return keyValues->HasKey(key) ? keyValues->GetString(key) : "-";
        };
        return {read(UserManager::emailKey), credentials.Get(UserManager::passwordKey).value_or("-"),
                read(UserManager::identifierKey)};
    }

    // Fills all three entries, including a guest identifier that a normal sign-in would not leave
    // beside an e-mail, so a test can see exactly which ones an operation clears, replaces or
    // leaves alone.
    void RememberEarlier(const std::string& email, const std::string& secret)
    {
        ASSERT_TRUE(keyValues->SetString(UserManager::emailKey, email));
        ASSERT_TRUE(credentials.Set(UserManager::passwordKey, secret));
        ASSERT_TRUE(keyValues->SetString(UserManager::identifierKey, "old-guest"));
    }

    static inline std::unique_ptr<test::LiveBackend> backend;
    std::unique_ptr<engine::KeyValueStore> keyValues;
    engine::MemoryCredentialStore credentials;
    std::vector<UserData> updated;
    // Declared after `updated` and so destroyed before it: the vector its listener writes to
    // outlives the subscription.
    engine::Subscription updates;
};

TEST_F(UserManagerTest, LoginRemembersOnlyWhenAskedAndNotUnvalidated)
{
    struct Case {
        std::string email;
        std::string status; // set on the server before signing in
        bool remember;
        bool remembered;
    };
    // Asking is not enough for an unvalidated account, but banned and deleted ones are remembered
    // like active ones, which lets the next start meet that status again.
    const Case cases[] = {
        {"active.remember@example.com", "Active", true, true},
        {"unvalidated.remember@example.com", "Unvalidated", true, false},
        {"banned.remember@example.com", "Banned", true, true},
        {"deleted.remember@example.com", "Deleted", true, true},
        {"active.forget@example.com", "Active", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.email);
        Register(c.email);
        ASSERT_EQ(backend->server().SetStatus(c.email, c.status), 0);
        // Different from every address in the table, so a login that writes nothing is recognised
        // by the earlier values still being there.
        RememberEarlier("earlier@example.com", "Earlier123");
        updated.clear();

        Request::Response reply = Login(c.email, c.remember);
        ASSERT_TRUE(reply.success) << reply.message;
        ASSERT_NE(users().data(), nullptr);
        EXPECT_EQ(users().data()->email, c.email);
        EXPECT_EQ(users().data()->type, UserType::Player);
        EXPECT_EQ(engine::EnumName(users().data()->status), c.status);
        EXPECT_FALSE(users().data()->token.empty());
        ASSERT_EQ(updated.size(), 1u);
        EXPECT_EQ(updated[0].email, c.email);
        auto expected =
            c.remembered
                ? std::tuple<std::string, std::string, std::string>{c.email, password, "-"}
                : std::tuple<std::string, std::string, std::string>{"earlier@example.com", "Earlier123", "-"};
        EXPECT_EQ(Remembered(), expected);
    }
}

TEST_F(UserManagerTest, GuestLoginSwapsTheRememberedEmailForThisDevicesIdentifier)
{
    RememberEarlier("someone@example.com", "Someone123");
    Request::Response reply =
        Call([](UserManager& u, UserManager::Callback done) { u.LoginGuest(std::move(done)); });
    ASSERT_TRUE(reply.success) << reply.message;
    ASSERT_NE(users().data(), nullptr);
    EXPECT_EQ(users().data()->type, UserType::Guest);
    EXPECT_EQ(updated.size(), 1u);
    // The e-mail and password are gone, and the identifier is the one DeviceIdentifier gives for
    // this store, not the "old-guest" put there before.
    EXPECT_EQ(Remembered(),
              std::make_tuple(std::string("-"), std::string("-"), engine::DeviceIdentifier::Get(*keyValues)));

    std::string firstToken = users().data()->token;
    ASSERT_TRUE(
        Call([](UserManager& u, UserManager::Callback done) { u.LoginGuest(std::move(done)); }).success);
    EXPECT_NE(users().data()->token, firstToken) << "a second sign-in replaces the record";
    EXPECT_EQ(updated.size(), 2u);
}

TEST_F(UserManagerTest, RefusalsChangeNothingAndCarryTheServersKey)
{
    SignInActive("refused@example.com");
    // Has to follow the sign-in, because a successful login would remove the identifier that the
    // checks below expect to find.
    RememberEarlier("refused@example.com", password);
    // A copy, not the pointer, since the comparison needs the values from before the operations.
    const UserData before = *users().data();
    updated.clear();
    using Operation = std::function<void(UserManager&, UserManager::Callback)>;
    struct Case {
        std::string name;
        Operation operation;
        std::string message;
    };
    // All cases run in one signed-in session, because the operations that need a token would
    // otherwise stop at "error_token" and never reach the refusal under test. The two logins ask
    // to be remembered, so a failed login that wrote its entries would show.
    const Case cases[] = {
        {"login with a wrong password",
         [](UserManager& u, auto done) { u.Login("refused@example.com", "Wrong1234", true, done); },
         "error_user_credentials"},
        {"login of an unknown address",
         [](UserManager& u, auto done) { u.Login("nobody@example.com", password, true, done); },
         "error_user_credentials"},
        {"register an existing address",
         [](UserManager& u, auto done) { u.Register("again", "refused@example.com", password, done); },
         "error_user_exists"},
        {"code for an unknown address",
         [](UserManager& u, auto done) { u.SendCode("nobody@example.com", done); }, "error_user_not_found"},
        {"activate with a wrong code", [](UserManager& u, auto done) { u.Activate("AAAAAA", done); },
         "error_code_invalid"},
        {"delete with a wrong code", [](UserManager& u, auto done) { u.Delete("AAAAAA", done); },
         "error_code_invalid"},
        {"nickname with a wrong code",
         [](UserManager& u, auto done) { u.UpdateNickname("AAAAAA", "other", done); }, "error_code_invalid"},
        {"e-mail with a wrong code",
         [](UserManager& u, auto done) { u.UpdateEmail("AAAAAA", "other@example.com", done); },
         "error_code_invalid"},
        {"password with a wrong code",
         [](UserManager& u, auto done) { u.UpdatePassword("AAAAAA", "Other1234", done); },
         "error_code_invalid"},
        {"an empty avatar", [](UserManager& u, auto done) { u.UpdateAvatar("", done); }, "error_request"},
        {"guest upgrade of a registered account",
         [](UserManager& u, auto done) { u.UpdateGuest("other@example.com", password, done); },
         "error_user_not_guest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Request::Response reply = Call(c.operation);
        EXPECT_FALSE(reply.success);
        EXPECT_EQ(reply.message, c.message);
        ASSERT_NE(users().data(), nullptr);
        EXPECT_EQ(users().data()->token, before.token);
        EXPECT_EQ(users().data()->email, before.email);
        EXPECT_EQ(users().data()->nickname, before.nickname);
        EXPECT_EQ(users().data()->status, before.status);
        // Checked after every case, so the first operation that touches an entry is named by the
        // trace.
        EXPECT_EQ(Remembered(),
                  std::make_tuple(before.email, std::string(password), std::string("old-guest")));
        EXPECT_TRUE(updated.empty());
    }
}

TEST_F(UserManagerTest, RegisterThenActivateWithTheMailedCode)
{
    const std::string email = "newcomer@example.com";
    Request::Response registered = Call([&](UserManager& u, UserManager::Callback done) {
        u.Register("newcomer", email, password, std::move(done));
    });
    ASSERT_TRUE(registered.success) << registered.message;
    EXPECT_EQ(users().data(), nullptr) << "registering signs nobody in";
    EXPECT_TRUE(updated.empty());

    // Registering gave no token, and Activate needs one, so the account signs in first. The
    // sign-in succeeds although the status is still unvalidated.
    ASSERT_TRUE(Login(email, true).success);
    EXPECT_EQ(users().data()->status, UserStatus::Unvalidated);
    const std::string code = CodeFor(email);
    ASSERT_FALSE(code.empty());
    // Removes the event of the login, leaving only the one that the activation sends.
    updated.clear();
    Request::Response activated =
        Call([&](UserManager& u, UserManager::Callback done) { u.Activate(code, std::move(done)); });
    ASSERT_TRUE(activated.success) << activated.message;
    EXPECT_EQ(users().data()->status, UserStatus::Active);
    ASSERT_EQ(updated.size(), 1u);
    EXPECT_EQ(updated[0].status, UserStatus::Active);
}

TEST_F(UserManagerTest, ProfileChangesUpdateTheRecordAndTellListeners)
{
    const std::string email = "profile@example.com";
    SignInActive(email);
    updated.clear();

    ASSERT_TRUE(Call([](UserManager& u, UserManager::Callback done) {
                    u.UpdateAvatar("Fox", std::move(done));
                }).success);
    EXPECT_EQ(users().data()->avatar, "Fox");

    // The avatar change above needed no code; the nickname and e-mail changes each get a newly
    // mailed one.
    std::string code = CodeFor(email);
    ASSERT_TRUE(Call([&](UserManager& u, UserManager::Callback done) {
                    u.UpdateNickname(code, "renamed", std::move(done));
                }).success);
    EXPECT_EQ(users().data()->nickname, "renamed");

    // Not asked to be remembered, the new address is remembered all the same.
    code = CodeFor(email);
    const std::string moved = "profile.moved@example.com";
    ASSERT_TRUE(Call([&](UserManager& u, UserManager::Callback done) {
                    u.UpdateEmail(code, moved, std::move(done));
                }).success);
    EXPECT_EQ(users().data()->email, moved);
    EXPECT_EQ(Remembered(), std::make_tuple(moved, std::string("-"), std::string("-")));

    // One event for each of the three changes, in the order they were made. Asking for the codes
    // in between sends none.
    ASSERT_EQ(updated.size(), 3u);
    EXPECT_EQ(updated[0].avatar, "Fox");
    EXPECT_EQ(updated[1].nickname, "renamed");
    EXPECT_EQ(updated[2].email, moved);
}

TEST_F(UserManagerTest, EmailChangeNeverPairsWithAnotherAccountsRememberedPassword)
{
    SignInActive("pair.owner@example.com");
    RememberEarlier("pair.other@example.com", "Other1234");
    std::string code = CodeFor("pair.owner@example.com");
    ASSERT_TRUE(Call([&](UserManager& u, UserManager::Callback done) {
                    u.UpdateEmail(code, "pair.owner2@example.com", std::move(done));
                }).success);
    EXPECT_EQ(users().data()->email, "pair.owner2@example.com");
    EXPECT_EQ(Remembered(), std::make_tuple(std::string("pair.other@example.com"), std::string("Other1234"),
                                            std::string("old-guest")));
}

TEST_F(UserManagerTest, GuestUpgradeRemembersTheNewSignInWithoutAnEvent)
{
    ASSERT_TRUE(
        Call([](UserManager& u, UserManager::Callback done) { u.LoginGuest(std::move(done)); }).success);
    // The guest sign-in sent an event of its own, which would hide that the upgrade sends none.
    updated.clear();
    const std::string email = "upgraded@example.com";
    Request::Response reply = Call(
        [&](UserManager& u, UserManager::Callback done) { u.UpdateGuest(email, password, std::move(done)); });
    ASSERT_TRUE(reply.success) << reply.message;
    EXPECT_EQ(users().data()->email, email);
    EXPECT_EQ(users().data()->type, UserType::Guest) << "until the next sign-in";
    EXPECT_TRUE(updated.empty());
    // The new e-mail and password replace the identifier, so the next start signs in with the
    // account and not as a guest.
    EXPECT_EQ(Remembered(), std::make_tuple(email, std::string(password), std::string("-")));
}

TEST_F(UserManagerTest, PasswordChangeRemembersOnlyForTheRememberedAccount)
{
    struct Case {
        std::string name;
        std::optional<std::string> rememberedEmail;
        std::string resetEmail;
        std::string rememberedPassword; // afterwards
    };
    const Case cases[] = {
        {"the remembered account's own reset", std::string("reset.own@example.com"), "reset.own@example.com",
         "Changed123"},
        {"nothing remembered", std::nullopt, "reset.none@example.com", "Changed123"},
        {"another account's reset", std::string("reset.kept@example.com"), "reset.other@example.com",
         password},
        // The backend ignores the case of an address, so this is the remembered account's own reset.
        {"the remembered account's reset in another case", std::string("Reset.Case@Example.COM"),
         "reset.case@example.com", "Changed123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneManager::Reset(); // signed out: the forgotten-password path
        // The scene reset does not touch the stores, which belong to the fixture, so what the last
        // case left is deleted here.
        keyValues->DeleteKey(UserManager::emailKey);
        (void)credentials.Delete(UserManager::passwordKey);
        if (c.rememberedEmail) {
            ASSERT_TRUE(keyValues->SetString(UserManager::emailKey, *c.rememberedEmail));
            ASSERT_TRUE(credentials.Set(UserManager::passwordKey, password));
        }
        backend->ActiveAccount(c.resetEmail, password, "resetter");
        std::string code = CodeFor(c.resetEmail);
        Request::Response reply = Call([&](UserManager& u, UserManager::Callback done) {
            u.UpdatePassword(code, "Changed123", std::move(done));
        });
        ASSERT_TRUE(reply.success) << reply.message;
        EXPECT_EQ(credentials.Get(UserManager::passwordKey).value_or("-"), c.rememberedPassword);
        EXPECT_EQ(keyValues->GetString(UserManager::emailKey, "-"), c.rememberedEmail.value_or("-"));
        EXPECT_TRUE(Login(c.resetEmail, false, "Changed123").success) << "the server took the new password";
    }
}

TEST_F(UserManagerTest, DeleteAndLogout)
{
    const std::string email = "leaving@example.com";
    SignInActive(email);
    RememberEarlier(email, password);
    updated.clear();
    std::string code = CodeFor(email);
    ASSERT_TRUE(
        Call([&](UserManager& u, UserManager::Callback done) { u.Delete(code, std::move(done)); }).success);
    // Deleting changes the account on the server but leaves the local record and sends no event;
    // the record goes only with the Logout below.
    EXPECT_TRUE(updated.empty());
    EXPECT_NE(users().data(), nullptr) << "the account screen logs out itself";

    users().Logout();
    EXPECT_EQ(users().data(), nullptr);
    EXPECT_TRUE(updated.empty());
    // Logout clears all three entries, the guest identifier included, so the next start has
    // nothing to sign in with.
    EXPECT_EQ(Remembered(), std::make_tuple(std::string("-"), std::string("-"), std::string("-")));
    users().Logout(); // again, with every entry already gone
    EXPECT_EQ(Remembered(), std::make_tuple(std::string("-"), std::string("-"), std::string("-")));
}

TEST_F(UserManagerTest, SignedOutTokenOperationsFailWithoutARequest)
{
    PointAt("http://127.0.0.1:1"); // nothing listens: a request would fail with an empty message
    std::vector<Request::Response> replies;
    auto keep = [&](Request::Response response) { replies.push_back(std::move(response)); };
    // These six operations need a token, and PointAt has just reset the service, so nobody is
    // signed in.
    users().Activate("AAAAAA", keep);
    users().Delete("AAAAAA", keep);
    users().UpdateAvatar("Fox", keep);
    users().UpdateEmail("AAAAAA", "a@example.com", keep);
    users().UpdateGuest("a@example.com", password, keep);
    users().UpdateNickname("AAAAAA", "someone", keep);
    EXPECT_TRUE(replies.empty()) << "answered inside the call";
    // The replies come only once the main thread is pumped, so a caller never has its callback run
    // before its own call has returned.
    ASSERT_TRUE(test::PumpUntil([&] { return replies.size() == 6; }));
    for (const Request::Response& reply : replies) {
        EXPECT_FALSE(reply.success);
        // This text is what proves that no request went out, as a failed connection would have
        // given an empty message.
        EXPECT_EQ(reply.message, "error_token");
    }
}

TEST_F(UserManagerTest, SignInReplyWithAnUnknownTypeSignsNobodyIn)
{
    httplib::Server stub;
    // The reply is well formed and reports success; only the type is wrong, "guest" in place of
    // "Guest". Names are thus matched with their case, and one unknown name rejects the whole
    // record.
    stub.Post("/user/guest", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(
            R"({"success":true,"message":"","data":"{\"token\":\"t\",\"nickname\":\"n\",\"avatar\":\"a\",\"email\":\"\",\"type\":\"guest\",\"status\":\"Active\"}"})",
            "application/json");
    });
    // One request for each connection, so no idle connection is kept open when the server is
    // stopped.
    stub.set_keep_alive_max_count(1);
    // Bound before the thread starts, so the port number is known when PointAt builds the address.
    int port = stub.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { stub.listen_after_bind(); });
    PointAt("http://127.0.0.1:" + std::to_string(port));

    Request::Response reply =
        Call([](UserManager& u, UserManager::Callback done) { u.LoginGuest(std::move(done)); });
    EXPECT_FALSE(reply.success);
    EXPECT_EQ(reply.message, "error_server");
    EXPECT_EQ(users().data(), nullptr);
    EXPECT_TRUE(updated.empty());
    // Stop must come before join, since the thread stays inside listen_after_bind until then, and
    // a thread must be joined before it is destroyed.
    stub.stop();
    serving.join();
}

// Needs no fixture: the checks are static functions that work on the text alone, with no service,
// store or backend.
TEST(UserManagerChecks, FieldPatterns)
{
    struct Case {
        bool (*check)(std::string_view);
        std::string text;
        bool valid;
    };
    // A password needs eight characters, a capital and a digit: "Secre12" has seven, "Secretpw" no
    // digit, "secret12" no capital. "Señor12" is eight bytes but seven characters and fails, while
    // "Señora12" has eight characters and passes.
    const Case cases[] = {
        {UserManager::ValidateNickname, "ab", true},
        {UserManager::ValidateNickname, "a.b_c-9", true},
        {UserManager::ValidateNickname, "a", false},
        {UserManager::ValidateNickname, "a b", false},
        {UserManager::ValidateNickname, "añb", false},
        {UserManager::ValidateEmail, "ana@example.com", true},
        {UserManager::ValidateEmail, "ana@example", false},
        {UserManager::ValidateEmail, "ana @example.com", false},
        {UserManager::ValidateEmail, "@example.com", false},
        {UserManager::ValidatePassword, "Secret12", true},
        {UserManager::ValidatePassword, "Secre12", false},
        {UserManager::ValidatePassword, "Secretpw", false},
        {UserManager::ValidatePassword, "secret12", false},
        {UserManager::ValidatePassword, "Secret12\n", false},
        // Counted in characters, as the backend counts: "ñ" is two bytes but one character.
        {UserManager::ValidatePassword, "Señor12", false},
        {UserManager::ValidatePassword, "Señora12", true},
        {UserManager::ValidatePassword, "Ab1ñññ", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.check(c.text), c.valid) << c.text;
    }
}

} // namespace
} // namespace Orvalis
