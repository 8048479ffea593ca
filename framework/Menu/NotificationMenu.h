// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Routine/Routine.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Menu/Menu.h"
#include "framework/Menu/Notification.h"

#include <deque>

namespace Orvalis {

// Toasts, one at a time: each shows the text of its "Notification" key for openTime seconds between
// its fades; messages queued meanwhile follow in the order they came. None is dropped, merged or cut
// short. Built by BuildNotificationMenu.
class NotificationMenu : public Menu<NotificationMenu> {
public:
    using Menu<NotificationMenu>::Open;

    // Queues the message; it shows as soon as the ones before it are done.
    void Open(Notification notification);

    float openTime() const { return shownSeconds; }
    void openTime(float seconds) { shownSeconds = seconds; }

    struct Parts {
        engine::RectTransform* panelTransform = nullptr;
        engine::Button* actionButton = nullptr;
        engine::Text* messageText = nullptr;
    };
    void parts(const Parts& value);

    engine::Text* messageText() const { return text.get(); }
    engine::Button* actionButton() const { return action.get(); }
    // The queue; its head is the message on screen or about to be.
    const std::deque<Notification>& notifications() const { return queue; }

private:
    void Show();
    engine::Routine HoldThenClose();

    float shownSeconds = 3.0f;
    engine::Handle<engine::RectTransform> panel;
    engine::Handle<engine::Button> action;
    engine::Handle<engine::Text> text;
    std::deque<Notification> queue;
};

} // namespace Orvalis
