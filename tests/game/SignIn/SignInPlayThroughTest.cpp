// SPDX-License-Identifier: MIT
// Plays the game's start-up as a player would (HousePlayThrough): guests, registration, activation,
// remembered sign-ins and accounts that are not active.

#include "engine/App/Application.h"
#include "engine/App/FramePhase.h"
#include "engine/Storage/CredentialStore.h"
#include "engine/Storage/KeyValueStore.h"
#include "engine/UI/Text.h"
#include "framework/Management/User/UserManager.h"
#include "framework/Menu/MessageMenu.h"
#include "framework/Menu/NotificationMenu.h"
#include "framework/Menu/SettingsMenu.h"
#include "framework/Menu/User/UserActivateMenu.h"
#include "framework/Menu/User/UserLoginMenu.h"
#include "framework/Menu/User/UserPlayMenu.h"
#include "framework/Menu/User/UserRegisterMenu.h"
#include "framework/Menu/User/UserSendCodeMenu.h"
#include "tests/support/HousePlayThrough.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Orvalis::MenuBase;

// A keyring that answers a few frames later and keeps nothing, as one whose unlock prompt the player
// dismissed.
class RefusingKeyring final : public engine::CredentialStore {
public:
    using CredentialStore::Delete;
    using CredentialStore::Get;
    using CredentialStore::Set;

    // With no password to read back, a start that uses this keyring cannot sign in by itself and
    // comes to the play menu.
    std::optional<std::string> Get(std::string_view) override { return std::nullopt; }
    engine::Status Set(std::string_view, std::string_view) override
    {
        return engine::Status::Fail("dismissed");
    }
    engine::Status Delete(std::string_view) override { return engine::Status::Ok(); }
    void Set(std::string_view, std::string_view, Done done) override
    {
        // Counts requests when they arrive, before the answer is given, so a test can tell that
        // saving was attempted.
        ++refused;
        // The refusal comes from an Update hook and not from inside the call, so the caller has to
        // cope with a late answer. The counter goes 3, 2, 1, 0, and done runs on the third Update.
        // One hook is held at a time, so this serves one pending request.
        later =
            engine::Application::AddPhaseHook(engine::FramePhase::Update, [this, done, frames = 3]() mutable {
                if (--frames == 0) {
                    later.Reset();
                    done(engine::Status::Fail("dismissed"));
                }
            });
    }

    int refused = 0;

private:
    engine::Subscription later;
};

// Adds ways to prepare a start without going through the menus: Register creates an account on the
// server, and Remember leaves an email and password on the device. Both have to be called before
// Start to affect that start-up.
class SignInPlayThrough : public pibo::test::HousePlayThrough {
protected:
    // The account stays unvalidated, since no activation code is sent or entered here. The check
    // is an EXPECT because googletest's ASSERT macros return without a value and cannot be used in
    // a function that returns a string.
    std::string Register(const std::string& email)
    {
        backend::test::Reply reply = backend->server().Post(
            "/user/register", {{"nickname", "player"}, {"email", email}, {"password", password}});
        EXPECT_TRUE(reply.success) << reply.message;
        return email;
    }

    void Remember(const std::string& email)
    {
        // The two halves live apart: the email in the key-value store, the password in the
        // credential store. A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(engine::KeyValueStore::Default().SetString(Orvalis::UserManager::emailKey, email));
        ASSERT_TRUE(credentials.Set(Orvalis::UserManager::passwordKey, password));
    }

    // Light label pixels on the button's face: the label was drawn, not only the face.
    static void ExpectLabelDrawn(const engine::Bitmap& shot, engine::Selectable* button)
    {
        // The button's world rectangle is used directly as pixel coordinates in the screenshot,
        // with fractions cut off.
        const engine::Rect area = button->rectTransform()->worldRect();
        int light = 0;
        int total = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                const engine::Color32 c = shot.Get(x, y);
                // A pixel counts as light only if all three channels exceed 230, so a bright but
                // coloured face does not pass for label text.
                light += (c.r > 230 && c.g > 230 && c.b > 230) ? 1 : 0;
                ++total;
            }
        }
        // More than a hundredth and less than half of the area has to be light. For a button of
        // 380 x 85 pixels, 32300 in all, that means from 324 to 16149 light pixels. A button with
        // no area fails too, as 0 is not greater than 0.
        EXPECT_GT(light, total / 100) << button->gameObject()->name() << " shows no label";
        EXPECT_LT(light, total / 2) << button->gameObject()->name() << " is washed out";
    }
};

