// SPDX-License-Identifier: MIT
#include "engine/Data/StringTables.h"
#include "engine/Input/Input.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Menu/LoadingMenu.h"
#include "framework/Menu/LoadingMenuTemplate.h"
#include "framework/Menu/LocalizedText.h"
#include "framework/Menu/NotificationMenu.h"
#include "framework/Menu/NotificationMenuTemplate.h"
#include "framework/Menu/User/UserActivateMenu.h"
#include "framework/Menu/User/UserDeleteMenu.h"
#include "framework/Menu/User/UserLoginMenu.h"
#include "framework/Menu/User/UserMenuTemplates.h"
#include "framework/Menu/User/UserPlayMenu.h"
#include "framework/Menu/User/UserRegisterMenu.h"
#include "framework/Menu/User/UserSendCodeMenu.h"
#include "framework/Menu/User/UserUpdateEmailMenu.h"
#include "framework/Menu/User/UserUpdateGuestMenu.h"
#include "framework/Menu/User/UserUpdateNicknameMenu.h"
#include "framework/Menu/User/UserUpdatePasswordMenu.h"
#include "tests/support/MenuScene.h"

#include <gtest/gtest.h>

namespace Orvalis {
namespace {

// Checks the account forms from the player's side: texts go into the fields, submit is clicked,
// and the outcome is read from the notification queue and the busy overlay. Table-driven tests
// rebuild the scene for each row, since a queued notification or a raised overlay would spoil the
// next result. Further tests cover field limits, password masking, callbacks on closing and the
// order of notifications on the stepped clock. The last test gathers text keys and looks them up
// in each language. No backend reply is played, so a form that passes its checks counts as sent.
constexpr const char* sent = "(sent)";

// Builds the account menus on one canvas, together with the overlay and the notification menu that
// Submit reads. The table-driven tests also call SetUp and TearDown by hand, so both must bear
// running more than once within a test.
class UserFormTest : public testing::MenuScene {
protected:
    void SetUp() override
    {
        MenuScene::SetUp();
        engine::EventSystem::Install();
        BuildUserMenus(MenuCanvas());
        BuildLoadingMenu(MenuCanvas());
        BuildMessage();
        BuildNotificationMenu(MenuCanvas());
    }

    // The scene goes down first; the input state and the event system it used are cleared after
    // it.
    void TearDown() override
    {
        MenuScene::TearDown();
        engine::Input::Reset();
        engine::EventSystem::Uninstall();
    }

    // A missing field is reported here and not dereferenced. The ASSERT leaves only this function,
    // so the calling test goes on to submit.
    static void Fill(engine::InputField* field, const std::string& text)
    {
        ASSERT_NE(field, nullptr);
        field->text(text);
    }

