// SPDX-License-Identifier: MIT
#include "framework/Menu/User/UserMenuTemplates.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/VerticalLayoutGroup.h"
#include "framework/Menu/LocalizedText.h"
#include "framework/Menu/MenuWidgets.h"
#include "framework/Menu/User/UserActivateMenu.h"
#include "framework/Menu/User/UserDeleteMenu.h"
#include "framework/Menu/User/UserLoginMenu.h"
#include "framework/Menu/User/UserMenu.h"
#include "framework/Menu/User/UserPlayMenu.h"
#include "framework/Menu/User/UserRegisterMenu.h"
#include "framework/Menu/User/UserSendCodeMenu.h"
#include "framework/Menu/User/UserUpdateAvatarMenuTemplate.h"
#include "framework/Menu/User/UserUpdateEmailMenu.h"
#include "framework/Menu/User/UserUpdateGuestMenu.h"
#include "framework/Menu/User/UserUpdateNicknameMenu.h"
#include "framework/Menu/User/UserUpdatePasswordMenu.h"

namespace Orvalis {

namespace {

// Builds the account screens in code: each menu's widget tree goes under the given canvas, the
// menu component is added to its root, and the pointers to its widgets are handed over through
// parts(). FormBuilder holds a root and a panel and appends rows to that panel, so the order of
// its calls is the order of the rows from top to bottom. Forms made only of entry fields, a submit
// and a close button come from SimpleForm, while the play, account, login and registration screens
// are put together by hand. No listeners are attached here.
constexpr const char* table = "Menu";
// Width of a row, not of the panel around it, which is wider by its side paddings.
constexpr float panelWidth = 860.0f;
constexpr float rowHeight = 130.0f;
constexpr int labelSize = 44;
constexpr int fieldTextSize = 52;
// UserForm has limits for the code, e-mail and nickname but none for the password, so Password()
// applies this one while building.
constexpr int passwordLimit = 64;
constexpr engine::Color fieldFace{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color placeholderInk{0.6f, 0.62f, 0.66f, 1.0f};
constexpr engine::Color checkFace{0.82f, 0.84f, 0.87f, 1.0f};
constexpr engine::Color danger{0.78f, 0.26f, 0.24f, 1.0f};
// Shared by the change buttons of Detail and Avatar. Detail also subtracts it from the width of
// its texts, so a wider button narrows them without another edit.
constexpr float changeWidth = 250.0f;

// Gives the text its words through a LocalizedText entry instead of a fixed string, so a refresh
// at opening can put it in the current language. Each call adds a component, so call it once per
// text; a later change of key goes through entry() on the existing component, as UserMenu::Open
// does.
void Label(engine::Text* text, const char* key)
{
    text->gameObject()->AddComponent<LocalizedText>()->entry(table, key);
}

// Labels the Text found under the button, inactive ones included (the true argument). The button
// must already have its text child, since Label uses the result directly.
void LabelButton(engine::Button* button, const char* key)
{
    Label(button->gameObject()->GetComponentInChildren<engine::Text>(true), key);
}

// Makes an empty rectangle for widgets that share one line of the panel. The cast relies on
// CreateRect giving its object a RectTransform.
engine::RectTransform* Row(const char* name, engine::Transform* parent, float height)
{
    auto* row = static_cast<engine::RectTransform*>(MenuWidgets::CreateRect(name, parent)->transform());
    row->sizeDelta({panelWidth, height});
    return row;
}

// The panel of a form: a dimmed screen and a centred column that grows with its rows.
struct FormBuilder {
    // Receives the menu component once the rows exist. The builder holds plain pointers and frees
    // nothing, so it can go out of scope when the build function returns.
    engine::GameObject* root = nullptr;
    // Parent of the title and of the rows; the column layout sits on this object.
    engine::RectTransform* panel = nullptr;

    FormBuilder(const char* name, engine::Transform* canvas, const char* titleKey)
    {
        root = MenuWidgets::CreateMenuObject(name, canvas);
        MenuWidgets::Stretch(
            MenuWidgets::CreateImage("Backdrop", root->transform(), MenuWidgets::dim)->rectTransform());
        engine::Image* face = MenuWidgets::CreateImage("Panel", root->transform(), MenuWidgets::panel);
        panel = face->rectTransform();
        // The height of 600 is only a starting value: the size fitter below takes it from the
        // rows. The fitter is set for the vertical direction alone, so the width of 860 + 120 =
        // 980 stays.
        MenuWidgets::Place(panel, {0.5f, 0.55f}, {panelWidth + 120.0f, 600.0f});
        auto* column = face->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        // The 60 at each side use up the extra 120 of the panel's width: 980 - 120 = 860, which is
        // panelWidth. Change these paddings and the panel's width together, or rows and column no
        // longer match.
        column->padding({60.0f, 60.0f, 56.0f, 56.0f});
        column->spacing(22.0f);
        column->childControlWidth(true);
        column->childControlHeight(true);
        face->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit(
            engine::FitMode::PreferredSize);
        // The title is the first child of the column, which keeps it above the rows added later.
        engine::Text* title = MenuWidgets::CreateText(
            "Title", panel, 72, MenuWidgets::ink, engine::Alignment::MiddleCenter, engine::FontStyle::Bold);
        Label(title, titleKey);
    }

    // A caption above a one-line entry box.
    engine::InputField* Field(const char* name, const char* captionKey, engine::ContentType type,
                              engine::Button** showButton = nullptr)
    {
        // The caption is a child of the column in its own right and not part of the entry row, so
        // it must be made before that row to stand above it. Its object name comes from the
        // field's: EmailInputField gives EmailInputFieldLabel.
        engine::Text* caption = MenuWidgets::CreateText(std::string(name) + "Label", panel, labelSize,
                                                        MenuWidgets::ink, engine::Alignment::LowerLeft);
        Label(caption, captionKey);
        engine::RectTransform* row = Row(name, panel, rowHeight);
        engine::Image* box = MenuWidgets::CreateImage("Box", row, fieldFace);
        MenuWidgets::Stretch(box->rectTransform());
        if (showButton != nullptr) {
            // The show-password button takes the right end of the row.
            box->rectTransform()->offsetMax({-250.0f, 0.0f});
            // The button is a child of the row, beside the box and not inside it, so the mask put
            // on the box below does not clip it.
            engine::Button* show = MenuWidgets::CreateButton("PasswordShowButton", row,
                                                             MenuWidgets::secondary, {230.0f, rowHeight});
            // With its centre 115 from the right edge and a width of 230, the button covers the
            // last 230 units of the row. The box ends 250 before that edge, which leaves a gap of
            // 20 between them.
            MenuWidgets::Place(show->rectTransform(), {1.0f, 0.5f}, {230.0f, rowHeight}, {-115.0f, 0.0f});
            // The same key as UserForm::showPasswordKey, the label for a masked password, which is
            // the state a field of the password type starts in.
            LabelButton(show, "user_button_show");
            *showButton = show;
        }
        // A long entry is cut off at the box's edges instead of running out of the dialog.
        box->gameObject()->AddComponent<engine::RectMask>();
        // The input field sits on the masked box, so its text, placeholder and caret, all made
        // below the box, are clipped together.
        auto* field = box->gameObject()->AddComponent<engine::InputField>();
        field->contentType(type);
        engine::Text* text = MenuWidgets::CreateText("Text", box->transform(), fieldTextSize,
                                                     MenuWidgets::ink, engine::Alignment::MiddleLeft);
        // The entry has to stay on one line: with wrapping, a long one would grow downwards
        // instead of running on to the mask's edge.
        text->wrapping(false);
        MenuWidgets::Stretch(text->rectTransform(), 24.0f);
        engine::Text* hint =
            MenuWidgets::CreateText("Placeholder", box->transform(), fieldTextSize, placeholderInk,
                                    engine::Alignment::MiddleLeft, engine::FontStyle::Italic);
        hint->wrapping(false);
        MenuWidgets::Stretch(hint->rectTransform(), 24.0f);
        // The placeholder uses the caption's key again, so the two change language together and a
        // field needs just one key.
        Label(hint, captionKey);
        // A child of the text, so the caret is positioned relative to the text's own rectangle.
        engine::Image* caret = MenuWidgets::CreateImage("Caret", text->transform(), MenuWidgets::ink);
        // Follows the font size: 52 * 1.15 = 59.8 units high, slightly taller than the characters.
        caret->rectTransform()->sizeDelta({5.0f, fieldTextSize * 1.15f});
        // Without this a touch landing on the caret would hit the caret's image instead of the
        // field's box.
        caret->raycastTarget(false);
        // The field does not search its children for these; the three handles tell it which one
        // shows the entry, which the hint and which the caret.
        field->textComponent(engine::Handle<engine::Text>(text));
        field->placeholder(engine::Handle<engine::Graphic>(hint));
        field->caret(engine::Handle<engine::Graphic>(caret));
        return field;
    }

    // The out-parameter is passed on to Field, which creates the show button and writes its
    // pointer there; null would give a password row without that button.
    engine::InputField* Password(engine::Button** showButton)
    {
        engine::InputField* field =
            Field("PasswordInputField", "user_field_password", engine::ContentType::Password, showButton);
        field->characterLimit(passwordLimit);
        return field;
    }

    // A check box with its caption beside it.
    engine::Toggle* Check(const char* name, const char* captionKey)
    {
        engine::RectTransform* row = Row(name, panel, 100.0f);
        // A clear face over the whole row, so a touch on the caption works the toggle too.
        row->gameObject()->AddComponent<engine::Image>()->color({0.0f, 0.0f, 0.0f, 0.0f});
        // The toggle is on the row itself, the object with the clear face, and not on the small
        // box.
        auto* toggle = row->gameObject()->AddComponent<engine::Toggle>();
        engine::Image* box = MenuWidgets::CreateImage("Box", row, checkFace);
        // The box is 84 wide with its centre 42 from the left, so it covers 0 to 84. The caption
        // starts at 110, which leaves a gap of 26.
        MenuWidgets::Place(box->rectTransform(), {0.0f, 0.5f}, {84.0f, 84.0f}, {42.0f, 0.0f});
        engine::Image* mark = MenuWidgets::CreateImage("Checkmark", box->transform(), MenuWidgets::accent);
        MenuWidgets::Stretch(mark->rectTransform(), 16.0f);
        mark->raycastTarget(false);
        // The toggle shows and hides only the mark, so the grey box remains visible while it is
        // off.
        toggle->graphic(engine::Handle<engine::Graphic>(mark));
        engine::Text* caption =
            MenuWidgets::CreateText("Label", row, labelSize, MenuWidgets::ink, engine::Alignment::MiddleLeft);
        caption->rectTransform()->anchorMin({0.0f, 0.0f});
        caption->rectTransform()->anchorMax({1.0f, 1.0f});
        caption->rectTransform()->offsetMin({110.0f, 0.0f});
        caption->rectTransform()->offsetMax({0.0f, 0.0f});
        // Translated captions differ in length; a long one is drawn smaller, down to
        // minimumLabelSize, before it overruns the row.
        caption->bestFit(true);
        caption->minFontSize(MenuWidgets::minimumLabelSize);
        Label(caption, captionKey);
        return toggle;
    }

    // Adds a button that is a row by itself, unlike those of Detail and Avatar, which share a row.
    // Submit buttons keep the default height; the lesser actions pass a smaller one.
    engine::Button* Button(const char* name, const char* key, engine::Color color, float height = rowHeight)
    {
        engine::Button* button = MenuWidgets::CreateButton(name, panel, color, {panelWidth, height});
        LabelButton(button, key);
        return button;
    }

    // One detail of the account: its caption over its value, with the button that changes it at the right.
    engine::Text* Detail(const char* name, const char* captionKey, engine::Button** changeButton)
    {
        engine::RectTransform* row = Row(name, panel, 150.0f);
        // Spans the row from its left edge to 250 + 24 = 274 units before its right edge, so the
        // text ends 24 short of the change button. The parameters bottom and top are fractions of
        // the row's height.
        const auto leftColumn = [](engine::RectTransform* rect, float bottom, float top) {
            rect->anchorMin({0.0f, bottom});
            rect->anchorMax({1.0f, top});
            rect->offsetMin({0.0f, 0.0f});
            rect->offsetMax({-(changeWidth + 24.0f), 0.0f});
        };
        engine::Text* caption = MenuWidgets::CreateText("Label", row, labelSize, MenuWidgets::secondary,
                                                        engine::Alignment::LowerLeft);
        // The caption takes the part above 0.55, which is 67.5 of the 150 units, and the value the
        // 82.5 below it. Both calls must use the same fraction, or the two texts overlap or drift
        // apart.
        leftColumn(caption->rectTransform(), 0.55f, 1.0f);
        Label(caption, captionKey);
        // The value gets no LocalizedText because it is account data: UserMenu::OnUserUpdated
        // writes it, and a language refresh has no entry here to put in its place.
        engine::Text* value = MenuWidgets::CreateText("Value", row, fieldTextSize, MenuWidgets::ink,
                                                      engine::Alignment::UpperLeft, engine::FontStyle::Bold);
        leftColumn(value->rectTransform(), 0.0f, 0.55f);
        // One line whose font shrinks to fit. ShowOnOneLine in UserMenu.cpp builds on these
        // settings: it measures the text and shortens the value only when it is still too wide for
        // this rectangle.
        value->wrapping(false);
        value->bestFit(true);
        value->minFontSize(MenuWidgets::minimumLabelSize);
        engine::Button* change =
            MenuWidgets::CreateButton("ChangeButton", row, MenuWidgets::accent, {changeWidth, 110.0f});
        // The centre lies half the button's width, 125 units, from the right edge, so the button
        // ends flush with the row.
        MenuWidgets::Place(change->rectTransform(), {1.0f, 0.5f}, {changeWidth, 110.0f},
                           {-changeWidth / 2.0f, 0.0f});
        // UserMenu::Open looks up this LocalizedText on the e-mail row's button and switches its
        // key between changing and registering, so the label has to remain a localized one.
        LabelButton(change, "user_button_change");
        *changeButton = change;
        return value;
    }

    // The avatar on a disc at the left, with the button that changes it at the right.
    engine::Image* Avatar(engine::Button** changeButton)
    {
        // Both the row's height and the disc's diameter; the disc's centre at size / 2 = 95 puts
        // its left side on the row's edge.
        constexpr float size = 190.0f;
        engine::RectTransform* row = Row("Avatar", panel, size);
        engine::Image* ring = MenuWidgets::CreateImage("AvatarRing", row, MenuWidgets::accent);
        ring->sprite("Icons/Interface/disc");
        ring->raycastTarget(false);
        MenuWidgets::Place(ring->rectTransform(), {0.0f, 0.5f}, {size, size}, {size / 2.0f, 0.0f});
        engine::Image* face =
            MenuWidgets::CreateImage("AvatarBackground", ring->transform(), MenuWidgets::panel);
        // A second disc in the panel's colour, set in from the first by a margin, leaves a rim of
        // the accent colour around the picture.
        face->sprite("Icons/Interface/disc");
        face->raycastTarget(false);
        MenuWidgets::Stretch(face->rectTransform(), 9.0f);
        engine::Image* picture =
            MenuWidgets::CreateImage("AvatarImage", face->transform(), MenuWidgets::light);
        // A picture that is not square keeps its proportions inside the disc. Its sprite is not
        // set here but by UserMenu::OnUserUpdated, from the user's avatar.
        picture->preserveAspect(true);
        picture->raycastTarget(false);
        MenuWidgets::Stretch(picture->rectTransform(), 5.0f);
        engine::Button* change =
            MenuWidgets::CreateButton("ChangeButton", row, MenuWidgets::accent, {changeWidth, 110.0f});
        MenuWidgets::Place(change->rectTransform(), {1.0f, 0.5f}, {changeWidth, 110.0f},
                           {-changeWidth / 2.0f, 0.0f});
        LabelButton(change, "user_button_change");
        *changeButton = change;
        return picture;
    }

    // Call it last: the button is appended like any other row and so ends up at the bottom of
    // whatever has been added.
    engine::Button* Close()
    {
        return Button("CloseButton", "user_button_close", MenuWidgets::secondary, 110.0f);
    }
};

// T must be a menu component whose parts() takes UserForm::Parts. The flags stand for code,
// e-mail, nickname and password, and the fields appear in that order. They are plain positional
// bools, so a swapped pair still compiles and yields the wrong fields. A field left out stays null
// in the parts, and UserForm's getters then return null for it.
template <typename T>
T* SimpleForm(const char* name, engine::Transform* canvas, const char* titleKey, bool codeField,
              bool emailField, bool nicknameField, bool passwordField, const char* submitName,
              const char* submitKey)
{
    FormBuilder form(name, canvas, titleKey);
    UserForm::Parts parts;
    if (codeField) {
        parts.codeInputField =
            form.Field("CodeInputField", "user_field_code", engine::ContentType::Alphanumeric);
    }
    if (emailField) {
        parts.emailInputField =
            form.Field("EmailInputField", "user_field_email", engine::ContentType::EmailAddress);
    }
    if (nicknameField) {
        parts.nicknameInputField =
            form.Field("NicknameInputField", "user_field_nickname", engine::ContentType::Standard);
    }
    if (passwordField) {
        parts.passwordInputField = form.Password(&parts.passwordShowButton);
    }
    parts.submitButton = form.Button(submitName, submitKey, MenuWidgets::accent);
    parts.closeButton = form.Close();
    // Added after the widgets exist and given them at once, so the menu does not leave this
    // function without its parts.
    auto* menu = form.root->AddComponent<T>();
    menu->parts(parts);
    return menu;
}

} // namespace

// Uses a full-screen background in place of the dimmed screen and panel, and places every widget
// at a fixed fraction of the root's height. Nothing moves aside for a new widget here; it needs a
// free position of its own.
UserPlayMenu* BuildUserPlayMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("UserPlayMenu", canvas);
    MenuWidgets::Stretch(
        MenuWidgets::CreateImage("Background", root->transform(), MenuWidgets::background)->rectTransform());
    engine::Text* title =
        MenuWidgets::CreateText("Title", root->transform(), MenuWidgets::titleSize, MenuWidgets::light,
                                engine::Alignment::MiddleCenter, engine::FontStyle::Bold);
    MenuWidgets::Place(title->rectTransform(), {0.5f, 0.72f}, {900.0f, 220.0f});
    Label(title, "user_play_title");
    engine::Text* subtitle =
        MenuWidgets::CreateText("Subtitle", root->transform(), MenuWidgets::bodySize, MenuWidgets::light);
    MenuWidgets::Place(subtitle->rectTransform(), {0.5f, 0.63f}, {900.0f, 160.0f});
    Label(subtitle, "user_play_subtitle");