TEST_F(SignInPlayThrough, AGuestReachesTheEndOfStartUp)
{
    Start();
    Orvalis::UserPlayMenu* play = Orvalis::UserPlayMenu::instance();
    WaitReady(play, "the play menu");
    const engine::Bitmap shot = Screenshot("play-menu");
    // Stops the test before pixels are read from a screenshot of an unexpected width.
    ASSERT_EQ(shot.width(), width);
    ExpectLabelDrawn(shot, play->loginButton());
    ExpectLabelDrawn(shot, play->guestButton());

    // The settings dialog opens above the play menu and closes back to it.
    Tap(play->settingsButton());
    Orvalis::SettingsMenu* settings = Orvalis::SettingsMenu::instance();
    WaitReady(settings, "the settings dialog");
    Tap(settings->closeButton());
    ASSERT_TRUE(WaitUntil([settings] { return !settings->isOpen(); }));
    // The play menu has to be usable again, not merely visible, because the guest button is tapped
    // next.
    EXPECT_TRUE(Ready(play));

    Tap(play->guestButton());
    ASSERT_TRUE(WaitUntil([this] { return log.Contains(finished); }));
    const Orvalis::UserData* user = Orvalis::UserManager::instance()->data();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->type, Orvalis::UserType::Guest);
    EXPECT_EQ(user->status, Orvalis::UserStatus::Active);
    EXPECT_FALSE(play->isOpen());
    // The stored identifier is what lets the next start recognise this guest.
    EXPECT_TRUE(engine::KeyValueStore::Default().HasKey(Orvalis::UserManager::identifierKey));

    // The next start plays the same guest without asking.
    Start();
    bool asked = false;
    ASSERT_TRUE(WaitUntil([this, &asked] {
        // The flag is latched on each poll, because a look at the end alone would miss a menu that
        // opened and closed again. The instance is fetched anew each time, since Start has
        // replaced the scene.
        asked = asked || Orvalis::UserPlayMenu::instance()->isOpen();
        return log.Contains(finished);
    }));
    EXPECT_FALSE(asked);
    EXPECT_EQ(Orvalis::UserManager::instance()->data()->type, Orvalis::UserType::Guest);
}

