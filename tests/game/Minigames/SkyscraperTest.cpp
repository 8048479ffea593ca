// SPDX-License-Identifier: MIT
// Skyscraper played on the manual clock in its real scene, with real rigid bodies and the real host on a
// real pibo-backend: taps at chosen frames stack floors and score, taps over the interface drop nothing,
// missed and tilted floors cost health, bombs explode or take the top floor, coins pay once, and the
// round ends and settles when the last health point is lost.
#include "engine/Core/Random.h"
#include "engine/Input/Input.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Menu/MenuWidgets.h"
#include "game/Management/InputManager.h"
#include "game/Minigames/MinigameManager.h"
#include "game/Minigames/MinigameScenes.h"
#include "game/Minigames/Skyscraper/BBBomb.h"
#include "game/Minigames/Skyscraper/BBBuildingBlock.h"
#include "game/Minigames/Skyscraper/BBCameraController.h"
#include "game/Minigames/Skyscraper/BBCoin.h"
#include "game/Minigames/Skyscraper/BBGameManager.h"
#include "game/Minigames/Skyscraper/SkyscraperScene.h"
#include "tests/game/Management/GameFixture.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr float frame = 1.0f / 30.0f;
// Open sky: no interface there.
constexpr engine::Vector2 openSky{40.0f, 40.0f};

class SkyscraperTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        engine::Screen::SetSize(540, 960);
        engine::Input::Reset();
        engine::EventSystem::Reset();
        engine::EventSystem::Install();
        engine::Random::Seed(35);
        StartAchievements();
        ASSERT_TRUE(StartGame().success);
        engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
        host = engine::GameObject::Create("MinigameManager")->AddComponent<MinigameManager>();
        MinigameScenes::RegisterAll();
        bool loaded = false;
        MinigameScenes::Load(Minigame::Skyscraper, [&loaded](bool ok) { loaded = ok; });
        Run(0.2f);
        ASSERT_TRUE(loaded);
        game = engine::Object::FindFirstObjectOfType<BBGameManager>();
        camera = engine::Object::FindFirstObjectOfType<BBCameraController>();
        ASSERT_NE(game, nullptr);
        fallen = BBGameManager::OnFallenBlock.Add([this](int health) { shownHealth.push_back(health); });
        // No start screen in this scene: the round starts at once.
        host->Initialize(Minigame::Skyscraper, [this](MinigameEndResponse r) { answers.push_back(r); });
        Run(0.2f);
        ASSERT_FALSE(game->dead());
    }

    void TearDown() override
    {
        fallen.Reset();
        engine::Input::Reset();
        engine::EventSystem::Reset();
        GameFixture::TearDown();
    }

    static void Run(float seconds) { Step(seconds, frame); }

    static void Tap(engine::Vector2 at = openSky)
    {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Run(frame);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Run(frame);
    }

    // Holds the crane still at its centre, so every floor drops straight onto the tower.
    void StopSwing() const
    {
        engine::Tweens::Kill(game->gameObject());
        game->transform()->eulerAngles({0.0f, 0.0f, 0.0f});
    }

    engine::Transform* HookPoint() const { return game->hookTransform.get(); }

    // Drops the hanging floor and lets it land and settle.
    void DropAndSettle(float seconds = 1.5f) const
    {
        Tap();
        Run(seconds);
    }

    int Entries() const { return static_cast<int>(game->buildingBlocks().size()); }
    BBBuildingBlock* Entry(int index) const
    {
        return game->buildingBlocks()[static_cast<std::size_t>(index)].get();
    }

    MinigameManager* host = nullptr;
    BBGameManager* game = nullptr;
    BBCameraController* camera = nullptr;
    engine::Subscription fallen;
    std::vector<int> shownHealth;
    std::vector<MinigameEndResponse> answers;
};

TEST(BBBuildingBlockRules, TiltFromLevelWrapsAround)
{
    struct Case {
        float angle;
        float tilt;
    };
    // 359.5 is half a degree off level the other way: it must count as level, as 0.5 does.
    for (const Case& c : std::vector<Case>{{0.0f, 0.0f},
                                           {0.5f, 0.5f},
                                           {359.5f, 0.5f},
                                           {1.0f, 1.0f},
                                           {359.0f, 1.0f},
                                           {180.0f, 180.0f},
                                           {360.0f, 0.0f},
                                           {-0.5f, 0.5f},
                                           {725.0f, 5.0f}}) {
        EXPECT_NEAR(BBBuildingBlock::TiltFromLevel(c.angle), c.tilt, 1e-4f) << c.angle;
    }
}

