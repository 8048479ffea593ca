// SPDX-License-Identifier: MIT
// The house joined to the shipped tour, built from the shipped catalogue for a signed-in player on a real
// pibo-backend: the targets the tour names carry its markers, swipes change the room one at a time, and a
// swipe step that leads nowhere ends the tour and frees the player's swipes.
#include "game/Game/HouseTour.h"

#include "engine/App/Application.h"
#include "engine/Scene/GameObject.h"
#include "engine/Storage/KeyValueStore.h"
#include "engine/UI/Canvas.h"
#include "framework/Menu/MenuWidgets.h"
#include "game/Data/RoomData.h"
#include "game/Data/SlotData.h"
#include "game/Game/RoomSwipe.h"
#include "game/House/House.h"
#include "game/House/HouseTemplate.h"
#include "game/House/Room.h"
#include "game/House/Slot.h"
#include "game/House/Surface.h"
#include "game/Management/DataManager.h"
#include "game/Management/InputManager.h"
#include "game/Menu/GameMenu.h"
#include "game/Menu/StatusDisplayTemplates.h"
#include "game/Tutorial/TutorialAsset.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Tutorial/TutorialMenu.h"
#include "game/Tutorial/TutorialObject.h"
#include "game/Tutorial/TutorialTouchScreen.h"
#include "tests/game/Management/GameFixture.h"

#include <map>
#include <memory>
#include <optional>

namespace {

// Simulated seconds per frame. The tests pass it to StepFrame, so their waits are measured in game
// time and not in real time.
constexpr float frame = 1.0f / 30.0f;

// The target depends on nothing but the room shown and the swipe's direction, so this test needs
// no house, backend or fixture.
TEST(RoomSwipeTable, LeadsFromTheLivingRoomToEachRoomAndBack)
{
    struct Case {
        RoomType shown;
        engine::Vector2 swipe;
        // Empty where the swipe leads nowhere.
        std::optional<RoomType> to;
    };
    // From the living room the eight directions fall into neighbouring pairs: up and up-left lead
    // to the bedroom, up-right and right to the kitchen, left and down-left to the bathroom, down
    // and down-right nowhere. Each way back covers three directions: {0, -1}, {-1, 0} and {-1, -1}
    // all lead home from the bedroom.
    const Case cases[] = {
        {RoomType::Home, {0, 1}, RoomType::Bedroom},   {RoomType::Home, {-1, 1}, RoomType::Bedroom},
        {RoomType::Home, {1, 1}, RoomType::Kitchen},   {RoomType::Home, {1, 0}, RoomType::Kitchen},
        {RoomType::Home, {-1, 0}, RoomType::Bathroom}, {RoomType::Home, {-1, -1}, RoomType::Bathroom},
        {RoomType::Home, {0, -1}, std::nullopt},       {RoomType::Home, {1, -1}, std::nullopt},
        {RoomType::Bedroom, {0, -1}, RoomType::Home},  {RoomType::Bedroom, {-1, 0}, RoomType::Home},
        {RoomType::Bedroom, {-1, -1}, RoomType::Home}, {RoomType::Bedroom, {0, 1}, std::nullopt},
        {RoomType::Bedroom, {1, 0}, std::nullopt},     {RoomType::Kitchen, {-1, 0}, RoomType::Home},
        {RoomType::Kitchen, {0, -1}, RoomType::Home},  {RoomType::Kitchen, {-1, -1}, RoomType::Home},
        {RoomType::Kitchen, {1, 0}, std::nullopt},     {RoomType::Kitchen, {-1, 1}, std::nullopt},
        {RoomType::Bathroom, {0, 1}, RoomType::Home},  {RoomType::Bathroom, {1, 0}, RoomType::Home},
        {RoomType::Bathroom, {1, 1}, RoomType::Home},  {RoomType::Bathroom, {-1, 0}, std::nullopt},
        {RoomType::Bathroom, {1, -1}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoomSwipe::Target(c.shown, c.swipe), c.to)
            << engine::EnumName(c.shown) << " (" << c.swipe.x << ", " << c.swipe.y << ")";
    }
}

// Gives each test a started game with the shipped tour loaded, and a built house that shows the
// living room with no room change still running.
class HouseTourTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        StartAchievements();
        auto answer = Answer();
        // The reply may come later, so the callback stores it in a holder that the wait below
        // watches. The holder is captured by copy and not by reference to the local variable.
        DataManager::instance()->Initialize([answer](Orvalis::InitializationResponse a) { *answer = a; });
        ASSERT_TRUE(Orvalis::test::PumpUntil([answer] { return answer->has_value(); }));
        // Read only after the wait has confirmed a value, because an empty optional must not be
        // dereferenced.
        ASSERT_TRUE((*answer)->success) << (*answer)->error;
        ASSERT_TRUE(StartGame().success);
        engine::GameObject::Create("TutorialManager")
            ->AddComponent<TutorialManager>()
            ->tutorialAssets(TutorialAsset::LoadShipped());
        // Called after the assets are assigned, so that the manager has the shipped steps when it
        // sets itself up.
        TutorialManager::instance()->Setup();
        house = HouseTemplate::Build();
        bool built = false;
        // Setup reports its end through the callback, perhaps some frames later. The loop steps
        // until then, but at most 200 frames, which is about 6.7 seconds of game time.
        house->Setup([&built] { built = true; });
        for (int frames = 0; !built && frames < 200; ++frames) {
            engine::Application::StepFrame(frame);
        }
        ASSERT_TRUE(built);
        house->SetRoom(RoomType::Home);
        // Lets the change to the living room end. A swipe during a room change is refused, so the
        // tests would otherwise start with swipes that do nothing.
        Step(1.0f);
    }

    // Steps whole frames until the time is used up, so a duration that is no multiple of a frame
    // is rounded up: 0.05 seconds takes two frames.
    static void Step(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += frame) {
            engine::Application::StepFrame(frame);
        }
    }

    RoomType Shown() const { return house->currentRoom()->data()->type; }

    House* house = nullptr;
};