TEST_F(SignInPlayThrough, ANewPlayerRegistersActivatesAndSignsInByItselfNextTime)
{
    const std::string email = "new.player@example.com";
    Start();
    Orvalis::UserPlayMenu* play = Orvalis::UserPlayMenu::instance();
    WaitReady(play, "the play menu");
    Tap(play->loginButton());
    Orvalis::UserLoginMenu* login = Orvalis::UserLoginMenu::instance();
    WaitReady(login, "the login form");
    Tap(login->registerButton());
    Orvalis::UserRegisterMenu* registration = Orvalis::UserRegisterMenu::instance();
    WaitReady(registration, "the registration form");

    Type(registration->form().nicknameInputField(), "NewPlayer");
    Type(registration->form().emailInputField(), email);
    Type(registration->form().passwordInputField(), password);
    // The field shows one asterisk for each typed character, nine here, and not the password
    // itself.
    EXPECT_EQ(registration->form().passwordInputField()->displayText(), "*********");
    Tap(registration->legalToggle());
    // A single tap turns the toggle on, so the form also has to open with it off.
    EXPECT_TRUE(registration->legalToggle()->isOn());
    const engine::Bitmap shot = Screenshot("register-form");
    ExpectLabelDrawn(shot, registration->form().submitButton());

    Tap(registration->form().submitButton());
    ExpectDialog("info_user_registered");
    Tap(Orvalis::MessageMenu::instance()->singleAcceptButton());
    ASSERT_TRUE(WaitUntil([registration] { return !registration->isOpen(); }));
    WaitReady(login, "the login form again");

    // A wrong password is the backend's refusal, shown as its toast; the form keeps what was typed.
    Type(login->form().emailInputField(), email);
    Type(login->form().passwordInputField(), "Wrong1234");
    Tap(login->form().submitButton());
    Orvalis::NotificationMenu* toast = Orvalis::NotificationMenu::instance();
    // The toast is awaited because the refusal arrives from the server some frames after the tap.
    ASSERT_TRUE(WaitUntil([toast] { return Ready(toast); }));
    EXPECT_EQ(toast->messageText()->text(), Translate("Notification", "error_user_credentials"));
    WaitReady(login, "the login form after the refusal");
    EXPECT_EQ(login->form().emailInputField()->text(), email);

    // Registering did not sign in; the login does, and the account still needs its code.
    login->form().passwordInputField()->text("");
    // The refused password was still in the field and had to be cleared first; otherwise the new
    // one would not stand there alone.
    Type(login->form().passwordInputField(), password);
    Tap(login->form().submitButton());
    ExpectDialog("dialogue_user_unvalidated");
    EXPECT_FALSE(play->isOpen());
    // Accepting leads on to the send-code form. Cancelling the same dialog makes start-up fail, as
    // the last test shows.
    Tap(Orvalis::MessageMenu::instance()->multipleAcceptButton());
    Orvalis::UserSendCodeMenu* sendCode = Orvalis::UserSendCodeMenu::instance();
    WaitReady(sendCode, "the send-code form");
    // The email is carried over from the login, which is why this form is submitted without
    // typing.
    EXPECT_EQ(sendCode->form().emailInputField()->text(), email);
    Tap(sendCode->form().submitButton());
    ExpectDialog("info_user_code");
    Tap(Orvalis::MessageMenu::instance()->singleAcceptButton());
    Orvalis::UserActivateMenu* activate = Orvalis::UserActivateMenu::instance();
    WaitReady(activate, "the activation form");
    // The code is read from the server in place of a mailbox, and only after the dialog has
    // confirmed the request. The size check below stops the test before a missing code is typed.
    const std::string code = backend->server().LastCodeFor(email);
    ASSERT_EQ(code.size(), 6u);
    Type(activate->form().codeInputField(), code);
    Tap(activate->form().submitButton());
    // Activation lets the start-up that was waiting run to its end, with no second login.
    ASSERT_TRUE(WaitUntil([this] { return log.Contains(finished); }));
    EXPECT_EQ(Orvalis::UserManager::instance()->data()->status, Orvalis::UserStatus::Active);
    EXPECT_EQ(Orvalis::UserManager::instance()->data()->nickname, "NewPlayer");

    // A login while the account was unvalidated remembers nothing, so the next start asks once more;
    // logging in to the active account (remember is on by default) makes the device remember it.
    Start();
    WaitReady(Orvalis::UserPlayMenu::instance(), "the play menu on the second start");
    Tap(Orvalis::UserPlayMenu::instance()->loginButton());
    // The menus of the first start belong to the replaced scene, so the pointer has to be fetched
    // again before use.
    login = Orvalis::UserLoginMenu::instance();
    WaitReady(login, "the login form on the second start");
    EXPECT_TRUE(login->rememberToggle()->isOn());
    Type(login->form().emailInputField(), email);
    Type(login->form().passwordInputField(), password);
    Tap(login->form().submitButton());
    ASSERT_TRUE(WaitUntil([this] { return log.Contains(finished); }));
    EXPECT_EQ(engine::KeyValueStore::Default().GetString(Orvalis::UserManager::emailKey), email);

    // The third start signs in by itself: the play menu never opens.
    Start();
    bool asked = false;
    ASSERT_TRUE(WaitUntil([this, &asked] {
        asked = asked || Orvalis::UserPlayMenu::instance()->isOpen();
        return log.Contains(finished);
    }));
    EXPECT_FALSE(asked);
    EXPECT_EQ(Orvalis::UserManager::instance()->data()->email, email);
    // The type tells this sign-in apart from a guest's, which would also finish without asking.
    EXPECT_EQ(Orvalis::UserManager::instance()->data()->type, Orvalis::UserType::Player);
}

