// SPDX-License-Identifier: MIT
// The house scene controller over the shipped house, city map and menus, for a signed-in player on a
// real pibo-backend, on the manual clock: the set-up chain, the swipe routine, taps and long presses
// through the real input service, and a minigame round in its own scene.
#include "game/Game/GameSceneController.h"

#include "base/LogCapture.h"
#include "engine/App/Application.h"
#include "engine/Data/AssetCatalogue.h"
#include "engine/Input/Input.h"
#include "engine/Platform/LocalClock.h"
#include "engine/Platform/Screen.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/EventSystem.h"
#include "framework/Menu/LoadingMenu.h"
#include "game/Data/EventAsset.h"
#include "game/Data/RoomData.h"
#include "game/Data/SlotData.h"
#include "game/Game/GameSceneTemplate.h"
#include "game/Game/HouseMenus.h"
#include "game/House/CameraController.h"
#include "game/House/House.h"
#include "game/House/HouseTemplate.h"
#include "game/House/Room.h"
#include "game/House/Slot.h"
#include "game/House/Surface.h"
#include "game/Management/DataManager.h"
#include "game/Management/EventManager.h"
#include "game/Management/InputManager.h"
#include "game/Map/Map.h"
#include "game/Map/MapTemplate.h"
#include "game/Map/Place.h"
#include "game/Menu/GameMenu.h"
#include "game/Menu/ReviewMenu.h"
#include "game/Menu/SlotMenu.h"
#include "game/Menu/SurfaceMenu.h"
#include "game/Minigames/MinigameManager.h"
#include "game/Minigames/MinigameScenes.h"
#include "game/Minigames/MinigameStartMenu.h"
#include "game/Pet/Character.h"
#include "game/Tutorial/TutorialAsset.h"
#include "game/Tutorial/TutorialManager.h"
#include "tests/game/Management/GameFixture.h"

#include <cmath>
#include <functional>

