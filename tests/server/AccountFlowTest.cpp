// SPDX-License-Identifier: MIT
#include "BackendTest.h"

#include <nlohmann/json.hpp>

namespace backend::test {
namespace {

using AccountFlow = BackendTest;

// A refusal is recorded as a failure together with the server's message, but the test goes on with
// whatever Data() parsed.
nlohmann::json UserOf(const Reply& reply)
{
    EXPECT_TRUE(reply.success) << reply.message;
    return reply.Data();
}

TEST_F(AccountFlow, RegisterActivateAndChangeEverything)
{
    Reply registered = server->Post(
        "/user/register", {{"nickname", "Ana"}, {"email", "ana@example.com"}, {"password", "Secret123"}});
    ASSERT_TRUE(registered.success) << registered.message;
    // The payload is compared as text, since data holds JSON inside a string: an empty object is
    // the two characters {}.
    EXPECT_EQ(registered.data, "{}");

    // A new account signs in, but as still to be confirmed, which is what opens the game's activation flow.
    nlohmann::json user =
        UserOf(server->Post("/user/login", {{"email", "ana@example.com"}, {"password", "Secret123"}}));
    // Comparing the whole object makes an extra or missing field fail as well. The token cannot be
    // known beforehand, so the expected value borrows it from the answer, and its length is
    // checked separately below.
    EXPECT_EQ(user, nlohmann::json({{"token", user["token"]},
                                    {"nickname", "Ana"},
                                    {"avatar", ""},
                                    {"email", "ana@example.com"},
                                    {"type", "Player"},
                                    {"status", "Unvalidated"}}));
    std::string token = user["token"];
    // The requests below depend on this token, so a wrong length ends the test here instead of
    // causing a run of later failures.
    ASSERT_EQ(token.size(), 64U);

    std::string code = SendCode("ana@example.com");
    ASSERT_EQ(code.size(), 6U);
    EXPECT_TRUE(server->Post("/user/activate", {{"token", token}, {"code", code}}).success);
    // The status is read through a new sign-in, which shows that the activation was stored and not
    // merely answered with success.
    EXPECT_EQ(UserOf(server->Post("/user/login",
                                  {{"email", "ana@example.com"}, {"password", "Secret123"}}))["status"],
              "Active");

    EXPECT_TRUE(server->Post("/user/update/avatar", {{"token", token}, {"avatar", "avatar_cat"}}).success);
    // SendCode runs while the request's fields are being built, so the code exists before the
    // change that spends it is posted. Each protected change below asks for its own code in the
    // same way.
    EXPECT_TRUE(server
                    ->Post("/user/update/nickname",
                           {{"token", token}, {"code", SendCode("ana@example.com")}, {"nickname", "Ana_2"}})
                    .success);

    // The password reset carries the code alone, as on the forgotten-password path before any sign-in.
    EXPECT_TRUE(server
                    ->Post("/user/update/password",
                           {{"code", SendCode("ana@example.com")}, {"password", "Better456"}})
                    .success);
    // Login is expected to give an empty string when the sign-in is refused, as it must be now for
    // the old password.
    EXPECT_EQ(Login("ana@example.com", "Secret123"), "");
    user = UserOf(server->Post("/user/login", {{"email", "ana@example.com"}, {"password", "Better456"}}));
    EXPECT_EQ(user["nickname"], "Ana_2");
    // Nickname and avatar were changed before the reset, so these two checks also show that a new
    // password leaves the profile alone.
    EXPECT_EQ(user["avatar"], "avatar_cat");
    // A reset takes the account back from whoever held the old password: every token of it has ended.
    EXPECT_EQ(server->Post("/achievement/get", {{"token", token}}).message, "error_token");
    // The first token is dead after the reset, so the remaining steps must carry the one from the
    // new sign-in.
    token = user["token"];

    // A new address must be confirmed: the change mails an activation code to it.
    EXPECT_TRUE(
        server
            ->Post("/user/update/email",
                   {{"token", token}, {"code", SendCode("ana@example.com")}, {"email", "ana@new.example"}})
            .success);
    // The password is unchanged, so only the replaced address can be the cause of this refusal.
    EXPECT_EQ(Login("ana@example.com", "Better456"), "");
    user = UserOf(server->Post("/user/login", {{"email", "ana@new.example"}, {"password", "Better456"}}));
    EXPECT_EQ(user["status"], "Unvalidated");
    // No code is requested for the new address before this point. LastCodeFor reads only what is
    // already in the outbox, so an empty result means that the change itself mailed nothing.
    std::string mailed = server->LastCodeFor("ana@new.example");
    ASSERT_FALSE(mailed.empty());
    EXPECT_TRUE(server->Post("/user/activate", {{"token", user["token"]}, {"code", mailed}}).success);

    // This token was issued while the account was still Unvalidated. The save below shows that
    // activation makes the same token usable, with no second sign-in.
    token = user["token"];
    ASSERT_TRUE(
        server
            ->Post("/storage/save",
                   {{"token", token}, {"name", "Game"}, {"type", "GameData"}, {"data", "{\"coins\":7}"}})
            .success);
    // The save has to come before the deletion, because the last check of the test loads this
    // entry again from the restored account.
    EXPECT_TRUE(
        server->Post("/user/delete", {{"token", token}, {"code", SendCode("ana@new.example")}}).success);
    // Deletion ends the token itself, hence error_token. The token from the later sign-in is
    // recognised but belongs to an inactive account, which gives error_user_inactive instead.
    EXPECT_EQ(server->Post("/storage/get", {{"token", token}}).message, "error_token");

    // A deleted account still signs in as deleted, and the game's activation flow brings it back whole.
    user = UserOf(server->Post("/user/login", {{"email", "ana@new.example"}, {"password", "Better456"}}));
    EXPECT_EQ(user["status"], "Deleted");
    EXPECT_EQ(server->Post("/storage/get", {{"token", user["token"]}}).message, "error_user_inactive");
    EXPECT_TRUE(
        server->Post("/user/activate", {{"token", user["token"]}, {"code", SendCode("ana@new.example")}})
            .success);
    // The same token that was refused before the activation now loads the entry, and the text must
    // match what was saved character for character.
    EXPECT_EQ(
        server->Post("/storage/load", {{"token", user["token"]}, {"name", "Game"}, {"type", "GameData"}})
            .data,
        "{\"coins\":7}");
}

// The device identifier is the guest's only credential: it leads back to the same account until
// the upgrade replaces it with an e-mail and password.
TEST_F(AccountFlow, GuestSignsInByDeviceAndUpgrades)
{
    nlohmann::json guest = UserOf(server->Post("/user/guest", {{"identifier", "device-1"}}));
    EXPECT_EQ(guest["type"], "Guest");
    EXPECT_EQ(guest["status"], "Active");
    EXPECT_EQ(guest["email"], "");
    EXPECT_TRUE(
        server
            ->Post("/storage/save",
                   {{"token", guest["token"]}, {"name", "Game"}, {"type", "GameData"}, {"data", "[1]"}})
            .success);

    // Signing in again with the same identifier must reach the same account under a different
    // token. The equal nickname and the saved entry show the first, the unequal tokens the second.
    nlohmann::json again = UserOf(server->Post("/user/guest", {{"identifier", "device-1"}}));
    EXPECT_EQ(again["nickname"], guest["nickname"]);
    EXPECT_NE(again["token"], guest["token"]);
    EXPECT_EQ(
        server->Post("/storage/load", {{"token", again["token"]}, {"name", "Game"}, {"type", "GameData"}})
            .data,
        "[1]");

    // The upgrade uses the older of the two tokens, so it also shows that the second guest sign-in
    // did not end the first one.
    EXPECT_TRUE(
        server
            ->Post("/user/update/guest",
                   {{"token", guest["token"]}, {"email", "gus@example.com"}, {"password", "Secret123"}})
            .success);

    nlohmann::json player =
        UserOf(server->Post("/user/login", {{"email", "gus@example.com"}, {"password", "Secret123"}}));
    EXPECT_EQ(player["type"], "Player");
    EXPECT_EQ(player["status"], "Unvalidated");
    // The upgrade request carries no nickname, so the player must have kept the guest's.
    EXPECT_EQ(player["nickname"], guest["nickname"]);
    EXPECT_TRUE(
        server->Post("/user/activate", {{"token", player["token"]}, {"code", SendCode("gus@example.com")}})
            .success);
    // The account is activated first, so that this refusal can only concern its type and not an
    // inactive status.
    EXPECT_EQ(
        server
            ->Post("/user/update/guest",
                   {{"token", player["token"]}, {"email", "gus2@example.com"}, {"password", "Secret123"}})
            .message,
        "error_user_not_guest");
    EXPECT_EQ(
        server->Post("/storage/load", {{"token", player["token"]}, {"name", "Game"}, {"type", "GameData"}})
            .data,
        "[1]");

    // The device no longer signs into the upgraded account: it gets a new guest with nothing saved.
    nlohmann::json fresh = UserOf(server->Post("/user/guest", {{"identifier", "device-1"}}));
    EXPECT_EQ(fresh["type"], "Guest");
    // The type alone would not tell a new guest from the old one; the empty list does, because the
    // old account holds the entry named Game.
    EXPECT_EQ(server->Post("/storage/get", {{"token", fresh["token"]}}).Data()["storages"],
              nlohmann::json::array());
}

TEST_F(AccountFlow, RegistrationAndSignInRefusals)
{
    // This account is what the duplicate registration and the wrong password below run into.
    Register("bea@example.com");
    struct Case {
        std::string path;
        Fields fields;
        std::string message;
    };
    const std::vector<Case> cases{
        {"/user/register",
         {{"nickname", "Bea2"}, {"email", "BEA@example.com"}, {"password", "Secret123"}},
         "error_user_exists"},
        {"/user/register",
         {{"nickname", "B"}, {"email", "new@example.com"}, {"password", "Secret123"}},
         "error_field_nickname"},
        {"/user/register",
         {{"nickname", "Bea2"}, {"email", "new@example"}, {"password", "Secret123"}},
         "error_field_email"},
        {"/user/register",
         {{"nickname", "Bea2"}, {"email", "new@example.com"}, {"password", "secret123"}},
         "error_field_password"},
        {"/user/register", {{"nickname", "Bea2"}, {"email", "new@example.com"}}, "error_request"},
        {"/user/login", {{"email", "bea@example.com"}, {"password", "Wrong1234"}}, "error_user_credentials"},
        {"/user/login",
         {{"email", "nobody@example.com"}, {"password", "Secret123"}},
         "error_user_credentials"},
        {"/user/sendcode", {{"email", "nobody@example.com"}}, "error_user_not_found"},
        {"/user/guest", {{"identifier", ""}}, "error_request"},
    };
    for (const Case& c : cases) {
        Reply reply = server->Post(c.path, c.fields);
        EXPECT_FALSE(reply.success) << c.path;
        // Five cases share the register path, so the encoded fields are printed too, to tell which
        // one failed.
        EXPECT_EQ(reply.message, c.message) << c.path << " " << BackendProcess::Encode(c.fields);
    }
    // E-mails match without case at sign-in too.
    EXPECT_NE(Login("Bea@Example.com"), "");
}

TEST_F(AccountFlow, LoginAnswersForEveryStatusAndOnlyActiveAccountsUseTheirToken)
{
    ActiveAccount("cai@example.com");
    // An empty message stands for a request that is accepted.
    struct Case {
        std::string status;
        std::string storageMessage;
        std::string sendCodeMessage;
    };
    // One account passes through all four statuses. Active comes last, which shows that none of
    // the earlier ones leaves a lasting mark.
    for (const Case& c : {Case{"Banned", "error_user_banned", "error_user_banned"},
                          Case{"Deleted", "error_user_inactive", ""},
                          Case{"Unvalidated", "error_user_inactive", ""}, Case{"Active", "", ""}}) {
        // The status is changed by a separate run of the backend on the same store while the
        // server keeps running, so the server must notice a change it did not make itself. Zero is
        // that run's exit code.
        ASSERT_EQ(server->SetStatus("cai@example.com", c.status), 0) << c.status;
        Reply login = server->Post("/user/login", {{"email", "cai@example.com"}, {"password", "Secret123"}});
        ASSERT_TRUE(login.success) << c.status;
        EXPECT_EQ(login.Data()["status"], c.status);
        // Each pass uses the token of its own sign-in, so a refusal comes from the status and not
        // from a token ended earlier.
        EXPECT_EQ(server->Post("/storage/get", {{"token", login.Data()["token"]}}).message, c.storageMessage)
            << c.status;
        EXPECT_EQ(server->Post("/user/sendcode", {{"email", "cai@example.com"}}).message, c.sendCodeMessage)
            << c.status;
    }
    EXPECT_EQ(server->SetStatus("nobody@example.com", "Banned"), 1);
}

// A code obtained before a ban must not help afterwards, either to activate the account or to
// reset its password.
TEST_F(AccountFlow, BannedAccountCannotActivateItself)
{
    std::string token = ActiveAccount("dan@example.com");
    ASSERT_EQ(server->SetStatus("dan@example.com", "Unvalidated"), 0);
    // The code has to be fetched before the ban, since a banned account is refused a new one.
    std::string code = SendCode("dan@example.com");
    ASSERT_EQ(server->SetStatus("dan@example.com", "Banned"), 0);
    EXPECT_EQ(server->Post("/user/activate", {{"token", token}, {"code", code}}).message,
              "error_user_banned");
    // This request carries no token, so the account is found through the code alone, and the ban
    // must still decide the answer.
    EXPECT_EQ(server->Post("/user/update/password", {{"code", code}, {"password", "Other1234"}}).message,
              "error_user_banned");
}

} // namespace
} // namespace backend::test
