// SPDX-License-Identifier: MIT
// The account screen played in the real house scene against a real pibo-backend (HousePlayThrough):
// each way out of the account (logout, a guest's registration, an e-mail change, deletion) quits with
// the backend changed and the game's last save in it, and the next start asks who plays.

#include "engine/Data/JsonRecord.h"
#include "engine/Storage/DeviceIdentifier.h"
#include "engine/Storage/KeyValueStore.h"
#include "framework/Management/User/UserManager.h"
#include "framework/Menu/MessageMenu.h"
#include "framework/Menu/User/UserDeleteMenu.h"
#include "framework/Menu/User/UserMenu.h"
#include "framework/Menu/User/UserPlayMenu.h"
#include "framework/Menu/User/UserSendCodeMenu.h"
#include "framework/Menu/User/UserUpdateEmailMenu.h"
#include "framework/Menu/User/UserUpdateGuestMenu.h"
#include "framework/Menu/User/UserUpdatePasswordMenu.h"
#include "game/Data/GameData.h"
#include "game/Management/GameManager.h"
#include "tests/support/HousePlayThrough.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

namespace {

using namespace std::chrono_literals;

class AccountScreenPlayThrough : public pibo::test::HousePlayThrough {
protected:
    // Signs in as this device's guest from the play menu and waits for start-up to end.
    void StartAsGuest()
    {
        Start();
        WaitReady(Orvalis::UserPlayMenu::instance(), "the play menu");
        Tap(Orvalis::UserPlayMenu::instance()->guestButton());
        ASSERT_TRUE(WaitUntil([this] { return log.Contains(finished); })) << "start-up did not finish";
    }

    // Starts with the account's sign-in remembered on this device.
    void StartAs(const std::string& email)
    {
        ASSERT_TRUE(engine::KeyValueStore::Default().SetString(Orvalis::UserManager::emailKey, email));
        ASSERT_TRUE(credentials.Set(Orvalis::UserManager::passwordKey, password));
        Start();
        ASSERT_TRUE(WaitUntil([this] { return log.Contains(finished); })) << "start-up did not finish";
    }

    // A change to the game that the save cooldown holds back: start-up has just written the game.
    static void ChangeTheGameUnsaved(int coins)
    {
        GameManager* game = GameManager::instance();
        ASSERT_TRUE(game->hasGameData());
        game->coins(coins);
        game->Save();
    }

    static Orvalis::UserMenu* OpenAccountScreen()
    {
        Orvalis::UserMenu* screen = Orvalis::UserMenu::instance();
        screen->Open();
        WaitReady(screen, "the account screen");
        return screen;
    }

    // Sends a code to the address shown in the send-code form and takes the code from the outbox.
    std::string SendCode()
    {
        Orvalis::UserSendCodeMenu* form = Orvalis::UserSendCodeMenu::instance();
        WaitReady(form, "the send-code form");
        const std::string email = form->form().emailInputField()->text();
        const std::size_t mailed = backend->server().Mails().size();
        Tap(form->form().submitButton());
        ExpectDialog("info_user_code");
        Tap(Orvalis::MessageMenu::instance()->singleAcceptButton());
        EXPECT_GT(backend->server().Mails().size(), mailed);
        return backend->server().LastCodeFor(email);
    }

    // Lets the quit the screen asked for run to its end, save hooks included.
    static void FinishQuit()
    {
        ASSERT_TRUE(WaitUntil([] { return engine::Application::isQuitting(); }, 10s))
            << "the game did not quit";
        Frame();
    }

    // The account's sign-in reply from the backend, asked straight over HTTP.
    static backend::test::Reply Login(const std::string& email, const std::string& secret = password)
    {
        return backend->server().Post("/user/login", {{"email", email}, {"password", secret}});
    }

    // The account's saved game, activating the account first when it waits for its code.
    static std::optional<GameData> StoredGame(const backend::test::Reply& login, const std::string& email)
    {
        const std::string token = login.Data().value("token", "");
        if (login.Data().value("status", "") == "Unvalidated") {
            backend->server().Post("/user/sendcode", {{"email", email}});
            backend->server().Post("/user/activate",
                                   {{"token", token}, {"code", backend->server().LastCodeFor(email)}});
        }
        backend::test::Reply loaded = backend->server().Post(
            "/storage/load", {{"token", token}, {"name", "Game"}, {"type", "GameData"}});
        if (!loaded.success) {
            return std::nullopt;
        }
        engine::Result<GameData> game = engine::JsonRecord::FromText<GameData>(loaded.data);
        return game ? std::optional<GameData>(game.value()) : std::nullopt;
    }