namespace {

// The fixed time step of each simulated frame, in seconds. The waits below are counted in this
// time and not in real time.
constexpr float frame = 1.0f / 30.0f;

// Builds the whole scene for each test and drives it frame by frame. Tests normally call
// SetupScene first, then send a swipe or a touch, and wait with StepUntil for the scene to become
// idle before looking at the result.
class GameSceneControllerTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Touches reach the input service through the event system's input phase, on a phone's window.
        engine::Input::Reset();
        // Set before the menus and the scene are built, and touches are later given in pixels of
        // this window.
        engine::Screen::SetSize(540, 960);
        engine::EventSystem::Install();
        StartAchievements();
        // The answer is held through a shared pointer that the callback copies, so it may be
        // written in any later pump.
        auto answer = Answer();
        DataManager::instance()->Initialize([answer](Orvalis::InitializationResponse a) { *answer = a; });
        ASSERT_TRUE(Orvalis::test::PumpUntil([answer] { return answer->has_value(); }));
        ASSERT_TRUE((*answer)->success) << (*answer)->error;
        ASSERT_TRUE(StartGame().success);
        // The managers, the minigame scenes and the menus are put in place before the controller
        // is built, because its set-up and the rounds it starts reach them through their instances
        // or by build index.
        engine::GameObject::Create("TutorialManager")
            ->AddComponent<TutorialManager>()
            ->tutorialAssets(TutorialAsset::LoadShipped());
        engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
        engine::GameObject::Create("MinigameManager")->AddComponent<MinigameManager>()->minigames =
            MinigameAsset::LoadShipped();
        MinigameScenes::RegisterAll();
        HouseMenus::Build();
        controller = GameSceneTemplate::Build();
        // The tour's offer is its own suite's; here the set-up ends without a question.
        TutorialManager::instance()->CompleteTutorial();
    }

    void SetupScene()
    {
        // Setup only starts the chain; its steps run over the following frames. canInteract turns
        // true at the end, which must happen within 20 simulated seconds.
        controller->Setup();
        ASSERT_TRUE(StepUntil([this] { return controller->canInteract(); }, 20.0f));
        Step(1.0f);
        // The review prompt's launch count lives in the device's store: on its launch the prompt covers
        // the house, and no touch reaches the scene until it is answered.
        if (ReviewMenu* review = ReviewMenu::instance(); review != nullptr && review->isOpen()) {
            review->Close();
            Step(1.0f);
        }
    }

    static void Step(float seconds)
    {
        // Step(1.0f) runs about 30 frames. The time is a sum of floats, so tests should not count
        // on an exact number.
        for (float t = 0.0f; t < seconds; t += frame) {
            engine::Application::StepFrame(frame);
        }
    }

    static bool StepUntil(const std::function<bool()>& condition, float seconds = 10.0f)
    {
        // The condition is tested before each frame and once more after the last. One that already
        // holds costs no frame, and one that becomes true in the final frame is still seen.
        for (float t = 0.0f; t < seconds; t += frame) {
            if (condition()) {
                return true;
            }
            engine::Application::StepFrame(frame);
        }
        return condition();
    }

    bool Idle() const { return controller->canInteract(); }
    static RoomType Shown() { return House::instance()->currentRoom()->data()->type; }

    // Projects with the camera as it stands now. A point taken while the camera is still moving
    // would miss its target, so tests wait for the scene to be idle first.
    static engine::Vector2 ScreenPoint(engine::Vector3 world)
    {
        const engine::Vector3 screen =
            CameraController::instance()->cameraObject()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    // A finger held still at a world point for `seconds`, then lifted: a tap, or past the long-press
    // time a long press.
    static void Touch(engine::Vector3 world, float seconds = 2.0f * frame)
    {
        // Computed once, so the finger stays on the same pixel even if the camera starts to move
        // during the press.
        const engine::Vector2 at = ScreenPoint(world);
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        engine::Application::StepFrame(frame);
        // Each frame needs its own touch event, injected before the frame is stepped. The default
        // length gives one frame each of Began, Stationary and Ended; a length of 1.0 gives about
        // 29 stationary frames, enough for a long press.
        for (float t = frame; t < seconds; t += frame) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Stationary, at);
            engine::Application::StepFrame(frame);
        }
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        engine::Application::StepFrame(frame);
    }

    // Returns the first slot of the type, or null when the room has none, so callers assert on the
    // result. Slots without data are passed over.
    static Slot* SlotOf(const Room& room, SlotType type)
    {
        for (Slot* slot : room.slots()) {
            if (slot->data() != nullptr && slot->data()->type == type) {
                return slot;
            }
        }
        return nullptr;
    }

    // Open alone is not enough to press a button: a menu can be open while its group does not take
    // input yet. A null menu counts as not ready.
    static bool Interactable(Orvalis::MenuBase* menu)
    {
        return menu != nullptr && menu->isOpen() && menu->canvasGroup()->interactable();
    }

    static Place* PlaceOf(Minigame minigame)
    {
        // The argument true includes inactive objects. The city is switched off while the house is
        // on show, and a test looks up a place from there.
        for (Place* place : Map::instance()->gameObject()->GetComponentsInChildren<Place>(true)) {
            if (!place->isSupermarket() && place->minigame() == minigame) {
                return place;
            }
        }
        return nullptr;
    }

    // The pet stands inside the room's square.
    static bool PetIn(const Room& room)
    {
        const engine::Vector3 pet = Character::instance()->transform()->position();
        const engine::Vector3 centre = room.transform()->position();
        // Only the floor plane counts, so the pet's height does not matter. A pet exactly on the
        // border is outside.
        return std::abs(pet.x - centre.x) < HouseTemplate::halfSize &&
               std::abs(pet.z - centre.z) < HouseTemplate::halfSize;
    }

    // Works only from the living room, where a downward swipe leads to the map; from the bedroom
    // the same swipe leads back to the living room. The assertions leave only this helper, not the
    // calling test.
    void OpenMap()
    {
        ASSERT_TRUE(controller->TutorialDrag({0, -1}));
        ASSERT_TRUE(StepUntil([this] { return Idle(); }));
        ASSERT_TRUE(Map::instance()->isOpen());
    }

    // Null until SetUp has built the scene.
    GameSceneController* controller = nullptr;
};

TEST_F(GameSceneControllerTest, SetUpEndsInTheLivingRoomWithTheStatusDisplayAndTakesGestures)
{
    EXPECT_FALSE(controller->canInteract()) << "busy until the set-up's last step";
    SetupScene();
    EXPECT_EQ(Shown(), RoomType::Home);
    EXPECT_TRUE(PetIn(*House::instance()->currentRoom()));
    EXPECT_TRUE(GameMenu::instance()->isOpen());
    EXPECT_FALSE(Map::instance()->isOpen());
}

TEST_F(GameSceneControllerTest, SetUpGoesOnWhenTheStatusDisplayIsAlreadyOpen)
{
    // An open display never calls back a second Open: the chain must not wait for it.
    GameMenu::instance()->Open();
    // Gives the opening time to finish, so that the set-up meets a display that is fully open and
    // not one still on its way.
    Step(1.0f);
    ASSERT_TRUE(GameMenu::instance()->isOpen());
    SetupScene();
    EXPECT_TRUE(controller->canInteract());
}

