// SPDX-License-Identifier: MIT
#include "framework/Menu/NotificationMenu.h"

#include "engine/Routine/Routines.h"
#include "engine/Routine/Waits.h"
#include "engine/UI/LayoutRebuilder.h"
#include "framework/Management/Localization/LocalizationManager.h"

namespace Orvalis {

// Runs toasts as a loop over a queue: Show puts the head on screen, HoldThenClose waits and
// closes, and the close callback removes the head and calls Show again until the queue is empty.
// The head stays queued while it shows. Open starts the loop only when the menu is closed.
void NotificationMenu::parts(const Parts& value)
{
    panel = value.panelTransform;
    action = value.actionButton;
    text = value.messageText;
}

void NotificationMenu::Open(Notification notification)
{
    queue.push_back(std::move(notification));
    // While a message is showing, its cycle picks this one up when it has faded out.
    if (!isOpen()) {
        Show();
    }
}

void NotificationMenu::Show()
{
    if (queue.empty()) {
        return;
    }
    if (engine::Button* button = action.get()) {
        button->onClick().RemoveAllCodeListeners();
        // An empty action adds no listener, and the old one is already gone, so a press cannot run
        // the previous toast's action.
        if (std::function<void()> pressed = queue.front().action) {
            button->onClick().AddListener(std::move(pressed));
        }
    }
    if (engine::Text* shown = text.get()) {
        shown->text(LocalizationManager::instance()->Translate("Notification", queue.front().message));
    }
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panel.get());
    const engine::Handle<NotificationMenu> self(this);
    Menu::Open([self] {
        if (NotificationMenu* menu = self.get()) {
            engine::Routines::Start(*menu, menu->HoldThenClose());
        }
    });
}

engine::Routine NotificationMenu::HoldThenClose()
{
    const engine::Handle<NotificationMenu> self(this);
    co_await engine::Seconds{shownSeconds};
    NotificationMenu* menu = self.get();
    if (menu == nullptr) {
        co_return;
    }
    menu->Close([self] {
        NotificationMenu* closed = self.get();
        if (closed == nullptr) {
            return;
        }
        // With the default 3 seconds and two fades of 0.25 seconds, the next toast starts about
        // 3.5 seconds after this one did.
        closed->queue.pop_front();
        closed->Show();
    });
}

} // namespace Orvalis