    // Nothing of the sign-in is left on the device, and the next start opens the play menu.
    void ExpectSignedOut()
    {
        engine::KeyValueStore& device = engine::KeyValueStore::Default();
        EXPECT_FALSE(device.HasKey(Orvalis::UserManager::emailKey));
        EXPECT_FALSE(device.HasKey(Orvalis::UserManager::identifierKey));
        EXPECT_FALSE(credentials.Get(Orvalis::UserManager::passwordKey).has_value());
        Start();
        WaitReady(Orvalis::UserPlayMenu::instance(), "the play menu on the next start");
        EXPECT_FALSE(log.Contains(finished));
    }
};

TEST_F(AccountScreenPlayThrough, EachWayOutQuitsWithTheLastSaveKeptAndTheNextStartAsks)
{
    struct Case {
        const char* name;
        std::string email;           // empty: this device's guest
        std::string emailAfter;      // the account's address once it has quit
        std::function<void()> leave; // played on the open account screen
        const char* statusAfter;
    };
    const auto logout = [] {
        Tap(Orvalis::UserMenu::instance()->logoutButton());
        ExpectDialog("dialogue_logout");
        Tap(Orvalis::MessageMenu::instance()->multipleAcceptButton());
    };
    const auto registerGuest = [] {
        Tap(Orvalis::UserMenu::instance()->updateEmailButton());
        Orvalis::UserUpdateGuestMenu* form = Orvalis::UserUpdateGuestMenu::instance();
        WaitReady(form, "the registration form");
        Type(form->form().emailInputField(), "upgraded.guest@example.com");
        Type(form->form().passwordInputField(), password);
        Tap(form->form().submitButton());
        ExpectDialog("info_user_registered");
        Tap(Orvalis::MessageMenu::instance()->singleAcceptButton());
    };
    const auto changeEmail = [this] {
        Tap(Orvalis::UserMenu::instance()->updateEmailButton());
        const std::string code = SendCode();
        Orvalis::UserUpdateEmailMenu* form = Orvalis::UserUpdateEmailMenu::instance();
        WaitReady(form, "the e-mail form");
        Type(form->form().codeInputField(), code);
        Type(form->form().emailInputField(), "moved.player@example.com");
        Tap(form->form().submitButton());
        ExpectDialog("info_user_code");
        Tap(Orvalis::MessageMenu::instance()->singleAcceptButton());
    };
    const Case cases[] = {
        {"logout of a guest", "", "", logout, "Active"},
        {"logout of a player", "leaving.player@example.com", "leaving.player@example.com", logout, "Active"},
        {"a guest's registration", "", "upgraded.guest@example.com", registerGuest, "Unvalidated"},
        {"an e-mail change", "moving.player@example.com", "moved.player@example.com", changeEmail,
         "Unvalidated"},
    };
    int coins = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.email.empty()) {
            StartAsGuest();
        } else {
            backend->ActiveAccount(c.email, password, "player");
            StartAs(c.email);
        }
        ++coins;
        ChangeTheGameUnsaved(coins);
        OpenAccountScreen();
        c.leave();
        FinishQuit();
        EXPECT_TRUE(log.Contains("UserMenu: signing out of this device and quitting"));

        if (c.emailAfter.empty()) {
            const std::string identifier = engine::DeviceIdentifier::Get(engine::KeyValueStore::Default());
            backend::test::Reply guest = backend->server().Post("/user/guest", {{"identifier", identifier}});
            ASSERT_TRUE(guest.success) << guest.message;
            const std::optional<GameData> stored = StoredGame(guest, "");
            ASSERT_TRUE(stored);
            EXPECT_EQ(stored->coins, coins);
        } else {
            const backend::test::Reply account = Login(c.emailAfter);
            ASSERT_TRUE(account.success) << account.message;
            EXPECT_EQ(account.Data().value("status", ""), c.statusAfter);
            const std::optional<GameData> stored = StoredGame(account, c.emailAfter);
            ASSERT_TRUE(stored) << "the game was not saved before the account changed";
            EXPECT_EQ(stored->coins, coins);
        }
        ExpectSignedOut();
    }
}

TEST_F(AccountScreenPlayThrough, DeletingTheAccountNeedsItsCodeThenQuits)
{
    const std::string email = "deleting.player@example.com";
    backend->ActiveAccount(email, password, "player");
    StartAs(email);
    Orvalis::UserMenu* screen = OpenAccountScreen();

    // Closing the deletion form ends the flow with nothing changed.
    Tap(screen->deleteButton());
    std::string code = SendCode();
    Orvalis::UserDeleteMenu* form = Orvalis::UserDeleteMenu::instance();
    WaitReady(form, "the deletion form");
    Tap(form->form().closeButton());
    ASSERT_TRUE(WaitUntil([form] { return !form->isOpen(); }));
    EXPECT_TRUE(Ready(screen));
    EXPECT_FALSE(engine::Application::isQuitting());
    EXPECT_EQ(Login(email).Data().value("status", ""), "Active");

    Tap(screen->deleteButton());
    code = SendCode();
    WaitReady(form, "the deletion form again");
    Type(form->form().codeInputField(), code);
    Tap(form->form().submitButton());
    ExpectDialog("info_user_deleted");
    Tap(Orvalis::MessageMenu::instance()->singleAcceptButton());
    FinishQuit();
    EXPECT_EQ(Login(email).Data().value("status", ""), "Deleted");
    ExpectSignedOut();
}

TEST_F(AccountScreenPlayThrough, AfterItsOwnPasswordChangeThePlayerKeepsSaving)
{
    const std::string email = "careful.player@example.com";
    const std::string newPassword = "Changed456";
    backend->ActiveAccount(email, password, "player");
    StartAs(email);
    Orvalis::UserMenu* screen = OpenAccountScreen();
    Tap(screen->updatePasswordButton());
    const std::string code = SendCode();
    Orvalis::UserUpdatePasswordMenu* form = Orvalis::UserUpdatePasswordMenu::instance();
    WaitReady(form, "the password form");
    Type(form->form().codeInputField(), code);
    Type(form->form().passwordInputField(), newPassword);
    Tap(form->form().submitButton());
    ExpectDialog("info_user_update_password");
    Tap(Orvalis::MessageMenu::instance()->singleAcceptButton());
    ASSERT_TRUE(WaitUntil([form] { return !form->isOpen(); }));
    EXPECT_TRUE(Ready(screen)) << "the screen stays open with nothing to show";
    EXPECT_FALSE(engine::Application::isQuitting());

    // The backend has ended the old token; the game goes on with a new one.
    ChangeTheGameUnsaved(1234);
    engine::Application::Quit();
    Frame();
    const backend::test::Reply account = Login(email, newPassword);
    ASSERT_TRUE(account.success) << account.message;
    const std::optional<GameData> stored = StoredGame(account, email);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->coins, 1234);
}

} // namespace