TEST_F(GameSceneControllerTest, SwipesChangeRoomsOneAtATimeAndThePetFollows)
{
    SetupScene();
    struct Case {
        engine::Vector2 swipe;
        bool applies;
        RoomType after;
    };
    // The cases form one walk: each starts in the room where the one before ended. From the living
    // room, right leads to the kitchen, up to the bedroom and down-left to the bathroom. A second
    // swipe right in the kitchen finds no room and is refused.
    const Case cases[] = {
        {{1, 0}, true, RoomType::Kitchen},     {{1, 0}, false, RoomType::Kitchen},
        {{-1, 0}, true, RoomType::Home},       {{0, 1}, true, RoomType::Bedroom},
        {{0, -1}, true, RoomType::Home},       {{-1, -1}, true, RoomType::Bathroom},
        {{-1, -1}, false, RoomType::Bathroom}, {{1, 1}, true, RoomType::Home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.swipe.x) + ", " + std::to_string(c.swipe.y));
        EXPECT_EQ(controller->TutorialDrag(c.swipe), c.applies);
        if (c.applies) {
            EXPECT_FALSE(Idle());
            // The same swipe is sent again before any frame has passed, so it is the running
            // change that refuses it.
            EXPECT_FALSE(controller->TutorialDrag(c.swipe)) << "a swipe during a room change waits for it";
        }
        ASSERT_TRUE(StepUntil([this] { return Idle(); }));
        EXPECT_EQ(Shown(), c.after);
        EXPECT_TRUE(PetIn(*House::instance()->currentRoom())) << "the pet runs into the room on show";
    }
}

TEST_F(GameSceneControllerTest, TheMapOpensDownFromTheLivingRoomAndAnySwipeClosesIt)
{
    SetupScene();
    // Taken before the map opens, to show later that the camera comes back to exactly this place.
    const engine::Vector3 home = CameraController::instance()->transform()->position();
    // Down-right opens the map just as straight down does in OpenMap; of the downward swipes,
    // down-left is the one that leads to a room.
    ASSERT_TRUE(controller->TutorialDrag({1, -1}));
    EXPECT_FALSE(controller->TutorialDrag({-1, 0})) << "a swipe during the map's fade does nothing";
    ASSERT_TRUE(StepUntil([this] { return Idle(); }));
    Map* map = Map::instance();
    EXPECT_TRUE(map->isOpen());
    EXPECT_FALSE(GameMenu::instance()->isOpen());
    EXPECT_EQ(CameraController::instance()->transform()->position(), MapTemplate::position);
    EXPECT_FLOAT_EQ(CameraController::instance()->cameraObject()->orthographicSize(), Map::zoom);
    EXPECT_TRUE(map->city()->activeSelf());

    ASSERT_TRUE(controller->TutorialDrag({-1, 0}));
    ASSERT_TRUE(StepUntil([this] { return Idle(); }));
    EXPECT_FALSE(map->isOpen());
    EXPECT_EQ(CameraController::instance()->transform()->position(), home);
    EXPECT_FALSE(map->city()->activeSelf()) << "house frames neither draw nor hit the city";
    // The scene is free again before the status display has to be fully visible, so its fade is
    // waited for separately.
    EXPECT_TRUE(StepUntil([] { return GameMenu::instance()->canvasGroup()->alpha() == 1.0f; }));
    EXPECT_EQ(Shown(), RoomType::Home);
}

TEST_F(GameSceneControllerTest, FreeSwipesWaitWhileATutorialRunsButItsOwnSwipesApply)
{
    SetupScene();
    // SetUp completed the tutorial, so the progress has to be reset before one can be loaded and
    // run.
    TutorialManager::instance()->ResetTutorials();
    TutorialManager::instance()->LoadTutorial("tutorial_01_initial");
    ASSERT_TRUE(TutorialManager::instance()->isTutorial());
    // Raises the event that carries the player's own swipes. TutorialDrag below goes straight to
    // the controller, and that difference is what lets the tutorial's swipe through.
    InputManager::OnDeltaDrag.Raise({1, 0});
    EXPECT_TRUE(Idle()) << "the player's swipe is dropped";
    EXPECT_TRUE(controller->TutorialDrag({1, 0}));
    ASSERT_TRUE(StepUntil([this] { return Idle(); }));
    EXPECT_EQ(Shown(), RoomType::Kitchen);
    TutorialManager::instance()->CompleteTutorial();
}

