// SPDX-License-Identifier: MIT
#include "framework/Menu/MessageMenu.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Management/Localization/LocalizationManager.h"

namespace Orvalis {

namespace {

// Shows one message at a time by rewriting the dialog in place: each Open picks a section, binds
// its buttons, fills in the texts and then asks the base menu to open. An answer closes the dialog
// and hands the caller's callback to Close, which runs it after the fade. The controls must have
// been supplied through parts first, since Open only fills in those it has.
constexpr const char* table = "Message";

void Label(engine::Button* button, const char* key)
{
    if (button == nullptr) {
        return;
    }
    // The lookup includes inactive children because ShowMessage labels both sections while
    // ShowSection has one of them switched off.
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true)) {
        label->text(LocalizationManager::instance()->Translate(table, key));
    }
}

// Code-added listeners go; the ones the build function set stay.
void Rebind(engine::Button* button, std::function<void()> action)
{
    if (button == nullptr) {
        return;
    }
    button->onClick().RemoveAllCodeListeners();
    button->onClick().AddListener(std::move(action));
}

} // namespace

void MessageMenu::parts(const Parts& value)
{
    panel = value.panelTransform;
    text = value.messageText;
    single = value.singleSection;
    singleAccept = value.singleAcceptButton;
    multiple = value.multipleSection;
    multipleAccept = value.multipleAcceptButton;
    multipleCancel = value.multipleCancelButton;
}

void MessageMenu::Open(const std::string& message, std::function<void()> callback)
{
    // The section is chosen before ShowMessage, whose forced layout must measure the buttons that
    // will be on screen.
    ShowSection(true);
    const engine::Handle<MessageMenu> self(this);
    // Rebinding drops the listener that held the previous callback, so a replaced message can no
    // longer be answered. The handle covers a menu destroyed before the press.
    Rebind(singleAccept.get(), [self, callback = std::move(callback)] {
        if (MessageMenu* menu = self.get()) {
            menu->Close(callback);
        }
    });
    ShowMessage(message);
    Menu::Open();
}

void MessageMenu::Open(const std::string& message, std::function<void(bool)> callback)
{
    ShowSection(false);
    const engine::Handle<MessageMenu> self(this);
    const auto answer = [self, callback](bool accepted) {
        return [self, callback, accepted] {
            if (MessageMenu* menu = self.get()) {
                // An empty callback is passed on as an empty close callback. Wrapped in the lambda
                // it would look callable, and calling it would throw std::bad_function_call.
                menu->Close(callback ? std::function<void()>([callback, accepted] { callback(accepted); })
                                     : std::function<void()>());
            }
        };
    };
    Rebind(multipleAccept.get(), answer(true));
    Rebind(multipleCancel.get(), answer(false));
    ShowMessage(message);
    Menu::Open();
}

void MessageMenu::ShowSection(bool oneButton)
{
    if (engine::GameObject* section = single.get()) {
        section->SetActive(oneButton);
    }
    if (engine::GameObject* section = multiple.get()) {
        section->SetActive(!oneButton);
    }
}

void MessageMenu::ShowMessage(const std::string& message)
{
    LocalizationManager* localization = LocalizationManager::instance();
    if (engine::Text* shown = text.get()) {
        shown->text(localization->Translate(table, message));
    }
    Label(singleAccept.get(), "button_accept");
    Label(multipleAccept.get(), "button_yes");
    Label(multipleCancel.get(), "button_no");
    // The panel fits the new text in this frame, before it is drawn.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panel.get());
    // A message that replaces one still showing comes to the front, like a message that opens, so no
    // menu opened since the first one hides it.
    if (isOpen()) {
        if (engine::RectTransform* own = rectTransform()) {
            own->SetAsLastSibling();
        }
    }
}

} // namespace Orvalis
