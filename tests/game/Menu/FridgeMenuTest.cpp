// SPDX-License-Identifier: MIT
// The fridge with the shipped foods, a real game record on a real pibo-backend and touches injected
// through the input queue.
#include "game/Menu/FridgeMenu.h"

#include "engine/Input/Input.h"
#include "engine/Platform/Screen.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "framework/Menu/MenuWidgets.h"
#include "game/Management/DataManager.h"
#include "game/Menu/FridgeMenuTemplate.h"
#include "game/Menu/GameMenu.h"
#include "game/Menu/StatusDisplayTemplates.h"
#include "tests/game/Management/GameFixture.h"

namespace {

constexpr float frame = 1.0f / 20.0f;

class FridgeMenuTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Set before the canvas is created, since the touch positions are worked out from the
        // widgets' places on this screen.
        engine::Screen::SetSize(540, 960);
        engine::EventSystem::Install();
        StartAchievements();
        auto answer = Answer();
        DataManager::instance()->Initialize([answer](Orvalis::InitializationResponse a) { *answer = a; });
        ASSERT_TRUE(Orvalis::test::PumpUntil([answer] { return answer->has_value(); }));
        ASSERT_TRUE((*answer)->success) << (*answer)->error;
        ASSERT_TRUE(StartGame().success);
        for (ConsumableData& consumable : DataManager::instance()->consumables->Get()) {
            consumable.Add(-consumable.Amount()); // the new player's starting stock is not this test's
        }
        canvas = Orvalis::MenuWidgets::CreateCanvas("MenuCanvas")->transform();
        status = StatusDisplayTemplates::BuildGameMenu(canvas);
        fridge = BuildFridgeMenu(canvas);
        Step(frame, frame);
    }

    void TearDown() override
    {
        // The event system and the injected touches are shared by the whole program, so they are
        // cleared here before the next test starts.
        engine::EventSystem::Reset();
        engine::Input::Reset();
        GameFixture::TearDown();
    }

    // The name must be in the catalogue, as the result is dereferenced unchecked. Stock can be
    // changed through the const reference, and Amount() has to be asked again after a change.
    static const ConsumableData& Food(const std::string& name)
    {
        return *DataManager::instance()->consumables->Get(name);
    }

    // Opens the fridge from whatever state the status display is in, and waits for both fades.
    void OpenFridge()
    {
        fridge->Open([this] { ++closedCallbacks; });
        Step(0.8f, frame);
        // Open is not enough: the checks that follow touch the fridge, so its canvas group has to
        // accept input by now.
        ASSERT_TRUE(fridge->canvasGroup()->interactable());
    }

    // Finds a widget by the name of its object and gives null when there is none, so the names
    // used in the tests must match those in the template.
    engine::Image* FindImage(const std::string& name) const
    {
        for (engine::Image* image : fridge->gameObject()->GetComponentsInChildren<engine::Image>(true)) {
            if (image->gameObject()->name() == name) {
                return image;
            }
        }
        return nullptr;
    }
    // The question mark stands for a label that was not found. It equals no number, so the
    // comparison fails with a readable value.
    std::string Amount() const
    {
        for (engine::Text* text : fridge->gameObject()->GetComponentsInChildren<engine::Text>(true)) {
            if (text->gameObject()->name() == "FoodAmount") {
                return text->text();
            }
        }
        return "?";
    }
    engine::Button* FindButton(const std::string& name) const
    {
        for (engine::Button* button : fridge->gameObject()->GetComponentsInChildren<engine::Button>(true)) {
            if (button->gameObject()->name() == name) {
                return button;
            }
        }
        return nullptr;
    }

    static engine::Vector2 Centre(engine::Graphic* graphic)
    {
        // Brings the layout up to date first. Without it the rectangle could be the one from
        // before the last change, and the touch would land beside the widget.
        engine::Canvas::ForceUpdateCanvases();
        const engine::Rect place = graphic->rectTransform()->worldRect();
        return {place.x + place.width / 2.0f, place.y + place.height / 2.0f};
    }

    // A finger that takes the food icon to the pet's zone (or elsewhere) and lifts there.
    void DragFoodTo(engine::Vector2 to)
    {
        // Measured once, before the finger goes down, because the icon moves along with it
        // afterwards.
        const engine::Vector2 from = Centre(FindImage("FoodIcon"));
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
        Step(frame, frame);
        // Five equal moves, one a frame: from x 100 to x 600 the finger passes 200, 300, 400, 500
        // and 600. The cast matters, as dividing whole numbers would give 0 for the first four.
        for (int i = 1; i <= 5; ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved,
                                       from + (to - from) * (static_cast<float>(i) / 5.0f));
            Step(frame, frame);
        }
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, to);
        // A few more frames after the finger lifts, so that the drop is handled and the icon is
        // back before anything is checked.
        Step(3 * frame, frame);
    }

    // Down and up at the same point, one frame apart, so it counts as a click and not as a drag.
    // The button needs an Image on its own object, as the position is taken from it.
    void Tap(engine::Button* button)
    {
        const engine::Vector2 at = Centre(button->gameObject()->GetComponent<engine::Image>());
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Step(frame, frame);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Step(frame, frame);
    }

    engine::Vector2 PetZone() const { return Centre(FindImage("SnoffleZone")); }

    engine::Transform* canvas = nullptr;
    GameMenu* status = nullptr;
    FridgeMenu* fridge = nullptr;
    int closedCallbacks = 0;
};