    // What a press of the submit button led to: the first notification's key, or `sent` when the busy
    // overlay went up for the request instead.
    static std::string Submit(const UserForm& form)
    {
        form.submitButton()->onClick().Invoke();
        // A reference to the live queue, taken after the click. A notification on show stays at
        // the front until it has faded out, so it can still be read here.
        const auto& queued = NotificationMenu::instance()->notifications();
        if (LoadingMenu::instance()->isOpen()) {
            // An overlay together with a notification is an outcome of its own: the joined text
            // matches no expected value, so a form that reports an error and sends anyway fails.
            return queued.empty() ? sent : "overlay and " + queued.front().message;
        }
        // No row expects the text for an empty queue, so a submit button that does nothing fails
        // the test.
        return queued.empty() ? "(nothing)" : queued.front().message;
    }
};

struct RegisterCase {
    const char* nickname;
    const char* email;
    const char* password;
    bool legal;
    const char* expected;
};

TEST_F(UserFormTest, RegistrationChecksItsFieldsInOrderAndStopsAtTheFirstFailure)
{
    // The checks run field by field: nickname, e-mail, password, then the legal toggle, with
    // emptiness tested as each field comes up. So a nickname of one letter gives the nickname
    // error although the two later fields are empty. Secre12 fails with seven characters,
    // secret123 for want of a capital and SecretABC for want of a digit.
    const RegisterCase cases[] = {
        {"", "", "", false, "error_field_empty"},
        {"a", "", "", false, "error_field_nickname"},
        {"ana maria", "ana@example.com", "Secret123", true, "error_field_nickname"},
        {"añа", "ana@example.com", "Secret123", true, "error_field_nickname"},
        {"  ", "ana@example.com", "Secret123", true, "error_field_nickname"}, // blanks are not empty
        {"ana", "", "", false, "error_field_empty"},
        {"ana", "ana@example", "", false, "error_field_email"},
        {"ana", "ana @example.com", "", false, "error_field_email"},
        {"ana", "ana@example.com", "", false, "error_field_empty"},
        {"ana", "ana@example.com", "Secre12", true, "error_field_password"},
        {"ana", "ana@example.com", "secret123", true, "error_field_password"},
        {"ana", "ana@example.com", "SecretABC", true, "error_field_password"},
        {"ana", "ana@example.com", "Secret123", false, "error_field_legal"},
        {"a.n_a-1", "ana@example.com", "Secret123", true, sent},
    };
    for (const RegisterCase& c : cases) {
        SCOPED_TRACE(std::string(c.nickname) + " / " + c.email + " / " + c.password);
        // The test framework has already run SetUp once, so the first row builds over that scene,
        // and the TearDown of the last row is followed by the framework's own.
        SetUp(); // a fresh scene, so each case starts with an empty queue and a closed overlay
        UserRegisterMenu* menu = UserRegisterMenu::instance();
        menu->Open();
        // The fields are filled after Open, because opening clears them.
        Fill(menu->form().nicknameInputField(), c.nickname);
        Fill(menu->form().emailInputField(), c.email);
        Fill(menu->form().passwordInputField(), c.password);
        menu->legalToggle()->isOn(c.legal);
        EXPECT_EQ(Submit(menu->form()), c.expected);
        // This compares pointers, not text. It holds because the passing row uses the constant
        // itself; a row that spelled out the same words as a literal might not count as sent here.
        EXPECT_EQ(NotificationMenu::instance()->notifications().size(), c.expected == sent ? 0u : 1u);
        TearDown();
    }
}

// One row per form and field texts in the form's own order: code, e-mail, nickname, password.
struct FormCase {
    // Picks the menu in the chain of branches below; a name that matches none of them falls to the
    // password form.
    const char* form;
    const char* code;
    const char* email;
    const char* nickname;
    const char* password;
    const char* expected;
};

TEST_F(UserFormTest, EveryFormChecksOnlyItsOwnRules)
{
    // Login applies the password rule but lets an address without an at sign through, while the
    // send-code, e-mail and guest forms check the address. A code is refused when empty, yet AB1
    // goes out with three characters although the field takes up to six. SECRET123 shows that a
    // password needs a lowercase letter as well.
    const FormCase cases[] = {
        {"login", "", "", "", "Secret123", "error_field_empty"},
        {"login", "", "ana@example.com", "", "", "error_field_empty"},
        {"login", "", "ana@example.com", "", "secret", "error_field_password"},
        {"login", "", "no at sign", "", "Secret123", sent}, // the backend judges the address
        {"sendcode", "", "", "", "", "error_field_empty"},
        {"sendcode", "", "ana@examplecom", "", "", "error_field_email"},
        {"sendcode", "", "ana@example.com", "", "", sent},
        {"activate", "", "", "", "", "error_field_empty"},
        {"activate", "AB1", "", "", "", sent}, // a short code goes as it is
        {"delete", "", "", "", "", "error_field_empty"},
        {"delete", "K7MZ2Q", "", "", "", sent},
        {"email", "K7MZ2Q", "", "", "", "error_field_empty"},
        {"email", "", "ana@example.com", "", "", "error_field_empty"},
        {"email", "K7MZ2Q", "ana@", "", "", "error_field_email"},
        {"email", "K7MZ2Q", "new@example.com", "", "", sent},
        {"guest", "", "", "", "Secret123", "error_field_empty"},
        {"guest", "", "ana", "", "", "error_field_email"},
        {"guest", "", "ana@example.com", "", "", "error_field_empty"},
        {"guest", "", "ana@example.com", "", "secret12x", "error_field_password"},
        {"guest", "", "ana@example.com", "", "Secret123", sent},
        {"nickname", "", "", "ana", "", "error_field_empty"},
        {"nickname", "K7MZ2Q", "", "", "", "error_field_empty"},
        {"nickname", "K7MZ2Q", "", "x", "", "error_field_nickname"},
        {"nickname", "K7MZ2Q", "", "Ana_2", "", sent},
        {"password", "", "", "", "Secret123", "error_field_empty"},
        {"password", "K7MZ2Q", "", "", "SECRET123", "error_field_password"},
        {"password", "K7MZ2Q", "", "", "Secret123", sent},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(std::string(c.form) + ": " + c.code + " / " + c.email + " / " + c.nickname + " / " +
                     c.password);
        SetUp();
        // Points into a menu of the scene just built, so it is good until the TearDown at the end
        // of the row.
        const UserForm* form = nullptr;
        const std::string name = c.form;
        if (name == "login") {
            UserLoginMenu::instance()->Open();
            form = &UserLoginMenu::instance()->form();
        } else if (name == "sendcode") {
            UserSendCodeMenu::instance()->Open();
            form = &UserSendCodeMenu::instance()->form();
        } else if (name == "activate") {
            UserActivateMenu::instance()->Open();
            form = &UserActivateMenu::instance()->form();
        } else if (name == "delete") {
            UserDeleteMenu::instance()->Open();
            form = &UserDeleteMenu::instance()->form();
        } else if (name == "email") {
            UserUpdateEmailMenu::instance()->Open();
            form = &UserUpdateEmailMenu::instance()->form();
        } else if (name == "guest") {
            UserUpdateGuestMenu::instance()->Open();
            form = &UserUpdateGuestMenu::instance()->form();
        } else if (name == "nickname") {
            UserUpdateNicknameMenu::instance()->Open();
            form = &UserUpdateNicknameMenu::instance()->form();
        } else {
            UserUpdatePasswordMenu::instance()->Open();
            form = &UserUpdatePasswordMenu::instance()->form();
        }
        // Forms differ in their fields, and one that a form lacks is null. The row must then leave
        // that text empty, or it would claim to test a field that is not there.
        const auto fill = [](engine::InputField* field, const char* text) {
            if (field != nullptr) {
                field->text(text);
            } else {
                EXPECT_STREQ(text, "") << "the form has no such field";
            }
        };
        fill(form->codeInputField(), c.code);
        fill(form->emailInputField(), c.email);
        fill(form->nicknameInputField(), c.nickname);
        fill(form->passwordInputField(), c.password);
        EXPECT_EQ(Submit(*form), c.expected);
        TearDown();
    }
}

TEST_F(UserFormTest, FieldsTakeTheirContentTypesAndLimitsAndOpenCleared)
{
    UserUpdateEmailMenu* menu = UserUpdateEmailMenu::instance();
    menu->Open();
    Step(5);
    engine::InputField* code = menu->form().codeInputField();
    engine::InputField* email = menu->form().emailInputField();
    EXPECT_EQ(code->contentType(), engine::ContentType::Alphanumeric);
    EXPECT_EQ(code->characterLimit(), 6);
    EXPECT_EQ(email->contentType(), engine::ContentType::EmailAddress);
    EXPECT_EQ(email->characterLimit(), 256);

    // Typed text keeps letters and digits only, six at most.
    code->ActivateInputField();
    // The dash, the blank and the exclamation mark are dropped, and input stops after six kept
    // characters, leaving out 9 and x. The limit counts what is kept: cutting after six raw
    // characters, k7-m z, would leave just k7mz.
    engine::Input::InjectText("k7-m z2!q9x");
    Step();
    EXPECT_EQ(code->text(), "k7mz2q");

    // A failed attempt leaves the text; the next opening starts cleared.
    email->text("bad");
    // The code typed above is still in its field, so it is the address alone that makes this
    // attempt fail.
    menu->form().submitButton()->onClick().Invoke();
    EXPECT_EQ(email->text(), "bad");
    menu->form().closeButton()->onClick().Invoke();
    Step(5);
    menu->Open();
    // Read straight after Open, with no step between: clearing belongs to opening itself and does
    // not wait for the fade.
    EXPECT_EQ(code->text(), "");
    EXPECT_EQ(email->text(), "");

    UserUpdateNicknameMenu::instance()->Open();
    EXPECT_EQ(UserUpdateNicknameMenu::instance()->form().nicknameInputField()->characterLimit(), 32);
    EXPECT_EQ(UserUpdateNicknameMenu::instance()->form().nicknameInputField()->contentType(),
              engine::ContentType::Standard);
}

// The show button is a toggle: one click turns the content type from Password to Standard, the
// next turns it back, and the label names what the next click will do.
TEST_F(UserFormTest, ShowPasswordSwitchesTheMaskAndKeepsEditing)
{
    UserLoginMenu* menu = UserLoginMenu::instance();
    menu->Open();
    Step(5);
    engine::InputField* password = menu->form().passwordInputField();
    EXPECT_EQ(password->contentType(), engine::ContentType::Password);
    EXPECT_TRUE(menu->rememberToggle()->isOn());
    password->text("Secret123");
    // One star per character, nine for Secret123.
    EXPECT_EQ(password->displayText(), "*********");
    engine::Button* show = menu->form().passwordShowButton();
    // Looks the label up again at each call, since its text changes between the checks.
    const auto label = [show] { return show->gameObject()->GetComponentInChildren<engine::Text>()->text(); };
    const auto menuText = [](const char* key) {
        return LocalizationManager::instance()->Translate("Menu", key);
    };
    EXPECT_EQ(label(), menuText("user_button_show"));
    show->onClick().Invoke();
    EXPECT_EQ(password->contentType(), engine::ContentType::Standard);
    EXPECT_EQ(password->displayText(), "Secret123");
    EXPECT_TRUE(password->isFocused());
    EXPECT_EQ(label(), menuText("user_button_hide")) << "a shown password's button offers to hide it";
    show->onClick().Invoke();
    EXPECT_EQ(password->contentType(), engine::ContentType::Password);
    EXPECT_EQ(label(), menuText("user_button_show"));

    // Reopening masks it again and turns remembering back on.
    menu->rememberToggle()->isOn(false);
    // The form is closed with the password visible and remembering off, so both resets checked
    // after reopening have something to undo.
    show->onClick().Invoke();
    menu->form().closeButton()->onClick().Invoke();
    Step(5);
    menu->Open();
    EXPECT_EQ(password->contentType(), engine::ContentType::Password);
    EXPECT_EQ(label(), menuText("user_button_show"));
    EXPECT_TRUE(menu->rememberToggle()->isOn());
}

// There are two kinds of callback. Register and send-code pass a bool, which is false when the
// form is closed without success; login and password pass nothing, so closing them must stay
// silent.
TEST_F(UserFormTest, ClosingCallsBackFalseForFlagFormsAndNothingForTheOthers)
{
    std::vector<std::string> calls;
    // The four forms are open together and fade out together. Register comes before send-code in
    // both opening and closing, and the calls are expected in that order.
    UserRegisterMenu::instance()->Open(
        [&](bool ok) { calls.push_back(ok ? "register true" : "register false"); });
    UserSendCodeMenu::instance()->Open([&](bool ok) { calls.push_back(ok ? "code true" : "code false"); });
    UserLoginMenu::instance()->Open([&] { calls.push_back("login"); });
    UserUpdatePasswordMenu::instance()->Open([&] { calls.push_back("password"); });
    Step(5);
    UserRegisterMenu::instance()->form().closeButton()->onClick().Invoke();
    UserSendCodeMenu::instance()->form().closeButton()->onClick().Invoke();
    UserLoginMenu::instance()->form().closeButton()->onClick().Invoke();
    UserUpdatePasswordMenu::instance()->form().closeButton()->onClick().Invoke();
    EXPECT_TRUE(calls.empty()) << "callbacks wait for the closing fade";
    Step(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"register false", "code false"}));
    EXPECT_FALSE(UserLoginMenu::instance()->isOpen());
}