TEST_F(SkyscraperTest, DroppedFloorsStackFreezeAndScore)
{
    StopSwing();
    const float craneStart = game->transform()->position().y;
    ASSERT_EQ(Entries(), 1);
    ASSERT_TRUE(Entry(0)->isHanging());

    DropAndSettle();
    EXPECT_EQ(host->score(), 0) << "the first drop leaves two entries";
    ASSERT_EQ(Entries(), 2);
    EXPECT_TRUE(Entry(0)->isFrozen());
    EXPECT_NEAR(Entry(0)->transform()->position().y, 0.5f, 0.02f);

    for (int drop = 1; drop <= 4; ++drop) {
        DropAndSettle();
        EXPECT_EQ(host->score(), 3 * drop);
    }
    ASSERT_EQ(Entries(), 6);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Entry(i)->isFrozen()) << i;
        EXPECT_NEAR(Entry(i)->transform()->position().y, 0.5f + static_cast<float>(i), 0.03f) << i;
    }
    EXPECT_TRUE(Entry(5)->isHanging());
    EXPECT_EQ(Entry(5)->gameObject()->name(), "BuildingCube5");
    EXPECT_FLOAT_EQ(game->craneAngle(), 3.0f) << "a score of 12";
    Run(4.0f);
    EXPECT_NEAR(game->transform()->position().y, craneStart + 5.0f, 0.01f);
    EXPECT_FLOAT_EQ(camera->offset(), 5.0f);
    EXPECT_EQ(game->health(), 3);
    EXPECT_TRUE(shownHealth.empty());
}

TEST_F(SkyscraperTest, TapsWithinTheCooldownOrOverTheInterfaceDropNothing)
{
    engine::Canvas* canvas = Orvalis::MenuWidgets::CreateCanvas("Interface");
    engine::Image* button =
        Orvalis::MenuWidgets::CreateImage("ExitButton", canvas->transform(), {1, 1, 1, 1});
    Orvalis::MenuWidgets::Place(button->rectTransform(), {0.0f, 0.0f}, {400.0f, 400.0f}, {200.0f, 200.0f});
    engine::Canvas::ForceUpdateCanvases();

    // The first floor still exists: the interface must win all the same.
    Tap({100.0f, 100.0f});
    Run(0.5f);
    EXPECT_EQ(Entries(), 1);
    EXPECT_TRUE(Entry(0)->isHanging());

    const engine::Vector2 elsewhere{400.0f, 500.0f};
    Tap(elsewhere);
    Tap(elsewhere);
    EXPECT_EQ(Entries(), 2) << "the second tap came within the cooldown";
    EXPECT_GT(game->cooldownTimer(), 0.0f);
    Run(0.5f);
    Tap(elsewhere);
    EXPECT_EQ(Entries(), 3);
}