// Collects each marker found on a slot or a floor into one map and compares it whole, so a
// missing, extra or swapped marker fails.
TEST_F(HouseTourTest, MarksTheSlotsAndTheFloorTheTourNamesAndNothingElse)
{
    HouseTour::Join(*house);
    std::map<std::string, std::string> marked;
    int unmarkedSlots = 0;
    for (Room* room : house->rooms()) {
        for (Slot* slot : room->slots()) {
            if (auto* marker = slot->gameObject()->GetComponent<TutorialObject>()) {
                EXPECT_EQ(marker->type(), TutorialObject::Type::World);
                marked[slot->data()->name] = marker->tutorial();
            } else {
                // Slots without a marker are counted, so that marking every slot could not pass
                // unnoticed.
                ++unmarkedSlots;
            }
        }
        if (auto* marker = room->floor()->gameObject()->GetComponent<TutorialObject>()) {
            // Floors share the map with the slots, and the suffix tells them apart, as in
            // "room_home.floor". The expected map has no other floor, so a marker on another
            // room's floor fails.
            marked[room->data()->name + ".floor"] = marker->tutorial();
        }
    }
    const std::map<std::string, std::string> expected{
        {"slot_kitchen_fridge", "tutorial_19_kitchen_fridge"},
        {"slot_bathroom_bath", "tutorial_23_bathroom_bath"},
        {"slot_bathroom_mirror", "tutorial_26_bathroom_mirror"},
        {"slot_bedroom_closet", "tutorial_29_bedroom_closet"},
        {"slot_bedroom_chest", "tutorial_31_bedroom_chest"},
        {"slot_bedroom_bed", "tutorial_32_bedroom_bed"},
        {"slot_home_tv", "tutorial_34_home_tv"},
        {"slot_home_entry", "tutorial_37_slotEdition"},
        {"room_home.floor", "tutorial_38_surfaceEdition"},
    };
    EXPECT_EQ(marked, expected);
    EXPECT_GT(unmarkedSlots, 0) << "the sofa, the oven and the rest are no targets";
}

