// SPDX-License-Identifier: MIT
#include "framework/Management/User/StartupSignIn.h"

#include "engine/Data/JsonRecord.h"
#include "engine/Net/CurlHttpTransport.h"
#include "engine/Net/FakeHttpTransport.h"
#include "engine/Net/HttpClient.h"
#include "engine/Storage/KeyValueStore.h"
#include "engine/Storage/MemoryCredentialStore.h"
#include "engine/UI/CanvasGroup.h"
#include "framework/Management/Application/ApplicationManager.h"
#include "framework/Management/Backend/BackendManager.h"
#include "framework/Management/Localization/LocalizationManager.h"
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
#include "tests/support/LinkRecorder.h"
#include "tests/support/MenuScene.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

namespace Orvalis {
namespace {

// Every account these tests make on the backend gets this password, so storing it as the
// remembered password matches the account, and any other text makes the sign-in fail.
constexpr const char* password = "Secret123";

// Fixture that runs StartupSignIn in a menu scene against a live backend. A test puts a remembered
// sign-in into `keyValues` and `credentials`, calls Run, then steps frames until either `answer`
// is set or a menu is ready to press. The backend lasts for the whole suite, while the scene and
// both stores are renewed by SetUp.
class StartupSignInTest : public testing::MenuScene {
protected:
    static void SetUpTestSuite() { backend = std::make_unique<test::LiveBackend>("StartupSignInTest"); }
    static void TearDownTestSuite() { backend.reset(); }

    // Also called from inside the tests that loop over cases, so it has to work on a fixture that
    // is already set up as well as on a new one.
    void SetUp() override
    {
        MenuScene::SetUp();
        ASSERT_TRUE(BackendManager::ChooseServer(backend->Url("")));
        // Closed before its file is removed, so no journal of the last case carries over.
        keyValues.reset();
        // The member outlives a TearDown, so it is emptied by hand. Otherwise the password of the
        // "only the password" case would still be there in "the e-mail and the guest", which would
        // then sign in the player instead of the guest.
        credentials = engine::MemoryCredentialStore();
        keyValues = std::move(engine::KeyValueStore::Open(test::SuiteFile("sign-in.sqlite"))).value();
        UserManager::instance()->stores(*keyValues, credentials);
        ApplicationAsset application;
        application.supportUrl = supportUrl;
        engine::GameObject::Create("ApplicationManager")
            ->AddComponent<ApplicationManager>()
            ->applicationData(application);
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
        // Asks once more after the loop, so a condition met by the last step still counts when the
        // time is up. `done` therefore runs many times and must not change anything.
        return done();
    }

    // Being open is not enough: the canvas group must also take input before a test presses a
    // button or reads the outcome.
    static bool Ready(MenuBase* menu) { return menu->isOpen() && menu->canvasGroup()->interactable(); }

    // Returns before the sign-in has finished. The callback counts its calls as well as keeping
    // the result, so that a test can tell one answer from two.
    void Run()
    {
        StartupSignIn::Run([this](InitializationResponse response) {
            ++answers;
            answer = response.success;
            // Checked for successful answers too: the response carries this text whatever
            // `success` says.
            EXPECT_EQ(response.error, "error");
        });
    }

    std::string Account(const std::string& name)
    {
        const std::string email = name + "@example.com";
        backend->ActiveAccount(email, password, name);
        return email;
    }

    // Signs in by itself with the remembered credentials of an account in `status`.
    void RememberAccountIn(const std::string& name, const std::string& status)
    {
        const std::string email = Account(name);
        // A status code of 0 means the backend made the change. A failed ASSERT leaves only this
        // helper, not the test that called it.
        ASSERT_EQ(backend->server().SetStatus(email, status), 0);
        ASSERT_TRUE(keyValues->SetString(UserManager::emailKey, email));
        ASSERT_TRUE(credentials.Set(UserManager::passwordKey, password));
    }

    // Waits for the message dialog and presses yes or no.
    void Answer(const char* key, bool yes)
    {
        MessageMenu* dialog = MessageMenu::instance();
        ASSERT_TRUE(WaitUntil([dialog] { return Ready(dialog); })) << key;
        // Compares with the translation of the key, so the check holds in whichever language is
        // active.
        EXPECT_EQ(dialog->messageText()->text(), LocalizationManager::instance()->Translate("Message", key));
        (yes ? dialog->multipleAcceptButton() : dialog->multipleCancelButton())->onClick().Invoke();
    }

