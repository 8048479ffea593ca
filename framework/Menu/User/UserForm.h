// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/InputField.h"
#include "framework/Base/Request.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvalis {

class MenuBase;

// What the account forms share, held by each form menu: its input fields and buttons (whichever it
// has), their set-up at every opening, the field checks, and the submit flow behind the busy overlay.
class UserForm {
public:
    static constexpr int codeLimit = 6;
    static constexpr int emailLimit = 256;
    static constexpr int nicknameLimit = 32;

    // Set by the build function; a form leaves out the fields it does not have.
    struct Parts {
        engine::InputField* codeInputField = nullptr;
        engine::InputField* emailInputField = nullptr;
        engine::InputField* nicknameInputField = nullptr;
        engine::InputField* passwordInputField = nullptr;
        engine::Button* passwordShowButton = nullptr;
        engine::Button* submitButton = nullptr;
        engine::Button* closeButton = nullptr;
    };

    // One check of a submit: passes() reads the fields as they are now; `key` is the "Notification"
    // key shown when it fails.
    struct Check {
        std::function<bool()> passes;
        std::string key;
    };

    // Sends the form's operation; the fields are read when it is called, after the overlay is shown.
    using Send = std::function<void(std::function<void(Request::Response)> reply)>;

    void parts(const Parts& value);

    engine::InputField* codeInputField() const { return code.get(); }
    engine::InputField* emailInputField() const { return email.get(); }
    engine::InputField* nicknameInputField() const { return nickname.get(); }
    engine::InputField* passwordInputField() const { return password.get(); }
    engine::Button* passwordShowButton() const { return passwordShow.get(); }
    engine::Button* submitButton() const { return submit.get(); }
    engine::Button* closeButton() const { return close.get(); }

    // The field's text; empty for a field the form does not have.
    static std::string Text(const engine::InputField* field);

    // Clears every field (the e-mail field to `emailText`), sets content types and limits, replaces the
    // code-added listeners of the submit, close and show-password buttons, puts the menu's texts in the
    // current language and fades the menu in.
    void Open(MenuBase& menu, const std::string& emailText, std::function<void()> onSubmit,
              std::function<void()> onClose);

    // Replaces the listeners code added to the button by `action`; the build function's stay.
    static void Rebind(engine::Button* button, std::function<void()> action);

    // Checks that the field holds at least one character (blanks count).
    static Check Filled(engine::InputField* field);
    static Check Filled(engine::InputField* first, engine::InputField* second);
    static Check Valid(engine::InputField* field, bool (*rule)(std::string_view), std::string key);

    // The first failing check's key, else nothing.
    static std::optional<std::string> FirstFailure(const std::vector<Check>& checks);

    // Runs the checks (the first failure is shown as a notification and nothing is sent); else opens
    // the busy overlay, sends, closes the overlay when the reply comes, and then: on success shows
    // `infoKey` in the message dialog when it has one, closes `form` and calls `succeeded` after the
    // form's closing fade; on failure shows the reply's key and leaves the form open.
    static void Submit(MenuBase& form, const std::vector<Check>& checks, Send send, std::string infoKey,
                       std::function<void()> succeeded);

    // A toast with a "Notification" key; a failed reply without a key shows "error_connection".
    static void Notify(const std::string& key);

    // "Menu" keys of the show-password button's label while the password is masked and while shown.
    static constexpr const char* showPasswordKey = "user_button_show";
    static constexpr const char* hidePasswordKey = "user_button_hide";

private:
    engine::Handle<engine::InputField> code;
    engine::Handle<engine::InputField> email;
    engine::Handle<engine::InputField> nickname;
    engine::Handle<engine::InputField> password;
    engine::Handle<engine::Button> passwordShow;
    engine::Handle<engine::Button> submit;
    engine::Handle<engine::Button> close;
};

} // namespace Orvalis
