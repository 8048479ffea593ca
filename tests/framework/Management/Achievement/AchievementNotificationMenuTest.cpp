// SPDX-License-Identifier: MIT
#include "framework/Menu/AchievementNotificationMenu.h"

#include "engine/UI/CanvasGroup.h"
#include "framework/Menu/AchievementNotificationMenuTemplate.h"
#include "tests/framework/Management/Achievement/AchievementMenuFixture.h"

namespace Orvalis::test {
namespace {

using AchievementNotificationMenuTest = AchievementMenuFixture;

// One stretch of the pop-up fully shown: whose name it showed and for how many frames.
struct Showing {
    std::string name;
    int frames;
    bool operator==(const Showing&) const = default;
};

void PrintTo(const Showing& showing, std::ostream* out)
{
    *out << showing.name << " for " << showing.frames << " frames";
}

TEST_F(AchievementNotificationMenuTest, CompletionsPopUpOneAfterAnotherInCompletionOrder)
{
    StartShipped("popups", {{"achievement_bath_1", 4}});
    AchievementNotificationMenu* menu = BuildAchievementNotificationMenu(MenuCanvas());
    Step();
    AchievementManager& service = achievements();

    service.Set("achievement_food_1", 3); // progress alone announces nothing
    EXPECT_FALSE(menu->isOpen());
    service.Set("achievement_minigame_1", 1);
    service.Set("achievement_bath_1", 5);
    ASSERT_EQ(menu->achievements().size(), 2u);
    EXPECT_EQ(menu->iconImage()->sprite(), "Icons/Achievement/minigame");

    std::vector<Showing> shown;
    bool addedLate = false;
    for (int i = 0; i < 400 && (menu->isOpen() || !addedLate); ++i) {
        Step();
        if (menu->canvasGroup()->alpha() < 1.0f) {
            continue;
        }
        std::string name = menu->nameText()->text();
        if (shown.empty() || shown.back().name != name) {
            shown.push_back({name, 0});
        }
        ++shown.back().frames;
        if (!addedLate && name == "Splash") {
            service.Set("achievement_level_1", 9); // completed while another shows: waits its turn
            addedLate = true;
        }
    }

    // Each stays fully shown from the frame its fade-in ends through 3 seconds more (48 frames of 1/16 s).
    EXPECT_EQ(shown, (std::vector<Showing>{{"Let's Play", 49}, {"Splash", 49}, {"Growing Up", 49}}));
    EXPECT_FALSE(menu->isOpen());
    EXPECT_TRUE(menu->achievements().empty());
}

} // namespace
} // namespace Orvalis::test