    static constexpr const char* supportUrl = "https://pibo.example.org/support";
    static inline std::unique_ptr<test::LiveBackend> backend;
    std::unique_ptr<engine::KeyValueStore> keyValues;
    engine::MemoryCredentialStore credentials;
    // Empty until the callback has run, which keeps "no answer yet" apart from a refusal, stored
    // as false.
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
    // Either credential alone counts as none, and the pair wins over the guest. With the e-mail,
    // no password and a guest identifier, the result is "guest"; add the password and it is
    // "player".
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
        // Stops at whichever outcome comes first, so a wrong one is reported by the comparison
        // below rather than by running into the time limit.
        ASSERT_TRUE(WaitUntil([&] { return answer.has_value() || Ready(UserPlayMenu::instance()); }));
        const UserData* user = UserManager::instance()->data();
        // No answer means the play menu is waiting. Any answer without a guest record reads as
        // "player", even a failed one, which is why success is checked separately below.
        const std::string got = answer.has_value()
                                    ? (user != nullptr && user->type == UserType::Guest ? "guest" : "player")
                                    : "play menu";
        EXPECT_EQ(got, c.expected);
        if (answer.has_value()) {
            EXPECT_TRUE(*answer);
            EXPECT_FALSE(UserPlayMenu::instance()->isOpen());
        }
        TearDown();
        // A value left here would end the next case's wait at once, before its sign-in had done
        // anything.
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
    // Falling back is not an answer: the callback stays pending until the player chooses in the
    // play menu, and the guest button below completes the same run.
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
    // Registered directly instead of through Account, because a newly registered account is still
    // unvalidated, and that state leads to the dialog and the send-code form.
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
    // Gives a late activation form or a second callback ten more frames to show up before both are
    // ruled out.
    Step(10);
    EXPECT_FALSE(UserActivateMenu::instance()->isOpen());
    EXPECT_EQ(answers, 1);
}

TEST_F(StartupSignInTest, ABannedAccountIsRefusedWhicheverTheAnswerAndYesOpensTheSupportPage)
{
    // Both buttons end in the same refusal; only yes adds one opened link. Each pass uses its own
    // account and its own recorder, so the list of links starts empty.
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        SetUp();
        RememberAccountIn(yes ? "banned.yes" : "banned.no", "Banned");
        engine::test::LinkRecorder links;
        Run();
        Answer("dialogue_user_banned", yes);
        ASSERT_TRUE(WaitUntil([this] { return answer.has_value(); }));
        EXPECT_FALSE(*answer);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(links.opened, yes ? std::vector<std::string>{supportUrl} : std::vector<std::string>{});
        EXPECT_FALSE(UserPlayMenu::instance()->isOpen()) << "the automatic sign-in needed no play menu";
        TearDown();
        answer.reset();
        answers = 0;
    }
}

TEST_F(StartupSignInTest, ADeletedAccountComesBackByActivatingWithTheMailedCode)
{
    RememberAccountIn("returning", "Deleted");
    const std::string email = "returning@example.com";
    Run();
    Answer("dialogue_user_deleted", true);
    UserSendCodeMenu* sendCode = UserSendCodeMenu::instance();
    ASSERT_TRUE(WaitUntil([sendCode] { return Ready(sendCode); }));
    EXPECT_EQ(sendCode->form().emailInputField()->text(), email);
    sendCode->form().submitButton()->onClick().Invoke();
    MessageMenu* sent = MessageMenu::instance();
    // The same dialog object showed the question before, so being ready does not prove that the
    // notice has replaced it. The single button is visible only in the one-button form.
    ASSERT_TRUE(WaitUntil(
        [sent] { return Ready(sent) && sent->singleAcceptButton()->gameObject()->activeInHierarchy(); }));
    sent->singleAcceptButton()->onClick().Invoke();
    UserActivateMenu* activate = UserActivateMenu::instance();
    ASSERT_TRUE(WaitUntil([activate] { return Ready(activate); }));
    EXPECT_FALSE(answer.has_value());
    const std::string code = backend->server().LastCodeFor(email);
    ASSERT_FALSE(code.empty());
    activate->form().codeInputField()->text(code);
    activate->form().submitButton()->onClick().Invoke();
    ASSERT_TRUE(WaitUntil([this] { return answer.has_value(); }));
    EXPECT_TRUE(*answer);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(UserManager::instance()->data()->status, UserStatus::Active);
    const backend::test::Reply login =
        backend->server().Post("/user/login", {{"email", email}, {"password", password}});
    EXPECT_EQ(login.Data().value("status", ""), "Active") << "the backend holds the account as active again";
}

// The guest's account is banned on the backend: the play menu's guest sign-in succeeds, and the status
// check refuses it after the banned dialog.
TEST_F(StartupSignInTest, ABannedGuestFromThePlayMenuSeesTheBannedDialogAndTheStartUpError)
{
    // Guests have no e-mail to ban them by, so the backend's answers come from a stand-in transport.
    auto fake = std::make_unique<engine::FakeHttpTransport>();
    // The client takes ownership of the transport on the next line, so this plain pointer is the
    // test's way to reach it. It must not be used once another transport is set.
    engine::FakeHttpTransport* transport = fake.get();
    engine::HttpClient::Default().SetTransport(std::move(fake));
    engine::test::LinkRecorder links;
    Run();
    ASSERT_TRUE(WaitUntil([] { return Ready(UserPlayMenu::instance()); }));
    UserPlayMenu::instance()->guestButton()->onClick().Invoke();
    ASSERT_TRUE(WaitUntil([transport] { return !transport->sent().empty(); }));
    EXPECT_NE(transport->sent()[0].request.url.find("/user/guest"), std::string::npos);
    const engine::Json guest{{"token", "t"}, {"nickname", "Guest123"}, {"avatar", ""},
                             {"email", ""},  {"type", "Guest"},        {"status", "Banned"}};
    // The record travels as JSON text inside the JSON reply, so it is dumped once for `data` and
    // again with the whole reply.
    const engine::Json reply{{"success", true}, {"message", ""}, {"data", guest.dump()}};
    transport->Reply(0, engine::HttpResponse{reply.dump(), "", 200});
    Answer("dialogue_user_banned", true);
    ASSERT_TRUE(WaitUntil([this] { return answer.has_value(); }));
    // The default client is shared by the whole process, so later tests need the real transport
    // back to reach the live backend.
    engine::HttpClient::Default().SetTransport(std::make_unique<engine::CurlHttpTransport>());
    EXPECT_FALSE(*answer);
    EXPECT_EQ(answers, 1);
    // The refusal does not undo the sign-in: the guest's record is still held after the answer of
    // false.
    EXPECT_EQ(UserManager::instance()->data()->type, UserType::Guest);
    EXPECT_FALSE(UserPlayMenu::instance()->isOpen());
    EXPECT_EQ(links.opened, std::vector<std::string>{supportUrl});
}

} // namespace
} // namespace Orvalis