TEST_F(SkyscraperTest, MissedAndTiltedFloorsCostHealthAndTheLastOneEndsTheRound)
{
    StopSwing();
    DropAndSettle();
    DropAndSettle();
    ASSERT_EQ(host->score(), 3);
    const engine::Vector3 cameraStart = camera->targetPosition();

    // Hung beside the tower, the floor falls past the one under it.
    HookPoint()->localPosition({3.0f, -SkyscraperScene::hookLength, 0.0f});
    Run(frame);
    DropAndSettle();
    EXPECT_EQ(game->health(), 2);
    EXPECT_EQ(Entries(), 3);
    EXPECT_EQ(host->score(), 3) << "the score follows the entries left";
    EXPECT_FLOAT_EQ(camera->targetPosition().y, cameraStart.y)
        << "up one for the drop, down one for the loss";

    // Hung over the edge, more than half of it out: it lands, tips over and goes.
    HookPoint()->localPosition({1.6f, -SkyscraperScene::hookLength, 0.0f});
    Run(frame);
    DropAndSettle(3.0f);
    EXPECT_EQ(game->health(), 1);
    EXPECT_EQ(Entries(), 3);

    // A frozen floor pushed more than 20 degrees off level goes too, and that was the last health point.
    HookPoint()->localPosition({0.0f, -SkyscraperScene::hookLength, 0.0f});
    ASSERT_TRUE(Entry(1)->isFrozen());
    Entry(1)->transform()->eulerAngles({0.0f, 0.0f, 340.0f - 1.0f});
    Run(0.3f);
    EXPECT_EQ(shownHealth, (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(game->dead());
    EXPECT_FALSE(host->isOnGame()) << "the host settled the round";
    EXPECT_EQ(host->score(), 3);

    // Dead: taps do nothing and the tower is no longer checked.
    Tap();
    Run(0.5f);
    EXPECT_EQ(Entries(), 2);
}

TEST_F(SkyscraperTest, TwoFloorsLostInOneFrameAreBothCounted)
{
    StopSwing();
    for (int i = 0; i < 4; ++i) {
        DropAndSettle();
    }
    ASSERT_EQ(Entries(), 5);
    // Both frozen entries next to the hanging floor tilt at once: the checks must re-read the list.
    Entry(2)->transform()->eulerAngles({0.0f, 0.0f, 60.0f});
    Entry(3)->transform()->eulerAngles({0.0f, 0.0f, 300.0f});
    Run(frame * 2);
    EXPECT_EQ(Entries(), 3);
    EXPECT_EQ(game->health(), 1);
    EXPECT_TRUE(Entry(2)->isHanging());
    EXPECT_FALSE(game->dead());
}

TEST_F(SkyscraperTest, LostFloorsTakeTheCameraAndCraneAllTheWayBack)
{
    StopSwing();
    const engine::Vector3 craneStart = game->transform()->position();
    const engine::Vector3 cameraStart = camera->transform()->position();
    DropAndSettle();
    ASSERT_EQ(Entries(), 2);
    // The only dropped floor is lost: both offsets are back at 0, and both must still arrive.
    Entry(0)->transform()->eulerAngles({0.0f, 0.0f, 30.0f});
    Run(0.2f);
    ASSERT_EQ(game->health(), 2);
    ASSERT_FLOAT_EQ(camera->offset(), 0.0f);
    Run(8.0f);
    EXPECT_NEAR(game->transform()->position().y, craneStart.y, 0.01f);
    EXPECT_NEAR(camera->transform()->position().y, cameraStart.y, 0.01f);
}

TEST_F(SkyscraperTest, ACoinPaysOnceAndOnlyToAnotherFloor)
{
    StopSwing();
    DropAndSettle();
    // A coin on the hanging floor, placed as the crane places one.
    BBBuildingBlock* carrier = Entry(1);
    engine::GameObject* coin = engine::Object::Instantiate(game->coinPrefab, carrier->transform());
    coin->transform()->position(carrier->transform()->position() + engine::Vector3(0.0f, 1.0f, 0.0f));
    DropAndSettle();
    EXPECT_EQ(host->coins(), 0) << "its own floor never collects it";
    ASSERT_NE(coin->GetComponent<BBCoin>(), nullptr);

    // The next floor lands on it; its collider touches the coin first falling, then solid.
    DropAndSettle();
    EXPECT_EQ(host->coins(), 1);
    Run(0.2f);
    EXPECT_EQ(host->coins(), 1);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<BBCoin>().empty());

    // Two floors touching it in the same step: still one coin. It rides on the top floor, placed
    // across the joint between the two floors below.
    const float joint = Entry(1)->transform()->position().y - 0.5f;
    engine::GameObject* wedged = engine::Object::Instantiate(game->coinPrefab, Entry(2)->transform());
    wedged->transform()->position({Entry(1)->transform()->position().x, joint, 0.0f});
    Run(0.2f);
    EXPECT_EQ(host->coins(), 2);
}

TEST_F(SkyscraperTest, FromScore153TheCraneCarriesBombs)
{
    StopSwing();
    struct Angle {
        int score;
        float angle;
    };
    const std::vector<Angle> angles{{9, 2.0f},  {12, 3.0f},   {18, 3.0f},
                                    {51, 7.0f}, {132, 15.0f}, {153, 15.0f}};
    bool bombBefore153 = false;
    while (host->score() < 153) {
        DropAndSettle(0.75f);
        bombBefore153 = bombBefore153 || game->isBomb();
        for (const Angle& a : angles) {
            if (host->score() == a.score) {
                EXPECT_FLOAT_EQ(game->craneAngle(), a.angle) << a.score;
            }
        }
        if (host->score() == 51) {
            EXPECT_EQ(game->coinProbabilityManager(), 80);
        }
    }
    EXPECT_FALSE(bombBefore153);
    EXPECT_EQ(game->coinProbabilityManager(), 75);
    EXPECT_EQ(game->bombProbabilityManager(), 85);
    ASSERT_EQ(game->health(), 3);

    const auto untilBomb = [this] {
        for (int drop = 0; drop < 60 && !game->isBomb(); ++drop) {
            DropAndSettle(0.75f);
        }
        ASSERT_TRUE(game->isBomb());
    };

    // Left on the hook for 3 s, a bomb explodes, costs one health and a floor takes its place.
    untilBomb();
    const int entries = Entries();
    Run(3.2f);
    EXPECT_FALSE(game->isBomb());
    EXPECT_EQ(game->health(), 2);
    EXPECT_EQ(Entries(), entries + 1);
    EXPECT_TRUE(Entry(Entries() - 1)->isHanging());

    // Dropped onto the tower, it takes the top floor with it.
    untilBomb();
    const int beforeHit = Entries();
    const engine::Handle<BBBuildingBlock> top(Entry(beforeHit - 1));
    const int score = host->score();
    Tap();
    Run(1.0f);
    EXPECT_EQ(game->health(), 1);
    EXPECT_FALSE(top) << "the floor that was on top is gone";
    EXPECT_EQ(Entries(), beforeHit) << "one floor gone, one hooked in the bomb's place";
    EXPECT_EQ(host->score(), score) << "a bomb's drop scores nothing, so the loss leaves the score as it was";

    // Dropped beside the tower it meets nothing, and is gone 2 s later at no cost.
    untilBomb();
    BBBomb* bomb = game->holdBomb();
    HookPoint()->localPosition({4.0f, -SkyscraperScene::hookLength, 0.0f});
    Run(frame);
    Tap();
    Run(1.5f);
    EXPECT_FALSE(bomb->isDestroyed());
    Run(0.8f);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<BBBomb>().empty() || game->isBomb());
    EXPECT_EQ(game->health(), 1);
}

} // namespace
