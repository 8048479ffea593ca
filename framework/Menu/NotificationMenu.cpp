// SPDX-License-Identifier: MIT
#include "framework/Menu/NotificationMenu.h"

#include "engine/Routine/Routines.h"
#include "engine/Routine/Waits.h"
#include "engine/UI/Button.h"
#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Management/Localization/LocalizationManager.h"

namespace Orvalis {
namespace {

engine::Routine HoldThenClose(engine::Handle<NotificationMenu> menu, float seconds, std::function<void()> closed)
{
    co_await engine::Seconds{seconds};
    if (NotificationMenu* shown = menu.get()) {
        shown->Close(std::move(closed));
    }
}

} // namespace

void NotificationMenu::parts(const Parts& value)
{
    panel = value.panelTransform;
    button = value.actionButton;
    text = value.messageText;
}

void NotificationMenu::Open(Notification notification)
{
    queue.push_back(std::move(notification));
    // While a toast shows, its cycle picks this one up after its closing fade.
    if (!isOpen()) {
        Show();
    }
}

void NotificationMenu::Show()
{
    const Notification& head = queue.front();
    if (engine::Button* pressed = button.get()) {
        pressed->onClick().RemoveAllCodeListeners();
        // Pressing runs the toast's action; it does not close the toast.
        pressed->onClick().AddListener([action = head.action] {
            if (action) {
                action();
            }
        });
    }
    if (engine::Text* shown = text.get()) {
        shown->text(LocalizationManager::instance()->Translate("Notification", head.message));
    }
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panel.get());

    const engine::Handle<NotificationMenu> self(this);
    Menu::Open([self] {
        NotificationMenu* menu = self.get();
        if (menu == nullptr) {
            return;
        }
        auto closed = [self] {
            if (NotificationMenu* after = self.get()) {
                after->Next();
            }
        };
        if (menu->holdTime <= 0.0f) {
            menu->Close(closed);
        } else {
            engine::Routines::Start(*menu, HoldThenClose(self, menu->holdTime, closed));
        }
    });
}

void NotificationMenu::Next()
{
    if (!queue.empty()) {
        queue.pop_front();
    }
    if (!queue.empty()) {
        Show();
    }
}

} // namespace Orvalis