TEST_F(HouseTourTest, ASwipeChangesTheRoomOnceTheLastChangeHasEnded)
{
    auto swipe = std::make_shared<RoomSwipe>(*house);
    // Apply returns whether the swipe started a room change. From the living room, down and
    // down-right have no target, so both are refused and the room stays.
    EXPECT_FALSE(swipe->Apply({0, -1})) << "no city map in this scene";
    EXPECT_FALSE(swipe->Apply({1, -1}));
    EXPECT_EQ(Shown(), RoomType::Home);

    EXPECT_TRUE(swipe->Apply({1, 0}));
    // No frame is stepped between the two swipes, so the first change is certainly still running.
    // Left would lead to the bathroom if it were taken.
    EXPECT_FALSE(swipe->Apply({-1, 0})) << "a swipe during the room change must wait for it";
    Step(3.0f);
    EXPECT_EQ(Shown(), RoomType::Kitchen);
    // Must be false again before the next swipes, or the refusal below would prove nothing about
    // the kitchen's right side.
    EXPECT_FALSE(swipe->busy());

    EXPECT_FALSE(swipe->Apply({1, 0})) << "nothing lies right of the kitchen";
    EXPECT_TRUE(swipe->Apply({-1, 0}));
    Step(3.0f);
    EXPECT_EQ(Shown(), RoomType::Home);
}

TEST_F(HouseTourTest, ASwipeStepOutToTheMissingCityEndsTheTourAndFreesTheSwipes)
{
    (void)engine::KeyValueStore::Default().DeleteKey(TutorialManager::key);
    // The menu is built before a step is loaded, so that the step has somewhere to show its text.
    TutorialMenu* menu = BuildTutorialMenu(Orvalis::MenuWidgets::CreateCanvas("MenuCanvas")->transform());
    HouseTour::Join(*house);
    TutorialManager* tour = TutorialManager::instance();
    // Starts directly at the step that asks for the swipe to the city, without playing the steps
    // before it.
    tour->LoadTutorial("tutorial_02_home_map");
    Step(1.0f);
    ASSERT_NE(menu->currentTutorial(), nullptr);

    // Raised as an input event, so it passes through the tour's filter, unlike a direct call of
    // Apply. To the right lies the kitchen, which a free swipe would reach.
    InputManager::OnDeltaDrag.Raise({1.0f, 0.0f});
    Step(3.0f);
    EXPECT_EQ(Shown(), RoomType::Home) << "the tour holds back a swipe that is not its step's";
    EXPECT_TRUE(tour->isTutorial());

    // Down is the swipe this step waits for, but it has no target room. The checks that follow run
    // before another frame, so the tour must end within this call.
    InputManager::OnDeltaDrag.Raise({0.0f, -1.0f});
    EXPECT_FALSE(tour->isTutorial());
    EXPECT_TRUE(tour->HasTutorial()) << "the end is remembered, so the next launch does not offer it again";
    EXPECT_TRUE(tour->allowTap());
    EXPECT_EQ(menu->currentTutorial(), nullptr) << "the step's text must not stay on screen";
    EXPECT_EQ(menu->touchScreen()->currentDrag(), TutorialDrag::None);
    // Gives a delayed next step time to appear, so that the check below would catch it.
    Step(2.0f);
    EXPECT_EQ(tour->currentTutorial(), nullptr) << "the next step, in the city, is not started";
    EXPECT_EQ(Shown(), RoomType::Home);

    // The same drag that was held back during the tour. Now it must reach the kitchen, which shows
    // that the earlier refusal came from the tour.
    InputManager::OnDeltaDrag.Raise({1.0f, 0.0f});
    Step(3.0f);
    EXPECT_EQ(Shown(), RoomType::Kitchen) << "a free swipe changes the room again";
}

TEST_F(HouseTourTest, ADragOnACareMenuChangesNoRoom)
{
    (void)engine::KeyValueStore::Default().SetInt(TutorialManager::key, 1);
    // The stored key marks the tour as already done, so the tour cannot be what holds the first
    // drag back.
    HouseTour::Join(*house);
    GameMenu* status =
        StatusDisplayTemplates::BuildGameMenu(Orvalis::MenuWidgets::CreateCanvas("MenuCanvas")->transform());
    // A care menu has hidden the status display: the soap or the food is being dragged over the pet.
    InputManager::OnDeltaDrag.Raise({1.0f, 0.0f});
    Step(3.0f);
    EXPECT_EQ(Shown(), RoomType::Home);

    // Opening the status display is the one change between the two equal drags, so it must be what
    // lets the second one through.
    status->Open();
    Step(1.0f);
    InputManager::OnDeltaDrag.Raise({1.0f, 0.0f});
    Step(3.0f);
    EXPECT_EQ(Shown(), RoomType::Kitchen) << "with the house in view, a swipe changes the room";
}

} // namespace