    // The y value counts from the bottom, so 0.42 lies above 0.31. The buttons are 170 high and
    // the closest two are 0.11 apart, so they stay clear of each other while the root is taller
    // than 170 / 0.11, about 1546 units.
    const auto button = [&](const char* name, const char* key, engine::Color color, float y, float width) {
        engine::Button* made = MenuWidgets::CreateButton(name, root->transform(), color, {width, 170.0f});
        MenuWidgets::Place(made->rectTransform(), {0.5f, y}, {width, 170.0f});
        LabelButton(made, key);
        return made;
    };
    UserPlayMenu::Parts parts;
    parts.loginButton = button("LoginButton", "user_play_login", MenuWidgets::accent, 0.42f, 760.0f);
    parts.guestButton = button("GuestButton", "user_play_guest", MenuWidgets::ink, 0.31f, 760.0f);
    parts.settingsButton =
        button("SettingsButton", "user_play_settings", MenuWidgets::secondary, 0.19f, 520.0f);
    auto* menu = root->AddComponent<UserPlayMenu>();
    menu->parts(parts);
    return menu;
}

// Uses the form builder for its look but has its own Parts, without entry fields. Avatar and each
// Detail call yield two widgets: the returned one shows the data, and the out-parameter receives
// the button that changes it.
UserMenu* BuildUserMenu(engine::Transform* canvas)
{
    FormBuilder screen("UserMenu", canvas, "user_menu_title");
    UserMenu::Parts parts;
    parts.avatarImage = screen.Avatar(&parts.updateAvatarButton);
    parts.nicknameText = screen.Detail("Nickname", "user_field_nickname", &parts.updateNicknameButton);
    parts.emailText = screen.Detail("Email", "user_field_email", &parts.updateEmailButton);
    parts.passwordText = screen.Detail("Password", "user_field_password", &parts.updatePasswordButton);
    parts.achievementsButton =
        screen.Button("AchievementsButton", "user_menu_achievements", MenuWidgets::ink, 120.0f);
    parts.settingsButton = screen.Button("SettingsButton", "user_menu_settings", MenuWidgets::ink, 120.0f);
    parts.logoutButton = screen.Button("LogoutButton", "user_menu_logout", MenuWidgets::secondary, 120.0f);
    // The one button in the danger colour, which sets deletion apart from logging out just above
    // it.
    parts.deleteButton = screen.Button("DeleteButton", "user_button_delete", danger, 120.0f);
    parts.closeButton = screen.Close();
    auto* menu = screen.root->AddComponent<UserMenu>();
    menu->parts(parts);
    return menu;
}

// Built by hand because of the toggle and two extra buttons. What UserForm handles goes into
// parts.form, the rest into the login menu's own parts; a widget stored in neither could not be
// reached by the menu.
UserLoginMenu* BuildUserLoginMenu(engine::Transform* canvas)
{
    FormBuilder form("UserLoginMenu", canvas, "user_login_title");
    UserLoginMenu::Parts parts;
    parts.form.emailInputField =
        form.Field("EmailInputField", "user_field_email", engine::ContentType::EmailAddress);
    parts.form.passwordInputField = form.Password(&parts.form.passwordShowButton);
    // Its state is left alone here, since UserLoginMenu::Prepare switches it on.
    parts.rememberToggle = form.Check("RememberToggle", "user_remember");
    parts.form.submitButton = form.Button("LoginButton", "user_button_login", MenuWidgets::accent);
    parts.updatePasswordButton =
        form.Button("UpdatePasswordButton", "user_button_forgot", MenuWidgets::ink, 110.0f);
    parts.registerButton = form.Button("RegisterButton", "user_button_new", MenuWidgets::ink, 110.0f);
    parts.form.closeButton = form.Close();
    auto* menu = form.root->AddComponent<UserLoginMenu>();
    menu->parts(parts);
    return menu;
}

// Built by hand because the nickname comes before the e-mail here, the reverse of SimpleForm's
// order, and because the legal toggle and its button stand between the fields and the submit
// button.
UserRegisterMenu* BuildUserRegisterMenu(engine::Transform* canvas)
{
    FormBuilder form("UserRegisterMenu", canvas, "user_register_title");
    UserRegisterMenu::Parts parts;
    parts.form.nicknameInputField =
        form.Field("NicknameInputField", "user_field_nickname", engine::ContentType::Standard);
    parts.form.emailInputField =
        form.Field("EmailInputField", "user_field_email", engine::ContentType::EmailAddress);
    parts.form.passwordInputField = form.Password(&parts.form.passwordShowButton);
    parts.legalToggle = form.Check("LegalToggle", "user_legal_accept");
    parts.legalButton = form.Button("LegalButton", "user_legal_read", MenuWidgets::ink, 100.0f);
    parts.form.submitButton = form.Button("RegisterButton", "user_button_register", MenuWidgets::accent);
    parts.form.closeButton = form.Close();
    auto* menu = form.root->AddComponent<UserRegisterMenu>();
    menu->parts(parts);
    return menu;
}

// Asks for the e-mail alone. The code itself is typed into the form that follows, which is why the
// nickname, password, e-mail and deletion forms each have a code field.
UserSendCodeMenu* BuildUserSendCodeMenu(engine::Transform* canvas)
{
    return SimpleForm<UserSendCodeMenu>("UserSendCodeMenu", canvas, "user_send_code_title", false, true,
                                        false, false, "SendButton", "user_button_send");
}

UserActivateMenu* BuildUserActivateMenu(engine::Transform* canvas)
{
    return SimpleForm<UserActivateMenu>("UserActivateMenu", canvas, "user_activate_title", true, false, false,
                                        false, "ActivateButton", "user_button_activate");
}

// The code is the only entry: UserMenu::DeleteAccount opens this form for a player after the
// send-code form has succeeded.
UserDeleteMenu* BuildUserDeleteMenu(engine::Transform* canvas)
{
    return SimpleForm<UserDeleteMenu>("UserDeleteMenu", canvas, "user_delete_title", true, false, false,
                                      false, "DeleteButton", "user_button_delete");
}

UserUpdateEmailMenu* BuildUserUpdateEmailMenu(engine::Transform* canvas)
{
    return SimpleForm<UserUpdateEmailMenu>("UserUpdateEmailMenu", canvas, "user_update_email_title", true,
                                           true, false, false, "UpdateButton", "user_button_update");
}

// Has no code field because UserMenu::ChangeEmail opens it for a guest directly, without the
// send-code form. The submit button is named UpdateButton but labelled as registering.
UserUpdateGuestMenu* BuildUserUpdateGuestMenu(engine::Transform* canvas)
{
    return SimpleForm<UserUpdateGuestMenu>("UserUpdateGuestMenu", canvas, "user_update_guest_title", false,
                                           true, false, true, "UpdateButton", "user_button_register");
}

UserUpdateNicknameMenu* BuildUserUpdateNicknameMenu(engine::Transform* canvas)
{
    return SimpleForm<UserUpdateNicknameMenu>("UserUpdateNicknameMenu", canvas, "user_update_nickname_title",
                                              true, false, true, false, "UpdateButton", "user_button_update");
}

// Reached from the account screen and from the login form's forgotten-password button, both times
// after a code was sent, so its fields must suit a user who is not signed in as well.
UserUpdatePasswordMenu* BuildUserUpdatePasswordMenu(engine::Transform* canvas)
{
    return SimpleForm<UserUpdatePasswordMenu>("UserUpdatePasswordMenu", canvas, "user_update_password_title",
                                              true, false, false, true, "UpdateButton", "user_button_update");
}

// The returned pointers are dropped, as the menus are found later through their instance()
// functions. The account screen and the login form are created before the forms they open; keep
// that order when adding a form, so that an opened one comes later on the canvas than the menu
// beneath it.
void BuildUserMenus(engine::Transform* canvas)
{
    BuildUserPlayMenu(canvas);
    BuildUserMenu(canvas);
    BuildUserLoginMenu(canvas);
    BuildUserRegisterMenu(canvas);
    BuildUserSendCodeMenu(canvas);
    BuildUserActivateMenu(canvas);
    BuildUserDeleteMenu(canvas);
    BuildUserUpdateEmailMenu(canvas);
    BuildUserUpdateGuestMenu(canvas);
    BuildUserUpdateNicknameMenu(canvas);
    BuildUserUpdatePasswordMenu(canvas);
    BuildUserUpdateAvatarMenu(canvas);
}

} // namespace Orvalis
