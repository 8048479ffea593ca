// SPDX-License-Identifier: MIT
#include "framework/Menu/User/UserForm.h"

#include "base/Log.h"
#include "engine/Scene/GameObject.h"
#include "framework/Menu/LoadingMenu.h"
#include "framework/Menu/LocalizedText.h"
#include "framework/Menu/MenuBase.h"
#include "framework/Menu/MessageMenu.h"
#include "framework/Menu/Notification.h"
#include "framework/Menu/NotificationMenu.h"

namespace Orvalis {

namespace {

// Shared working of the account forms: preparing the fields, checking them and running one
// request. Open resets and rewires the form, then shows it. Submit runs the checks, covers the
// screen with the busy overlay, sends, and deals with the reply once the overlay has closed. A
// failure is notified and leaves the form open; a success closes it, after a message if one is
// named. The callbacks hold handles rather than pointers, because the form may be gone by the time
// they run.
void Prepare(engine::InputField* field, const std::string& text, engine::ContentType type,
             std::optional<int> limit)
{
    if (field == nullptr) {
        return;
    }
    field->contentType(type);
    if (limit) {
        field->characterLimit(*limit);
    }
    field->SetTextWithoutNotify(text);
}

// The show-password button names what a press will do: show a masked password, hide a shown one.
void LabelPasswordButton(engine::Button* button, bool passwordShown)
{
    LocalizedText* label =
        button != nullptr ? button->gameObject()->GetComponentInChildren<LocalizedText>(true) : nullptr;
    if (label == nullptr) {
        return;
    }
    // Keeps the table the label already has and changes only the key, so the button works with
    // whichever table its form uses.
    label->entry(label->table(), passwordShown ? UserForm::hidePasswordKey : UserForm::showPasswordKey);
    label->Refresh();
}

} // namespace

void UserForm::parts(const Parts& value)
{
    code = value.codeInputField;
    email = value.emailInputField;
    nickname = value.nicknameInputField;
    password = value.passwordInputField;
    passwordShow = value.passwordShowButton;
    submit = value.submitButton;
    close = value.closeButton;
}

std::string UserForm::Text(const engine::InputField* field)
{
    return field != nullptr ? field->text() : std::string();
}

void UserForm::Rebind(engine::Button* button, std::function<void()> action)
{
    if (button == nullptr) {
        return;
    }
    // Forms are rewired at every opening; without the removal a second opening would leave two
    // listeners and one press would submit twice.
    button->onClick().RemoveAllCodeListeners();
    button->onClick().AddListener(std::move(action));
}

void UserForm::Open(MenuBase& menu, const std::string& emailText, std::function<void()> onSubmit,
                    std::function<void()> onClose)
{
    // A form without one of these fields has an empty handle here, and Prepare skips it, so one
    // Open serves forms with different fields.
    Prepare(code.get(), "", engine::ContentType::Alphanumeric, codeLimit);
    Prepare(email.get(), emailText, engine::ContentType::EmailAddress, emailLimit);
    Prepare(nickname.get(), "", engine::ContentType::Standard, nicknameLimit);
    // The password's limit is the one its build function gave.
    Prepare(password.get(), "", engine::ContentType::Password, std::nullopt);
    Rebind(submit.get(), std::move(onSubmit));
    Rebind(close.get(), std::move(onClose));
    Rebind(passwordShow.get(), [field = password, button = passwordShow] {
        engine::InputField* shown = field.get();
        if (shown == nullptr) {
            return;
        }
        // Ending and restarting the edit makes the new look show at once and keeps the keyboard up.
        shown->DeactivateInputField();
        // Read before the type changes: a masked field gives true, becomes Standard and the button
        // then offers hiding; the next press gives false and masks it again.
        const bool nowShown = shown->contentType() == engine::ContentType::Password;
        shown->contentType(nowShown ? engine::ContentType::Standard : engine::ContentType::Password);
        shown->ActivateInputField();
        LabelPasswordButton(button.get(), nowShown);
    });
    // Matches the Password type set above, since a form closed with its password shown opens
    // masked again.
    LabelPasswordButton(passwordShow.get(), false);
    LocalizedText::RefreshUnder(menu.gameObject());
    // The qualified name runs the base's own Open. An override that itself calls this method would
    // otherwise lead straight back here.
    menu.MenuBase::Open();
}

UserForm::Check UserForm::Filled(engine::InputField* field)
{
    // The text is read when the check runs, not when it is built. A field that is gone reads as
    // empty and so fails.
    const engine::Handle<engine::InputField> read(field);
    return {[read] { return !Text(read.get()).empty(); }, "error_field_empty"};
}

UserForm::Check UserForm::Filled(engine::InputField* first, engine::InputField* second)
{
    Check a = Filled(first);
    Check b = Filled(second);
    return {[a, b] { return a.passes() && b.passes(); }, "error_field_empty"};
}

UserForm::Check UserForm::Valid(engine::InputField* field, bool (*rule)(std::string_view), std::string key)
{
    // The rule sees a view of a temporary string that lives only for the call, so it must not keep
    // the view.
    const engine::Handle<engine::InputField> read(field);
    return {[read, rule] { return rule(Text(read.get())); }, std::move(key)};
}

std::optional<std::string> UserForm::FirstFailure(const std::vector<Check>& checks)
{
    // The order decides which error the player sees: with Filled listed before Valid, an empty
    // field reports error_field_empty and the rule is not run.
    for (const Check& check : checks) {
        if (!check.passes()) {
            return check.key;
        }
    }
    return std::nullopt;
}

void UserForm::Submit(MenuBase& form, const std::vector<Check>& checks, Send send, std::string infoKey,
                      std::function<void()> succeeded)
{
    if (std::optional<std::string> failed = FirstFailure(checks)) {
        Notify(*failed);
        return;
    }
    LoadingMenu* overlay = LoadingMenu::instance();
    if (overlay == nullptr) {
        engine::Log::Error("UserForm: no busy overlay in the scene; nothing sent");
        return;
    }
    const engine::Handle<MenuBase> self(&form);
    // The request starts from the overlay's open callback, and everything it needs is moved in
    // because Submit has returned by the time a reply arrives late.
    overlay->Open(
        [self, send = std::move(send), infoKey = std::move(infoKey), succeeded = std::move(succeeded)] {
            send([self, infoKey, succeeded](Request::Response response) {
                // Holds its own copy of the response, as it may run only after the overlay has
                // closed.
                const auto handled = [self, infoKey, succeeded, response] {
                    MenuBase* shown = self.get();
                    if (shown == nullptr) {
                        return;
                    }
                    // The form stays open with its text for another try, and succeeded is not
                    // called.
                    if (!response.success) {
                        Notify(response.message);
                        return;
                    }
                    const auto closeForm = [self, succeeded] {
                        if (MenuBase* open = self.get()) {
                            open->Close(succeeded);
                        }
                    };
                    // With no info key, or no message menu in the scene, the form closes directly,
                    // so a missing menu cannot keep a successful form open.
                    MessageMenu* message = infoKey.empty() ? nullptr : MessageMenu::instance();
                    if (message != nullptr) {
                        message->Open(infoKey, std::function<void()>(closeForm));
                    } else {
                        closeForm();
                    }
                };
                if (LoadingMenu* busy = LoadingMenu::instance()) {
                    busy->Close(handled);
                } else {
                    handled();
                }
            });
        });
}

void UserForm::Notify(const std::string& key)
{
    NotificationMenu* notifications = NotificationMenu::instance();
    if (notifications == nullptr) {
        engine::Log::Error("UserForm: no notification menu in the scene for '{}'", key);
        return;
    }
    // A failed response with an empty message ends up here as an empty key and is shown as a
    // connection error.
    notifications->Open(Notification(key.empty() ? "error_connection" : key));
}

} // namespace Orvalis
