// SPDX-License-Identifier: MIT
// The account screen on the manual clock, over a fake backend that signs in a user of each kind: which
// change buttons take taps, where each button leads, and the screen following the user while open.

#include "framework/Menu/User/UserMenu.h"
#include "engine/Data/JsonRecord.h"
#include "engine/Net/CurlHttpTransport.h"
#include "engine/Net/FakeHttpTransport.h"
#include "engine/Net/HttpClient.h"
#include "engine/Scene/GameObject.h"
#include "engine/Storage/KeyValueStore.h"
#include "engine/Storage/MemoryCredentialStore.h"
#include "engine/UI/CanvasGroup.h"
#include "framework/Management/Application/ApplicationManager.h"
#include "framework/Management/Backend/BackendManager.h"
#include "framework/Management/User/UserManager.h"
#include "framework/Menu/AchievementMenu.h"
#include "framework/Menu/AchievementMenuTemplate.h"
#include "framework/Menu/LoadingMenuTemplate.h"
#include "framework/Menu/NotificationMenuTemplate.h"
#include "framework/Menu/SettingsMenu.h"
#include "framework/Menu/SettingsMenuTemplate.h"
#include "framework/Menu/User/UserDeleteMenu.h"
#include "framework/Menu/User/UserMenuTemplates.h"
#include "framework/Menu/User/UserSendCodeMenu.h"
#include "framework/Menu/User/UserUpdateEmailMenu.h"
#include "framework/Menu/User/UserUpdateGuestMenu.h"
#include "framework/Menu/User/UserUpdateNicknameMenu.h"
#include "framework/Menu/User/UserUpdatePasswordMenu.h"
#include "tests/support/LinkRecorder.h"
#include "tests/support/MenuScene.h"
#include "tests/support/SettingsServices.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Orvalis {
namespace {

// Signs a user in over a fake transport, opens the account screen and taps its buttons, then reads
// which menus are open, what the labels say and how many requests went out. A request leaves on
// one step, the test answers it by index, and the next step delivers the reply. UserManager holds
// the user; the screen shows that data and hears of updates while it is open. The HTTP transport
// and the server choice outlive a test, so teardown puts them back.
constexpr const char* supportUrl = "https://pibo.example.org/support";

// The data is JSON written into a string inside the outer JSON, so it is encoded twice: an object
// with a nickname arrives as text with escaped quotes. The HTTP status is 200 in either case, and
// the success flag alone carries the outcome.
engine::HttpResponse Envelope(bool success, const std::string& message, const engine::Json& data)
{
    const engine::Json reply{{"success", success}, {"message", message}, {"data", data.dump()}};
    return engine::HttpResponse{reply.dump(), "", 200};
}

class UserMenuTest : public testing::MenuScene {
protected:
    // The fake transport is in place before a test can send anything, and UserManager gets its
    // stores before the menus are built. The menus that the buttons lead to are built as well,
    // since the tests look for them by name.
    void SetUp() override
    {
        MenuScene::SetUp();
        services.emplace("UserMenuTest");
        services->InitializeSettings();
        ASSERT_TRUE(BackendManager::ChooseServer("http://127.0.0.1:9"));
        auto fake = std::make_unique<engine::FakeHttpTransport>();
        // Kept as a plain pointer because ownership moves to the HttpClient on the next line. It
        // stays valid until TearDown installs another transport.
        transport = fake.get();
        engine::HttpClient::Default().SetTransport(std::move(fake));
        const std::filesystem::path store =
            std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "user-menu.sqlite";
        // SQLite can leave -wal and -shm files beside a database, so the three go together and no
        // data from an earlier run comes back. Removing a file that does not exist is not an error
        // here.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(store.string() + suffix);
        }
        keyValues = std::move(engine::KeyValueStore::Open(store)).value();
        UserManager::instance()->stores(*keyValues, credentials);
        ApplicationAsset application;
        application.supportUrl = supportUrl;
        engine::GameObject::Create("ApplicationManager")
            ->AddComponent<ApplicationManager>()
            ->applicationData(application);
        BuildUserMenus(MenuCanvas());
        BuildAchievementMenu(MenuCanvas());
        BuildLoadingMenu(MenuCanvas());
        BuildMessage();
        BuildSettingsMenu(MenuCanvas());
        BuildNotificationMenu(MenuCanvas());
    }

    void TearDown() override
    {
        // Replaces the fake, so the transport pointer must not be used past this point. The scene
        // goes down next, and the store handed to UserManager is released after it.
        engine::HttpClient::Default().SetTransport(std::make_unique<engine::CurlHttpTransport>());
        (void)BackendManager::ChooseServer(std::nullopt);
        MenuScene::TearDown();
        keyValues.reset();
        services.reset();
    }