TEST_F(GameSceneControllerTest, ADragOnACareMenuChangesNoRoom)
{
    SetupScene();
    // A care menu hides the status display while the soap or the food is dragged over the pet.
    GameMenu::instance()->Close();
    Step(1.0f);
    InputManager::OnDeltaDrag.Raise({1, 0});
    EXPECT_TRUE(Idle());
    EXPECT_EQ(Shown(), RoomType::Home);
    GameMenu::instance()->Open();
    Step(1.0f);
    // The control for the first half: the same event, now with the display open, does start a room
    // change, so it was the closed display that held the first one back.
    InputManager::OnDeltaDrag.Raise({1, 0});
    EXPECT_FALSE(Idle()) << "with the house in view, a swipe changes the room";
}

TEST_F(GameSceneControllerTest, AMinigamePlaceCountsOnlyOnTheOpenMap)
{
    SetupScene();
    Place* tower = PlaceOf(Minigame::Skyscraper);
    ASSERT_NE(tower, nullptr);
    // Aims above the foot of the building, the same offset that does start the round when the map
    // is open.
    Touch(tower->transform()->position() + engine::Vector3(0, 4, 0));
    // Leaves time for a round started by mistake to show itself as a busy scene or a loaded one.
    Step(0.5f);
    EXPECT_TRUE(Idle()) << "from the house the city is out of reach";
    EXPECT_EQ(engine::SceneManager::GetSceneByBuildIndex(MinigameScenes::BuildIndex(Minigame::Skyscraper)),
              nullptr);
}

TEST_F(GameSceneControllerTest, AMinigameHidesTheHouseAndItsExitReturnsToTheOpenMap)
{
    SetupScene();
    OpenMap();
    // The screen point is worked out from the current camera, so the map must be open and the
    // scene idle before this line.
    Touch(PlaceOf(Minigame::Skyscraper)->transform()->position() + engine::Vector3(0, 4, 0));
    EXPECT_FALSE(Idle());
    ASSERT_TRUE(StepUntil([] { return MinigameStartMenu::instance()->isOpen(); }));
    EXPECT_NE(engine::SceneManager::GetSceneByBuildIndex(MinigameScenes::BuildIndex(Minigame::Skyscraper)),
              nullptr);
    // The house is hidden by switching off the controller's children; the loop after the exit
    // requires each of them to be active again.
    for (engine::Transform* child : controller->transform()->children()) {
        EXPECT_FALSE(child->gameObject()->activeSelf()) << child->gameObject()->name();
    }
    EXPECT_FALSE(Orvalis::LoadingMenu::instance()->isOpen());
    EXPECT_FALSE(Idle()) << "nothing in the hidden house may start while the round runs";

    // The start menu is open before it takes input, so the button is pressed only once the group
    // is interactable.
    ASSERT_TRUE(StepUntil([] { return MinigameStartMenu::instance()->canvasGroup()->interactable(); }));
    MinigameStartMenu::instance()->closeButton()->onClick().Invoke();
    ASSERT_TRUE(StepUntil([this] { return Idle(); }));
    // The scene becoming idle does not tell how the round ended; the log line shows that the
    // controller received Exit.
    EXPECT_TRUE(log.Contains("GameSceneController: Skyscraper answered Exit"));
    EXPECT_EQ(engine::SceneManager::GetSceneByBuildIndex(MinigameScenes::BuildIndex(Minigame::Skyscraper)),
              nullptr);
    for (engine::Transform* child : controller->transform()->children()) {
        EXPECT_TRUE(child->gameObject()->activeSelf()) << child->gameObject()->name();
    }
    EXPECT_TRUE(Map::instance()->isOpen()) << "the player is back on the city map";
    EXPECT_FALSE(Orvalis::LoadingMenu::instance()->isOpen());
}

