// SPDX-License-Identifier: MIT
#include "framework/Menu/AchievementMenu.h"

#include "engine/App/FramePhase.h"
#include "engine/App/Window.h"
#include "engine/Platform/Screen.h"
#include "engine/Render/GLContextGeneration.h"
#include "engine/Render/GLRenderer.h"
#include "engine/UI/CanvasGroup.h"
#include "framework/Menu/AchievementMenuElement.h"
#include "framework/Menu/AchievementMenuTemplate.h"
#include "framework/Menu/MenuWidgets.h"
#include "tests/framework/Management/Achievement/AchievementMenuFixture.h"

#include <cstdlib>
#include <filesystem>

namespace Orvalis::test {
namespace {

using AchievementMenuTest = AchievementMenuFixture;

// What a player can see of one row, gathered into a value so that a whole row is compared in one
// check. The fill is compared exactly, which works because 3/5 computed in float is the same
// number as 0.6f.
struct Shown {
    std::string name;
    std::string description;
    bool completed;
    bool progress;
    float fill;
    std::string progressText;
    bool operator==(const Shown&) const = default;
};

// Fills the struct by position, so the order here must follow the order of its fields. The row
// must not be null.
Shown Read(const AchievementMenuElement* row)
{
    return {row->nameText()->text(),
            row->descriptionText()->text(),
            row->completedIndicator()->activeSelf(),
            row->progressIndicator()->activeSelf(),
            row->progressBar()->fillAmount(),
            row->progressText()->text()};
}

// The row showing `name` ("Splash"), or null.
const AchievementMenuElement* RowNamed(const std::vector<AchievementMenuElement*>& rows,
                                       const std::string& name)
{
    // Compares the text on screen, not the achievement's key, so callers pass the translated name;
    // the first match wins.
    for (const AchievementMenuElement* row : rows) {
        if (row->nameText()->text() == name) {
            return row;
        }
    }
    return nullptr;
}

// Opens the list twice: once to check order and contents against the backend's values, and once
// after a completion made while the menu was closed.
TEST_F(AchievementMenuTest, ListsEveryAchievementIncompleteFirstWithItsProgress)
{
    // Three of these are complete: level at 2 of 2, minigame at 1 of 1 and food_2 at 99 of 50.
    // Bath stays open at 3 of 5.
    StartShipped("list", {{"achievement_bath_1", 3},
                          {"achievement_level_1", 2},
                          {"achievement_minigame_1", 1},
                          {"achievement_food_2", 99}});
    AchievementMenu* menu = BuildAchievementMenu(MenuCanvas());
    bool opened = false;
    menu->Open([&] { opened = true; });
    // Four frames of 1/16 s cover the 0.25 s fade, after which the menu reports itself open.
    Step(4);
    ASSERT_TRUE(opened);

    std::vector<AchievementMenuElement*> rows = menu->elements();
    ASSERT_EQ(rows.size(), achievements().achievements().Get().size());
    // The three completed achievements must fill exactly the last three places, with nothing
    // completed before them.
    std::size_t firstCompleted = rows.size() - 3;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->completedIndicator()->activeSelf(), i >= firstCompleted) << i;
    }
    struct Case {
        std::string achievement;
        Shown shown;
    };
    // The bar's fill is value over maximum, 3/5 giving 0.6, and the text uses the same two
    // numbers. An achievement with a maximum of 1 keeps its fill and text but hides the progress
    // display.
    const Case cases[] = {
        {"achievement_bath_1", {"Splash", "Give your pet 5 baths.", false, true, 0.6f, "3/5"}},
        {"achievement_food_1", {"First Bites", "Feed your pet 10 times.", false, true, 0.0f, "0/10"}},
        {"achievement_level_1", {"Growing Up", "Reach level 2.", true, true, 1.0f, "2/2"}},
        // A single step shows no bar, only the mark once done.
        {"achievement_minigame_1", {"Let's Play", "Play a minigame.", true, false, 1.0f, "1/1"}},
        {"achievement_furniture_1",
         {"Moving In", "Buy your first piece of furniture.", false, false, 0.0f, "0/1"}},
        // More than the maximum on the backend is shown, and counted, as done.
        {"achievement_food_2", {"Good Appetite", "Feed your pet 50 times.", true, true, 1.0f, "50/50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.achievement);
        const AchievementMenuElement* row = RowNamed(rows, Text(c.achievement + "_name"));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Read(row), c.shown);
        EXPECT_EQ(row->iconImage()->sprite(), Record(c.achievement).icon);
    }

    // Rebuilt at each opening: what completed meanwhile joins the completed group.
    menu->closeButton()->onClick().Invoke();
    Step(4);
    EXPECT_FALSE(menu->isOpen());
    // Set while the menu is closed, so only the rebuild at the next opening can show it.
    achievements().Set("achievement_bath_1", 5);
    menu->Open();
    Step(4);
    // Fetched again because the second opening builds new rows; the pointers from the first list
    // must not be used after it.
    rows = menu->elements();
    ASSERT_EQ(rows.size(), achievements().achievements().Get().size());
    // Four are complete now, and bath leads them because its name sorts first in path order.
    EXPECT_EQ(rows[rows.size() - 4]->nameText()->text(), "Splash");
    EXPECT_TRUE(rows[rows.size() - 4]->completedIndicator()->activeSelf());
}

// Draws the menu into a real window, keeps a screenshot and samples two pixels of one bar.
TEST_F(AchievementMenuTest, ListIsDrawnReadably)
{
    StartShipped("drawn",
                 {{"achievement_bath_1", 3}, {"achievement_sleep_1", 4}, {"achievement_food_1", 10}});
    engine::Result<std::unique_ptr<engine::Window>> opened = engine::Window::Open({"achievements", 540, 960});
    ASSERT_TRUE(opened) << opened.error();
    std::unique_ptr<engine::Window> window = std::move(opened).value();
    // Matches the window's size, so that layout positions can be used directly as pixel positions
    // below.
    engine::Screen::SetSize(540, 960);
    // Made after the window, because the renderer needs the window's GL context.
    auto renderer = std::make_unique<engine::GLRenderer>();
    AchievementMenu* menu = BuildAchievementMenu(MenuCanvas());
    menu->Open();
    // One frame more than the fade takes, so the menu is fully opaque when its colours are
    // sampled.
    Step(5);

    window->BeginFrame();
    engine::Canvas::ForceUpdateCanvases();
    renderer->Render();
    // The variable may be unset, and a path must not be built from a null pointer, hence the
    // current directory as fallback.
    const char* data = std::getenv("XDG_DATA_HOME");
    std::filesystem::path shot =
        std::filesystem::path(data != nullptr ? data : ".") / "screenshots" / "AchievementMenu.png";
    std::filesystem::create_directories(shot.parent_path());
    EXPECT_TRUE(renderer->Screenshot(shot));

    // The bath row's bar is filled to 3/5: orange near its left end, the empty track near its right.
    const AchievementMenuElement* bath = RowNamed(menu->elements(), "Splash");
    ASSERT_NE(bath, nullptr);
    engine::Rect bar = bath->progressBar()->rectTransform()->worldRect();
    engine::Result<engine::Bitmap> pixels = renderer->ReadPixels();
    ASSERT_TRUE(pixels);
    // Samples the bar at half its height. With the fill ending at 0.6 of the width, 0.1 lies well
    // inside the filled part and 0.9 well outside it.
    auto at = [&](float fraction) {
        return pixels->Get(static_cast<int>(bar.x + bar.width * fraction),
                           static_cast<int>(bar.y + bar.height / 2));
    };
    engine::Color32 filled = at(0.1f);
    engine::Color32 empty = at(0.9f);
    // Wide bounds instead of exact colours leave room for blending and small differences between
    // drivers.
    EXPECT_GT(filled.r, 200);
    EXPECT_LT(filled.b, 100);
    EXPECT_GT(empty.b, 150);

    // Cached textures and text outlive this context: they must know it is gone.
    renderer.reset();
    // Closed after the renderer, whose GL objects can only be released while the context still
    // exists.
    window.reset();
    engine::GLContextGeneration::Advance();
}

} // namespace
} // namespace Orvalis::test
