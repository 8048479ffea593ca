// SPDX-License-Identifier: MIT
#include "framework/Menu/NotificationMenu.h"

#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Text.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Menu/NotificationMenuTemplate.h"
#include "tests/support/MenuScene.h"

#include <string>
#include <utility>
#include <vector>

namespace Orvalis {
namespace {

// Checks the queue of short notifications: each is faded in, held for the open time and faded out,
// in the order they were queued. SetUp loads the texts before it builds the menu. Most tests queue
// notifications and then let Watch step the scene until the menu is closed and the queue empty,
// comparing the texts it saw and how many frames each stayed fully visible.
class NotificationMenuTest : public testing::MenuScene {
protected:
    void SetUp() override
    {
        MenuScene::SetUp();
        LoadTexts();
        menu = BuildNotificationMenu(MenuCanvas());
    }

    static std::string Text(const char* key)
    {
        return LocalizationManager::instance()->Translate("Notification", key);
    }

    // Steps until the queue is empty and the menu closed (or the limit), and returns each stretch of
    // frames during which a toast was fully shown: its text and how many frames it stayed.
    std::vector<std::pair<std::string, int>> Watch(int limit = 400,
                                                   std::function<void(int)> eachFrame = nullptr)
    {
        std::vector<std::pair<std::string, int>> shown;
        bool wasFull = false;
        // Both conditions are needed to go on, since the menu may be closed for a moment while
        // others still wait. The limit of 400 frames, 25 s, ends the loop if the queue never
        // drains.
        for (int index = 0; index < limit && (menu->isOpen() || !menu->notifications().empty()); ++index) {
            Step();
            if (eachFrame) {
                eachFrame(index);
            }
            bool full = menu->canvasGroup()->alpha() == 1.0f;
            // A new stretch starts when the alpha returns to full, or when the text changes while
            // it stays full. Reading the last entry is valid because wasFull is true only after
            // one has been added.
            if (full && (!wasFull || shown.back().first != menu->messageText()->text())) {
                shown.emplace_back(menu->messageText()->text(), 0);
            }
            if (full) {
                ++shown.back().second;
            }
            wasFull = full;
        }
        return shown;
    }

    NotificationMenu* menu = nullptr;
};

// 3 seconds of 1/16 s frames.
constexpr int fullTime = 48;

TEST_F(NotificationMenuTest, ThreeQueuedInOneFrameShowInOrderEachForTheFullTime)
{
    menu->Open(Notification("error_field_empty"));
    menu->Open(Notification("error_field_email"));
    menu->Open(Notification("error_field_password"));
    EXPECT_EQ(menu->messageText()->text(), Text("error_field_empty")) << "the first shows at once";
    // The notification on show still counts as queued.
    EXPECT_EQ(menu->notifications().size(), 3u);

    std::vector<std::pair<std::string, int>> shown = Watch();
    ASSERT_EQ(shown.size(), 3u);
    const char* keys[] = {"error_field_empty", "error_field_email", "error_field_password"};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].first, Text(keys[i]));
        EXPECT_GE(shown[i].second, fullTime) << keys[i];
        // The frames on which the fades begin and end may also be seen at full alpha, so 48 to 50
        // frames are accepted.
        EXPECT_LE(shown[i].second, fullTime + 2) << keys[i];
    }
    EXPECT_FALSE(menu->isOpen());
    EXPECT_TRUE(menu->notifications().empty());
}

TEST_F(NotificationMenuTest, OneQueuedDuringTheClosingFadeFollowsOnceRightAfterIt)
{
    menu->Open(Notification("error_field_empty"));
    bool queued = false;
    bool wasShown = false;
    int queuedAt = -1;
    int nextShownAt = -1;
    std::vector<std::pair<std::string, int>> shown = Watch(400, [&](int index) {
        // The alpha is below 1 in both fades, so having once been interactable is what tells the
        // closing from the opening.
        wasShown = wasShown || menu->canvasGroup()->interactable();
        bool closing = wasShown && menu->isOpen() && !menu->canvasGroup()->interactable() &&
                       menu->canvasGroup()->alpha() < 1.0f &&
                       menu->messageText()->text() == Text("error_field_empty");
        // The closing lasts several frames, but the second notification must be queued just once.
        if (closing && !queued) {
            menu->Open(Notification("error_field_legal"));
            queued = true;
            queuedAt = index;
        }
        if (nextShownAt < 0 && menu->messageText()->text() == Text("error_field_legal")) {
            nextShownAt = index;
        }
    });
    ASSERT_TRUE(queued);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first, Text("error_field_empty"));
    EXPECT_EQ(shown[1].first, Text("error_field_legal"));
    EXPECT_GE(shown[1].second, fullTime);
    // Four frames are the whole length of a closing fade, so nothing may be added to the wait.
    EXPECT_LE(nextShownAt - queuedAt, 4) << "shown when the fade it waited on ended";
}

TEST_F(NotificationMenuTest, ZeroOpenTimeFadesEachInAndStraightOut)
{
    menu->openTime(0.0f);
    menu->Open(Notification("error_field_empty"));
    menu->Open(Notification("error_field_email"));
    int frames = 0;
    std::vector<std::pair<std::string, int>> shown = Watch(400, [&](int) { ++frames; });
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first, Text("error_field_empty"));
    EXPECT_EQ(shown[1].first, Text("error_field_email"));
    for (const auto& [text, held] : shown) {
        EXPECT_LE(held, 2) << text;
    }
    // Each notification needs four frames in and four out, so two take 16, and two more are
    // allowed as slack.
    EXPECT_LE(frames, 2 * 8 + 2) << "two fades of 0.25 s each, nothing more";
}

TEST_F(NotificationMenuTest, PressingRunsTheActionWithoutClosing)
{
    int pressed = 0;
    menu->Open(Notification("error_field_empty", [&] { ++pressed; }));
    // Four frames finish the fade in, and two more land well inside the 48 frames of full display.
    Step(6);
    menu->actionButton()->onClick().Invoke();
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(menu->isOpen());
    EXPECT_EQ(menu->canvasGroup()->alpha(), 1.0f);

    // Lets the first notification run out, so that the next one is shown alone.
    Watch();
    menu->Open(Notification("error_field_email")); // no action: pressing does nothing
    menu->actionButton()->onClick().Invoke();
    // The count stays at 1, so the action of the earlier notification has not been carried over to
    // the button.
    EXPECT_EQ(pressed, 1);
}

} // namespace
} // namespace Orvalis
