// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "framework/Menu/Menu.h"
#include "framework/Menu/Notification.h"

#include <deque>

namespace engine {
class Button;
class RectTransform;
class Text;
} // namespace engine

namespace Orvalis {

// Toasts, one at a time, first in first out: each fades in, stays openTime seconds of game time, fades
// out, and the next follows at once. Nothing queued is dropped, merged or cut short. Built by
// BuildNotificationMenu.
class NotificationMenu : public Menu<NotificationMenu> {
public:
    using Menu<NotificationMenu>::Open;

    // Queues the toast; it shows as soon as those before it are done.
    void Open(Notification notification);

    // Seconds a toast stays fully shown; 3 unless the scene says otherwise.
    float openTime() const { return holdTime; }
    void openTime(float value) { holdTime = value; }

    // The queue; its front is the toast on screen or about to be.
    const std::deque<Notification>& notifications() const { return queue; }

    struct Parts {
        engine::RectTransform* panelTransform = nullptr;
        engine::Button* actionButton = nullptr;
        engine::Text* messageText = nullptr;
    };
    // Set by the build function.
    void parts(const Parts& value);
    engine::Text* messageText() const { return text.get(); }
    engine::Button* actionButton() const { return button.get(); }

private:
    void Show();
    // After the closing fade: the shown toast leaves the queue and the next one starts.
    void Next();

    std::deque<Notification> queue;
    float holdTime = 3.0f;
    engine::Handle<engine::RectTransform> panel;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Text> text;
};

} // namespace Orvalis