    // Signs a user of this kind in through the fake backend, then opens the account screen.
    void OpenAs(UserType type, const std::string& nickname = "Walker")
    {
        // Stays empty until the reply arrives, so the later comparison with true fails for a
        // missing answer as well as for a refusal.
        std::optional<bool> signedIn;
        UserManager::instance()->Login("walker@example.com", "Secret123", false,
                                       [&signedIn](Request::Response reply) { signedIn = reply.success; });
        Step();
        // Also keeps the index below valid, since size() - 1 on an empty list would wrap around.
        ASSERT_FALSE(transport->sent().empty());
        // Only a guest comes without an address, and the type travels as the name of the enum
        // value.
        const engine::Json user{{"token", "t"},
                                {"nickname", nickname},
                                {"avatar", ""},
                                {"email", type == UserType::Guest ? "" : "walker@example.com"},
                                {"type", std::string(engine::EnumName(type))},
                                {"status", "Active"}};
        // Answers the newest request, as the list still holds earlier ones when a test signs in
        // several users.
        transport->Reply(transport->sent().size() - 1, Envelope(true, "", user));
        Step();
        ASSERT_EQ(signedIn, true);
        UserMenu::instance()->Open();
        Step(5);
        ASSERT_TRUE(UserMenu::instance()->canvasGroup()->interactable());
    }

    // Every menu other than the account screen that is open now, by object name.
    static std::vector<std::string> OpenAbove()
    {
        // The expected lists hold one name at most, so the order in which the menus are found does
        // not matter.
        std::vector<std::string> open;
        for (MenuBase* menu : engine::Object::FindObjectsOfType<MenuBase>()) {
            if (menu->isOpen() && menu != UserMenu::instance()) {
                open.push_back(menu->gameObject()->name());
            }
        }
        return open;
    }

    // Closes whatever opened above the account screen, so the next button starts from the screen alone.
    void CloseAbove()
    {
        // Calls Close() on the menus directly, so a dialog is shut without its yes or no button
        // being pressed.
        for (MenuBase* menu : engine::Object::FindObjectsOfType<MenuBase>()) {
            if (menu->isOpen() && menu != UserMenu::instance()) {
                menu->Close();
            }
        }
        Step(5);
    }

    std::optional<testing::SettingsServices> services;
    engine::FakeHttpTransport* transport = nullptr;
    std::unique_ptr<engine::KeyValueStore> keyValues;
    engine::MemoryCredentialStore credentials;
};

TEST_F(UserMenuTest, EachKindOfUserGetsItsOwnButtons)
{
    using Opens = std::vector<std::string>;
    // The two lists name the menus that the e-mail and delete buttons open; an empty list means
    // that a tap opens nothing.
    struct Case {
        UserType type;
        bool changesDetails; // avatar, nickname and password
        Opens email;
        Opens remove;
    };
    // For a player, nickname, password, address and deletion start at the send-code form, while
    // the avatar goes straight to its own menu.
    const Case cases[] = {
        {UserType::Player, true, {"UserSendCodeMenu"}, {"UserSendCodeMenu"}},
        // A guest registers without a code, and only support can delete its account.
        {UserType::Guest, false, {"UserUpdateGuestMenu"}, {"MessageMenu"}},
        // An administrator's address and account stay as they are.
        {UserType::Admin, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.type)));
        OpenAs(c.type);
        // Counted after signing in, so the login request is left out and the later comparison
        // covers the taps alone.
        const std::size_t sentBefore = transport->sent().size();
        UserMenu* menu = UserMenu::instance();
        EXPECT_EQ(menu->updateAvatarButton()->interactable(), c.changesDetails);
        EXPECT_EQ(menu->updateNicknameButton()->interactable(), c.changesDetails);
        EXPECT_EQ(menu->updatePasswordButton()->interactable(), c.changesDetails);
        // These two take taps for an administrator as well, although nothing opens then. Checking
        // interactable() alone would not show that, so the taps below do.
        EXPECT_TRUE(menu->updateEmailButton()->interactable());
        EXPECT_TRUE(menu->deleteButton()->interactable());

        const struct {
            engine::Button* button;
            Opens opens;
        } taps[] = {
            {menu->updateAvatarButton(), c.changesDetails ? Opens{"UserUpdateAvatarMenu"} : Opens{}},
            {menu->updateNicknameButton(), c.changesDetails ? Opens{"UserSendCodeMenu"} : Opens{}},
            {menu->updatePasswordButton(), c.changesDetails ? Opens{"UserSendCodeMenu"} : Opens{}},
            {menu->updateEmailButton(), c.email},
            {menu->deleteButton(), c.remove},
            {menu->achievementsButton(), {"AchievementMenu"}},
            {menu->settingsButton(), {"SettingsMenu"}},
            {menu->logoutButton(), {"MessageMenu"}},
        };
        for (const auto& tap : taps) {
            SCOPED_TRACE(tap.button->gameObject()->transform()->parent()->gameObject()->name() + "/" +
                         tap.button->gameObject()->name());
            // Buttons that are not interactable are tapped too, to show that they open nothing.
            Tap(tap.button);
            Step(5);
            EXPECT_EQ(OpenAbove(), tap.opens);
            EXPECT_TRUE(menu->isOpen()) << "the account screen stays beneath";
            // A menu left open would turn up in the list read for the next button.
            CloseAbove();
        }
        EXPECT_EQ(transport->sent().size(), sentBefore) << "the screen itself sends nothing";
        menu->Close();
        Step(5);
        UserManager::instance()->Logout();
    }
}