TEST_F(SignInPlayThrough, AKeyringThatKeepsNothingIsToldOnceAndSignInGoesOn)
{
    const std::string email = "no.keyring@example.com";
    backend->ActiveAccount(email, password, "player");
    RefusingKeyring refusing;
    // Swapped in before Start, so that both start-ups below run with the refusing keyring.
    keyring = &refusing;
    Orvalis::NotificationMenu* toast = nullptr;
    // Both passes are the same login with remember on. Since nothing is kept, the second start has
    // to ask again, and its password is refused again.
    for (int login = 0; login < 2; ++login) {
        SCOPED_TRACE(login);
        Start();
        WaitReady(Orvalis::UserPlayMenu::instance(), "the play menu");
        Tap(Orvalis::UserPlayMenu::instance()->loginButton());
        Orvalis::UserLoginMenu* form = Orvalis::UserLoginMenu::instance();
        WaitReady(form, "the login form");
        ASSERT_TRUE(form->rememberToggle()->isOn());
        Type(form->form().emailInputField(), email);
        Type(form->form().passwordInputField(), password);
        Tap(form->form().submitButton());
        ASSERT_TRUE(WaitUntil([this] { return log.Contains(finished); }));
        toast = Orvalis::NotificationMenu::instance();
        // The refusal takes three frames and may come after start-up has finished, so the toast
        // gets time to appear. On the second pass the wait is expected to run out, which costs the
        // full 2 s.
        bool shown = WaitUntil([toast] { return toast->isOpen(); }, 2s);
        EXPECT_EQ(shown, login == 0) << "told on the first refusal only";
        if (shown) {
            EXPECT_EQ(toast->messageText()->text(),
                      Translate("Notification", "error_password_not_remembered"));
        }
    }
    // Two requests show that the second login did try to save its password, so the missing toast
    // there means silence about a refusal and not the lack of one.
    EXPECT_EQ(refusing.refused, 2);
    // The refusing keyring is a local variable, so the fixture's pointer is set back before it
    // goes out of scope.
    keyring = &credentials;
}

// The status serves both as the value set on the server and as part of the account's email; the
// dialog is the key expected for it.
struct StatusCase {
    const char* status;
    const char* dialog;
};

TEST_F(SignInPlayThrough, AnAccountThatIsNotActiveSeesItsDialogAndStartUpStops)
{
    const StatusCase cases[] = {
        {"Unvalidated", "dialogue_user_unvalidated"},
        {"Banned", "dialogue_user_banned"},
        {"Deleted", "dialogue_user_deleted"},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.status);
        // Each case gets its own address, because the same server serves the whole loop and the
        // accounts of earlier cases are still there.
        const std::string email = std::string("status.") + c.status + "@example.com";
        // The string_view makes this a comparison of text; two const char pointers would be
        // compared by address. A fresh registration is already unvalidated, so only the other
        // statuses have to be set.
        if (std::string_view(c.status) == "Unvalidated") {
            Register(email);
        } else {
            backend->ActiveAccount(email, password, "player");
            ASSERT_EQ(backend->server().SetStatus(email, c.status), 0);
        }
        // Overwrites the email and password left by the previous case, so this start tries the new
        // account.
        Remember(email);
        Start();
        ExpectDialog(c.dialog);
        EXPECT_FALSE(Orvalis::UserPlayMenu::instance()->isOpen())
            << "a remembered account skips the play menu";
        Tap(Orvalis::MessageMenu::instance()->multipleCancelButton());
        // Declining what the dialog offers ends in the general error dialog, which has one button;
        // the check below makes sure that its single-button section is the one shown.
        ExpectDialog("error");
        EXPECT_TRUE(Orvalis::MessageMenu::instance()->singleSection()->activeSelf());
        EXPECT_TRUE(log.Contains("Initialization failed at UserManager"));
        EXPECT_FALSE(log.Contains(finished));
        Tap(Orvalis::MessageMenu::instance()->singleAcceptButton());
        // Accepting the error quits the application. The next case begins with Start, which has to
        // bring up a new run after that quit.
        EXPECT_TRUE(WaitUntil([] { return engine::Application::isQuitting(); }, 5s));
    }
}

} // namespace
