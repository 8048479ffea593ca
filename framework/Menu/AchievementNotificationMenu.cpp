// SPDX-License-Identifier: MIT
#include "framework/Menu/AchievementNotificationMenu.h"

#include "engine/Routine/Routines.h"
#include "engine/Routine/Waits.h"
#include "framework/Management/Achievement/AchievementManager.h"
#include "framework/Management/Localization/LocalizationManager.h"

namespace Orvalis {
namespace {

// Queues completed achievements and shows them one at a time. A completion joins the queue and
// starts a showing only if the menu is closed; otherwise the close callback picks it up. Each
// showing fades in, waits in this coroutine, fades out, then drops the head and shows the next.
// The coroutine takes a handle by value, so a menu destroyed during the wait is simply not closed.
engine::Routine CloseAfter(engine::Handle<AchievementNotificationMenu> menu, float seconds,
                           MenuBase::Callback closed)
{
    co_await engine::Seconds{seconds};
    if (AchievementNotificationMenu* shown = menu.get()) {
        shown->Close(std::move(closed));
    }
}

} // namespace

void AchievementNotificationMenu::parts(const Parts& value)
{
    icon = value.iconImage;
    name = value.nameText;
}

void AchievementNotificationMenu::OnEnable()
{
    completed = AchievementManager::onCompleted.Add(
        [this](const AchievementData& achievement) { OnAchievementCompleted(achievement); });
}

void AchievementNotificationMenu::OnDisable()
{
    completed.Reset();
}

void AchievementNotificationMenu::OnAchievementCompleted(const AchievementData& achievement)
{
    queue.push_back(achievement);
    // The menu still counts as open during its closing fade, so an achievement that arrives then
    // also waits for the close callback.
    if (!isOpen()) {
        Show();
    }
}

void AchievementNotificationMenu::Show()
{
    // The queue must not be empty here; both callers make sure of that.
    const AchievementData& head = queue.front();
    if (engine::Image* image = icon.get()) {
        image->sprite(head.icon);
    }
    if (engine::Text* text = name.get()) {
        text->text(LocalizationManager::instance()->Translate("Achievement", head.name + "_name"));
    }
    const engine::Handle<AchievementNotificationMenu> self(this);
    Open([self] {
        AchievementNotificationMenu* menu = self.get();
        if (menu == nullptr) {
            return;
        }
        (void)engine::Routines::Start(*menu, CloseAfter(self, menu->shownFor, [self] {
            AchievementNotificationMenu* closed = self.get();
            if (closed == nullptr) {
                return;
            }
            // The head leaves only after the fade-out. With two queued, the first pop leaves one
            // and shows it, and the second pop leaves none and ends the chain.
            closed->queue.pop_front();
            if (!closed->queue.empty()) {
                closed->Show();
            }
        }));
    });
}

} // namespace Orvalis