TEST_F(FridgeMenuTest, OpensAndClosesWhateverStateTheStatusDisplayIsIn)
{
    for (bool statusOpen : {true, false}) {
        SCOPED_TRACE(statusOpen ? "status display open" : "status display closed");
        // Reset in each round, so that the check for exactly one call holds for both.
        closedCallbacks = 0;
        if (statusOpen) {
            status->Open();
        }
        Step(0.4f, frame);

        OpenFridge();
        EXPECT_TRUE(fridge->isOpen());
        EXPECT_FALSE(status->isOpen());

        if (!statusOpen) {
            status
                ->Open(); // something showed it meanwhile (it now lies above): closing must still go through
            Step(0.4f, frame);
        }
        FindButton("CloseButton")->onClick().Invoke();
        Step(0.8f, frame);
        EXPECT_FALSE(fridge->isOpen());
        // Expected in both rounds: closing the fridge leaves the status display open even when it
        // was closed before the fridge opened.
        EXPECT_TRUE(status->isOpen());
        EXPECT_EQ(closedCallbacks, 1);
        status->Close();
        Step(0.4f, frame);
    }
}

TEST_F(FridgeMenuTest, FoodDroppedOnThePetIsEatenOnlyWhenNotFullAndIsSaved)
{
    // One feeding attempt: the food level before it, then the level, the stock and the achievement
    // count that must follow.
    struct Case {
        std::string label;
        int foodBefore;
        int foodAfter;
        int stockAfter;
        int achievementAfter;
    };
    // Full at 100 of 100, the apple is refused and the stock stays at 3. At 40 it adds 10, giving
    // 50, and one of the 3 is used up. The refusal has to come first, since both rounds start by
    // expecting 3 in stock.
    const Case cases[] = {
        {"full", 100, 100, 3, 0},
        {"hungry", 40, 50, 2, 1},
    };
    game().gameData().character.food.max = 100;
    // The only food in stock, so it is the one on show when the fridge opens.
    Food("consumable_food_apple").Add(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        game().food(c.foodBefore);
        OpenFridge();
        ASSERT_EQ(Amount(), "3");
        // Noted before the drag, so that the place the icon ends up in can be compared with where
        // it belongs.
        engine::Transform* rest = FindImage("BaseZone")->transform();

        DragFoodTo(PetZone());

        EXPECT_EQ(game().food(), c.foodAfter);
        EXPECT_EQ(Food("consumable_food_apple").Amount(), c.stockAfter);
        EXPECT_EQ(Amount(), std::to_string(c.stockAfter));
        EXPECT_EQ(AchievementValue("achievement_food_1"), c.achievementAfter);
        EXPECT_EQ(FindImage("FoodIcon")->transform()->parent(), rest) << "the icon is back at its rest place";
        // A real touch this time and not a direct call, so it also shows that the fridge still
        // takes input after the drop.
        Tap(FindButton("CloseButton"));
        Step(GameManager::saveCooldown + 0.5f); // the closing save may wait out the last write's cooldown
        std::optional<GameData> stored = Stored();
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->character.food.value, c.foodAfter);
        status->Close();
        Step(0.4f, frame);
    }
}

TEST_F(FridgeMenuTest, ArrowsWrapAndTheLastUnitMovesTheSelectionOn)
{
    game().gameData().character.food.max = 100;
    // Starting from 0 with a maximum of 100, the pet has room for each of the three units fed
    // below.
    game().food(0);
    Food("consumable_food_bread").Add(2);
    Food("consumable_food_soup").Add(1);
    // The icon's sprite is how this test tells which food is selected, so the two foods must have
    // different ones.
    const std::string bread = Food("consumable_food_bread").icon;
    const std::string soup = Food("consumable_food_soup").icon;
    OpenFridge();
    ASSERT_EQ(FindImage("FoodIcon")->sprite(), bread);

    Tap(FindButton("LeftButton"));
    EXPECT_EQ(FindImage("FoodIcon")->sprite(), soup) << "left from the first wraps to the last";
    Tap(FindButton("RightButton"));
    EXPECT_EQ(FindImage("FoodIcon")->sprite(), bread) << "right from the last wraps to the first";
    // Back to the soup, the last of the two entries, so that using it up leaves the selection past
    // the end of the list.
    Tap(FindButton("LeftButton"));

    // The soup's only unit: the list shrinks and the selection wraps to the bread.
    DragFoodTo(PetZone());
    EXPECT_EQ(FindImage("FoodIcon")->sprite(), bread);
    EXPECT_EQ(Amount(), "2");

    // Two drags use up the two breads, which leaves nothing in stock for the last attempt.
    DragFoodTo(PetZone());
    DragFoodTo(PetZone());
    EXPECT_EQ(Amount(), "0");
    EXPECT_EQ(Food("consumable_food_bread").Amount(), 0);
    // Read from the game and not worked out, so the check does not depend on how much bread and
    // soup give.
    const int food = game().food();
    DragFoodTo(PetZone());
    EXPECT_EQ(game().food(), food) << "with nothing owned the icon cannot be dragged";
    EXPECT_EQ(FindImage("FoodIcon")->transform()->parent(), FindImage("BaseZone")->transform());
}

} // namespace