TEST_F(UserFormTest, NotificationsShowOneAfterAnotherInOrder)
{
    NotificationMenu* toasts = NotificationMenu::instance();
    // One second is 16 steps of the manual clock, so a notification takes 4 + 16 + 4 = 24 steps
    // from start to end.
    toasts->openTime(1.0f);
    toasts->Open(Notification("error_field_empty"));
    toasts->Open(Notification("error_field_email"));
    EXPECT_TRUE(toasts->isOpen());
    // The notification on show counts too, as it leaves the queue when its fade out ends: two now,
    // one after 24 steps, none after 48.
    EXPECT_EQ(toasts->notifications().size(), 2u);
    // Fade in (4 frames), hold one second (16), fade out (4): then the second one.
    Step(4 + 16 + 4);
    ASSERT_EQ(toasts->notifications().size(), 1u);
    EXPECT_EQ(toasts->notifications().front().message, "error_field_email");
    EXPECT_TRUE(toasts->isOpen());
    Step(4 + 16 + 4);
    EXPECT_TRUE(toasts->notifications().empty());
    EXPECT_FALSE(toasts->isOpen());
}

} // namespace
} // namespace Orvalis

namespace Orvalis {
namespace {

// Every text the account menus show, and every key they put in a dialog or a toast, exists in each
// shipped language.
TEST_F(UserFormTest, EveryTextOfTheAccountMenusIsInEveryLanguage)
{
    // Stays empty until the callback answers. That lets the loop below stop early, and the ASSERT
    // after it requires both an answer and a success.
    std::optional<InitializationResponse> loaded;
    LocalizationManager* localization = LocalizationManager::instance();
    localization->Initialize([&](InitializationResponse response) { loaded = response; });
    // Loading is given ten steps at most, so a load that does not answer fails the test and does
    // not hang it.
    for (int i = 0; i < 10 && !loaded; ++i) {
        Step();
    }
    ASSERT_TRUE(loaded && loaded->success);

    // Keys for dialogs and toasts cannot be gathered from the labels of the menus, so they are
    // listed by hand. A new key of this kind needs an entry here to be checked.
    std::vector<std::pair<std::string, std::string>> entries = {
        {"Message", "dialogue_user_unvalidated"}, {"Message", "dialogue_user_banned"},
        {"Message", "dialogue_user_deleted"},     {"Message", "info_user_code"},
        {"Message", "info_user_deleted"},         {"Message", "info_user_registered"},
        {"Message", "info_user_update_nickname"}, {"Message", "info_user_update_password"},
        {"Notification", "error_connection"},     {"Notification", "error_field_email"},
        {"Notification", "error_field_empty"},    {"Notification", "error_field_legal"},
        {"Notification", "error_field_nickname"}, {"Notification", "error_field_password"},
    };
    // Labels are gathered from these menus, so a new account menu has to be added here to be
    // covered.
    const std::vector<MenuBase*> menus = {
        UserPlayMenu::instance(),           UserLoginMenu::instance(),
        UserRegisterMenu::instance(),       UserSendCodeMenu::instance(),
        UserActivateMenu::instance(),       UserDeleteMenu::instance(),
        UserUpdateEmailMenu::instance(),    UserUpdateGuestMenu::instance(),
        UserUpdateNicknameMenu::instance(), UserUpdatePasswordMenu::instance()};
    for (MenuBase* menu : menus) {
        ASSERT_NE(menu, nullptr);
        engine::GameObject* root = menu->gameObject();
        const std::vector<LocalizedText*> labels = root->GetComponentsInChildren<LocalizedText>(true);
        // A menu without labels would add no entries and slip through the check of the texts
        // unnoticed.
        EXPECT_FALSE(labels.empty()) << root->name();
        for (const LocalizedText* label : labels) {
            // The same pair may come in more than once, which costs a repeated lookup and nothing
            // else.
            entries.emplace_back(label->table(), label->key());
        }
    }
    // With a single language the loop below would run without ever changing it.
    ASSERT_GE(localization->locales().size(), 2u);
    for (int locale = 0; locale < static_cast<int>(localization->locales().size()); ++locale) {
        localization->locale(locale);
        // Shown labels follow a change of language at once, even under an open menu.
        Step();
        // One button stands in for the visible labels: its text must already match the language
        // just set.
        EXPECT_EQ(UserPlayMenu::instance()
                      ->guestButton()
                      ->gameObject()
                      ->GetComponentInChildren<engine::Text>()
                      ->text(),
                  localization->Translate("Menu", "user_play_guest"));
        for (const auto& [table, key] : entries) {
            // A missing entry yields a placeholder text, not a failure, so the check is that the
            // answer differs from the placeholder for this table and key.
            EXPECT_NE(localization->Translate(table, key), engine::StringTables::MissingEntryText(table, key))
                << localization->locales()[static_cast<std::size_t>(locale)];
        }
    }
}

} // namespace
} // namespace Orvalis
