// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Menu/Menu.h"

#include <functional>
#include <string>

namespace Orvalis {

// The message dialog: a "Message" string-table text with one button, or with yes and no. One message at
// a time, no queue: opening it while a message shows replaces the text and buttons at once, and only
// the newest callback is ever called. Every callback runs after the closing fade, so whatever it opens
// next is not swallowed by the closing dialog. Built by BuildMessageMenu.
class MessageMenu : public Menu<MessageMenu> {
public:
    using Menu<MessageMenu>::Open;

    // One button. `message` is a key of the "Message" table.
    void Open(const std::string& message, std::function<void()> callback);
    // Yes and no: callback(true) for yes, callback(false) for no.
    void Open(const std::string& message, std::function<void(bool)> callback);

    struct Parts {
        engine::RectTransform* panelTransform = nullptr;
        engine::Text* messageText = nullptr;
        engine::GameObject* singleSection = nullptr;
        engine::Button* singleAcceptButton = nullptr;
        engine::GameObject* multipleSection = nullptr;
        engine::Button* multipleAcceptButton = nullptr;
        engine::Button* multipleCancelButton = nullptr;
    };
    // Set by the build function.
    void parts(const Parts& value);

    engine::Text* messageText() const { return text.get(); }
    engine::Button* singleAcceptButton() const { return singleAccept.get(); }
    engine::Button* multipleAcceptButton() const { return multipleAccept.get(); }
    engine::Button* multipleCancelButton() const { return multipleCancel.get(); }
    engine::GameObject* singleSection() const { return single.get(); }
    engine::GameObject* multipleSection() const { return multiple.get(); }

private:
    void ShowSection(bool oneButton);
    void ShowMessage(const std::string& message);

    engine::Handle<engine::RectTransform> panel;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::GameObject> single;
    engine::Handle<engine::Button> singleAccept;
    engine::Handle<engine::GameObject> multiple;
    engine::Handle<engine::Button> multipleAccept;
    engine::Handle<engine::Button> multipleCancel;
};

} // namespace Orvalis