TEST_F(UserMenuTest, ShowsTheUserAsTheBackendGivesItAndFollowsChangesWhileOpen)
{
    // Markup-like text is a nickname like any other: shown as it came.
    OpenAs(UserType::Player, "<b>Walker</b>");
    UserMenu* menu = UserMenu::instance();
    EXPECT_EQ(menu->nicknameText()->text(), "<b>Walker</b>");
    EXPECT_EQ(menu->emailText()->text(), "walker@example.com");
    // Eight stars, although the password used to sign in, Secret123, has nine characters: the mask
    // does not follow the length.
    EXPECT_EQ(menu->passwordText()->text(), "********");

    // The reply carries an empty data object, so the new name on the screen has to come from the
    // request. One step sends it and one delivers the answer.
    const auto renameTo = [this](const std::string& nickname) {
        UserManager::instance()->UpdateNickname("CODE12", nickname, {});
        Step();
        transport->Reply(transport->sent().size() - 1, Envelope(true, "", engine::Json::object()));
        Step();
    };
    renameTo("Wanderer");
    EXPECT_EQ(menu->nicknameText()->text(), "Wanderer");

    // An address too long for its line keeps both ends.
    UserData longer = *UserManager::instance()->data();
    // Changed on a copy that goes straight to the screen's handler, so UserManager keeps the short
    // address.
    longer.email = "a.very.long.address.for.a.new.player@mail.example.com";
    menu->OnUserUpdated(longer);
    const std::string shown = menu->emailText()->text();
    EXPECT_TRUE(shown.starts_with("a.very.long")) << shown;
    EXPECT_TRUE(shown.ends_with("@mail.example.com")) << shown;
    EXPECT_NE(shown.find("\u2026"), std::string::npos) << shown;

    menu->Close();
    Step(5);
    // This rename reaches UserManager while the screen is closed. The label keeps Wanderer until
    // the next Open reads the data again and shows Drifter.
    renameTo("Drifter");
    EXPECT_EQ(menu->nicknameText()->text(), "Wanderer") << "a closed screen no longer listens";
    menu->Open();
    Step(5);
    EXPECT_EQ(menu->nicknameText()->text(), "Drifter");
}

TEST_F(UserMenuTest, AGuestDeletesOnlyThroughTheSupportPage)
{
    engine::test::LinkRecorder links;
    // No comes before yes because the recorder keeps its links from pass to pass: the first pass
    // must leave it empty and the second adds one. In the other order the link would still be
    // there after declining.
    for (bool yes : {false, true}) {
        // On the second pass the guest is still signed in, so this signs in again on top of that
        // session.
        OpenAs(UserType::Guest);
        Tap(UserMenu::instance()->deleteButton());
        Step(5);
        MessageMenu* dialog = MessageMenu::instance();
        EXPECT_EQ(dialog->messageText()->text(),
                  LocalizationManager::instance()->Translate("Message", "dialogue_deleteGuest"));
        Tap(yes ? dialog->multipleAcceptButton() : dialog->multipleCancelButton());
        Step(5);
        EXPECT_EQ(links.opened, yes ? std::vector<std::string>{supportUrl} : std::vector<std::string>{});
        EXPECT_NE(UserManager::instance()->data(), nullptr) << "the guest stays signed in";
        EXPECT_FALSE(engine::Application::isQuitting());
    }
}

TEST_F(UserMenuTest, DecliningTheLogoutLeavesEverythingAsItWas)
{
    OpenAs(UserType::Player);
    // Planted by the test, so that the read at the end can tell a kept address from one that was
    // cleared.
    ASSERT_TRUE(keyValues->SetString(UserManager::emailKey, "walker@example.com"));
    Tap(UserMenu::instance()->logoutButton());
    Step(5);
    Tap(MessageMenu::instance()->multipleCancelButton());
    Step(5);
    EXPECT_FALSE(engine::Application::isQuitting());
    EXPECT_NE(UserManager::instance()->data(), nullptr);
    EXPECT_EQ(keyValues->GetString(UserManager::emailKey, ""), "walker@example.com");
    EXPECT_TRUE(UserMenu::instance()->isOpen());
}

} // namespace
} // namespace Orvalis