TEST_F(GameSceneControllerTest, ALongPressEditsTheSlotBeforeTheWallAndTheWallAlone)
{
    SetupScene();
    Room* room = House::instance()->currentRoom();
    Slot* slot = SlotOf(*room, SlotType::Stairs);
    ASSERT_NE(slot, nullptr);
    // The spot lies on the stairs with the wall behind them, so the press could mean either.
    // Holding for 1.0 second makes it a long press instead of a tap.
    Touch(slot->transform()->position() + engine::Vector3(0, 0.5f, 0), 1.0f);
    EXPECT_FALSE(Idle());
    ASSERT_TRUE(StepUntil([] { return Interactable(SlotMenu::instance()); }, 10.0f));
    EXPECT_FALSE(SurfaceMenu::instance()->isOpen()) << "the piece in front of the wall wins";
    SlotMenu::instance()->screen().closeButton()->onClick().Invoke();
    // Also needed before the next touch: its screen point is only right once the camera is back on
    // the room.
    ASSERT_TRUE(StepUntil([this] { return Idle(); })) << "the furniture screen's close frees the scene";

    // High on the wall, above every piece.
    Touch(room->leftWall()->transform()->position() + engine::Vector3(0, 4.2f, -0.5f), 1.0f);
    EXPECT_FALSE(Idle());
    // The same press with no piece in front has to reach the wall, which shows that the slot won
    // above by being in front and not because walls are ignored.
    ASSERT_TRUE(StepUntil([] { return Interactable(SurfaceMenu::instance()); }));
    EXPECT_FALSE(SlotMenu::instance()->isOpen());
    SurfaceMenu::instance()->screen().closeButton()->onClick().Invoke();
    EXPECT_TRUE(StepUntil([this] { return Idle(); }));
}

TEST_F(GameSceneControllerTest, ATapOnASlotOfTheRoomOnShowWalksThePetThereAndFreesTheScene)
{
    SetupScene();
    // The stairs have no activity: the walk there and the camera's way back are the whole flow.
    Slot* slot = SlotOf(*House::instance()->currentRoom(), SlotType::Stairs);
    ASSERT_NE(slot, nullptr);
    // The same spot as in the long-press test, but held for only two frames, so it counts as a tap
    // and sends the pet there.
    Touch(slot->transform()->position() + engine::Vector3(0, 0.5f, 0));
    EXPECT_FALSE(Idle());
    EXPECT_TRUE(controller->TutorialDrag({1, 0}) == false) << "no room change during the walk";
    ASSERT_TRUE(StepUntil([this] { return Idle(); }));
    const engine::Vector3 pet = Character::instance()->transform()->position();
    const engine::Vector3 point = slot->walkingPoint()->position();
    // Distance on the floor plane, with height left out. Being 0.3 and 0.4 off gives 0.5 and
    // passes; 0.5 on both axes gives about 0.71 and fails.
    EXPECT_LT(std::hypot(pet.x - point.x, pet.z - point.z), 0.6f);
    EXPECT_EQ(Shown(), RoomType::Home);
}

} // namespace

namespace {

// A failed load gives an empty list instead of an error, and the cases that expect a decoration
// then fail.
std::vector<EventAsset> ShippedEvents()
{
    std::vector<EventAsset> events;
    engine::Result<std::vector<engine::Asset>> assets =
        engine::AssetCatalogue::Default().LoadNow("EventAsset");
    for (const engine::Asset& asset : assets ? assets.value() : std::vector<engine::Asset>{}) {
        events.push_back(EventAsset::Read(asset));
    }
    return events;
}

TEST(EventObject, ShowsEachCityDecorationOnlyDuringItsEvent)
{
    struct Case {
        engine::DateTime now;
        bool pumpkins;
        bool fir;
    };
    // One date inside each event and one outside both. Each row checks both decorations, so one
    // that is shown in the wrong season fails as well.
    const Case cases[] = {
        {{2026, 10, 31, 12, 0, 0}, true, false},
        {{2026, 12, 24, 12, 0, 0}, false, true},
        {{2026, 6, 15, 12, 0, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.now.month) + "/" + std::to_string(c.now.day));
        // Each case starts from an empty application with its own manager and map, so nothing
        // decided for the previous date carries over.
        engine::Application::Reset();
        // The date is set before the manager and the map are created, so they never see the real
        // one. The lambda keeps its own copy of the date.
        engine::LocalClock::SetSource([now = c.now] { return now; });
        engine::GameObject::Create("EventManager")
            ->AddComponent<EventManager>()
            ->eventAssets(ShippedEvents());
        Map* map = MapTemplate::Build();
        // The city is switched on by hand, as no controller opens the map here. The frame that
        // follows lets the decorations set themselves before they are read.
        map->city()->SetActive(true);
        engine::Application::StepFrame(frame);
        EXPECT_EQ(map->city()->transform()->Find("Pumpkins")->gameObject()->activeSelf(), c.pumpkins);
        EXPECT_EQ(map->city()->transform()->Find("ChristmasTree")->gameObject()->activeSelf(), c.fir);
    }
    // Takes the fixed date away again, so that it does not reach tests that run later in the same
    // process.
    engine::LocalClock::SetSource(nullptr);
    engine::Application::Reset();
}

} // namespace
