// SPDX-License-Identifier: MIT
#include "framework/Management/User/StartupSignIn.h"

#include "engine/Storage/KeyValueStore.h"
#include "engine/Storage/MemoryCredentialStore.h"
#include "engine/UI/CanvasGroup.h"
#include "framework/Management/Backend/BackendManager.h"
#include "framework/Management/User/UserManager.h"
#include "framework/Menu/LoadingMenuTemplate.h"
#include "framework/Menu/MessageMenu.h"
#include "framework/Menu/NotificationMenuTemplate.h"
#include "framework/Menu/User/UserActivateMenu.h"
#include "framework/Menu/User/UserMenuTemplates.h"
#include "framework/Menu/User/UserPlayMenu.h"
#include "framework/Menu/User/UserSendCodeMenu.h"
#include "tests/framework/Support/LiveBackend.h"
#include "tests/framework/Support/SuiteFile.h"
#include "tests/support/MenuScene.h"

#include <chrono>
#include <optional>
#include <thread>

namespace Orvalis {
namespace {

constexpr const char* password = "Secret123";

class StartupSignInTest : public testing::MenuScene {
protected:
    static void SetUpTestSuite() { backend = std::make_unique<test::LiveBackend>("StartupSignInTest"); }
    static void TearDownTestSuite() { backend.reset(); }

    void SetUp() override
    {
        MenuScene::SetUp();
        ASSERT_TRUE(BackendManager::ChooseServer(backend->Url("")));
        // Closed before its file is removed, so no journal of the last case carries over.
        keyValues.reset();
        credentials = engine::MemoryCredentialStore();
        keyValues = std::move(engine::KeyValueStore::Open(test::SuiteFile("sign-in.sqlite"))).value();
        UserManager::instance()->stores(*keyValues, credentials);
        BuildUserMenus(MenuCanvas());
        BuildLoadingMenu(MenuCanvas());
        BuildMessage();
        BuildNotificationMenu(MenuCanvas());
    }

    void TearDown() override
    {
        MenuScene::TearDown();
        (void)BackendManager::ChooseServer(std::nullopt);
    }

    // Steps frames, with the backend's replies between them, until `done` or 15 s of real time.
    bool WaitUntil(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    static bool Ready(MenuBase* menu) { return menu->isOpen() && menu->canvasGroup()->interactable(); }

    void Run()
    {
        StartupSignIn::Run([this](InitializationResponse response) {
            ++answers;
            answer = response.success;
            EXPECT_EQ(response.error, "error");
        });
    }

    std::string Account(const std::string& name)
    {
        const std::string email = name + "@example.com";
        backend->ActiveAccount(email, password, name);
        return email;
    }

    static inline std::unique_ptr<test::LiveBackend> backend;
    std::unique_ptr<engine::KeyValueStore> keyValues;
    engine::MemoryCredentialStore credentials;
    std::optional<bool> answer;
    int answers = 0;
};

struct Remembered {
    const char* what;
    bool email;
    bool password;
    bool guest;
    const char* expected; // "player", "guest" or "play menu"
};

TEST_F(StartupSignInTest, UsesBothCredentialsElseTheGuestElseAsks)
{
    const Remembered cases[] = {
        {"nothing", false, false, false, "play menu"},
        {"only the e-mail", true, false, false, "play menu"},
        {"only the password", false, true, false, "play menu"},
        {"the e-mail and the guest", true, false, true, "guest"},
        {"credentials and the guest", true, true, true, "player"},
        {"credentials", true, true, false, "player"},
    };
    const std::string email = Account("remembered");
    for (const Remembered& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.email) {
            ASSERT_TRUE(keyValues->SetString(UserManager::emailKey, email));
        }
        if (c.password) {
            ASSERT_TRUE(credentials.Set(UserManager::passwordKey, password));
        }
        if (c.guest) {
            ASSERT_TRUE(keyValues->SetString(UserManager::identifierKey, "present"));
        }
        Run();
        ASSERT_TRUE(WaitUntil([&] { return answer.has_value() || Ready(UserPlayMenu::instance()); }));
        const UserData* user = UserManager::instance()->data();
        const std::string got = answer.has_value()
                                    ? (user != nullptr && user->type == UserType::Guest ? "guest" : "player")
                                    : "play menu";
        EXPECT_EQ(got, c.expected);
        if (answer.has_value()) {
            EXPECT_TRUE(*answer);
            EXPECT_FALSE(UserPlayMenu::instance()->isOpen());
        }
        TearDown();
        answer.reset();
        answers = 0;
    }
}

TEST_F(StartupSignInTest, AWrongRememberedPasswordFallsBackToThePlayMenuAndKeepsTheEntries)
{
    const std::string email = Account("forgetful");
    ASSERT_TRUE(keyValues->SetString(UserManager::emailKey, email));
    ASSERT_TRUE(credentials.Set(UserManager::passwordKey, "Wrong1234"));
    Run();
    ASSERT_TRUE(WaitUntil([] { return Ready(UserPlayMenu::instance()); }));
    EXPECT_FALSE(answer.has_value());
    EXPECT_EQ(keyValues->GetString(UserManager::emailKey), email);
    EXPECT_EQ(credentials.Get(UserManager::passwordKey), "Wrong1234");

    // The play menu cannot be dismissed: it has nothing but its three buttons.
    EXPECT_EQ(UserPlayMenu::instance()->gameObject()->GetComponentsInChildren<engine::Button>().size(), 3u);
    UserPlayMenu::instance()->guestButton()->onClick().Invoke();
    ASSERT_TRUE(WaitUntil([this] { return answer.has_value(); }));
    EXPECT_TRUE(*answer);
    EXPECT_EQ(UserManager::instance()->data()->type, UserType::Guest);
    EXPECT_FALSE(UserPlayMenu::instance()->isOpen());
}

TEST_F(StartupSignInTest, ClosingTheSendCodeFormAnswersFalseWithoutTheActivationForm)
{
    const std::string email = "waiting@example.com";
    ASSERT_TRUE(
        backend->server()
            .Post("/user/register", {{"nickname", "waiting"}, {"email", email}, {"password", password}})
            .success);
    ASSERT_TRUE(keyValues->SetString(UserManager::emailKey, email));
    ASSERT_TRUE(credentials.Set(UserManager::passwordKey, password));
    Run();
    MessageMenu* dialog = MessageMenu::instance();
    ASSERT_TRUE(WaitUntil([dialog] { return Ready(dialog); }));
    EXPECT_FALSE(UserPlayMenu::instance()->isOpen());
    dialog->multipleAcceptButton()->onClick().Invoke();
    UserSendCodeMenu* sendCode = UserSendCodeMenu::instance();
    ASSERT_TRUE(WaitUntil([sendCode] { return Ready(sendCode); }));
    EXPECT_EQ(sendCode->form().emailInputField()->text(), email);
    sendCode->form().closeButton()->onClick().Invoke();
    ASSERT_TRUE(WaitUntil([this] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);
    EXPECT_EQ(answers, 1);
    Step(10);
    EXPECT_FALSE(UserActivateMenu::instance()->isOpen());
    EXPECT_EQ(answers, 1);
}

} // namespace
} // namespace Orvalis
