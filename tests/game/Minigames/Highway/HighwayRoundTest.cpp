// SPDX-License-Identifier: MIT
// The Highway minigame in its own scene beside the host, on the manual clock, settling into a real game
// record on a real pibo-backend: hops and their score, the road's rows, cars and health, the camera's
// catch, a fall, coins and what the round pays.
#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/Transform.h"
#include "game/Management/InputManager.h"
#include "game/Minigames/Highway/FRGameManager.h"
#include "game/Minigames/Highway/FRGenerateCoin.h"
#include "game/Minigames/Highway/FRGenerateMap.h"
#include "game/Minigames/Highway/FRPlayerCharacter.h"
#include "game/Minigames/Highway/FRSpawnTrap.h"
#include "game/Minigames/Highway/FRTrap.h"
#include "game/Minigames/Highway/HighwayScene.h"
#include "game/Minigames/Highway/HighwayTemplates.h"
#include "game/Minigames/MinigameManager.h"
#include "game/Minigames/MinigameScenes.h"
#include "tests/game/Management/GameFixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Direction = FRPlayerCharacter::Direction;

// 1/32 s adds up exactly, and a hop of 0.2 s is over within seven frames.
constexpr float frame = 1.0f / 32.0f;

engine::Vector2 Degrees(float angle)
{
    const float radians = angle * 3.14159265f / 180.0f;
    return {std::cos(radians), std::sin(radians)};
}

TEST(HighwayRules, SwipesRoundToFourDirectionsAndHopsScoreTheirStart)
{
    struct Swipe {
        float degrees;
        Direction expected;
    };
    // The sectors are turned by 5°, and halves round to even: 40° and 310° are right, 130° and 220° left.
    for (const Swipe& c : std::vector<Swipe>{{0, Direction::Right},
                                             {35, Direction::Right},
                                             {40, Direction::Right},
                                             {45, Direction::Up},
                                             {90, Direction::Up},
                                             {130, Direction::Left},
                                             {180, Direction::Left},
                                             {220, Direction::Left},
                                             {225, Direction::Down},
                                             {270, Direction::Down},
                                             {310, Direction::Right},
                                             {-20, Direction::Right}}) {
        EXPECT_EQ(FRPlayerCharacter::RoundDirection(Degrees(c.degrees)), c.expected) << c.degrees << "°";
    }
    struct Hop {
        float z;
        int held;
        int expected;
    };
    // The start of the hop counts, in rows of three; the score never falls.
    for (const Hop& c :
         std::vector<Hop>{{0, 0, 0}, {3, 0, 1}, {3, 1, 1}, {6, 1, 2}, {-3, 2, 2}, {7.5f, 1, 2}}) {
        EXPECT_EQ(FRPlayerCharacter::ScoreAfterHop(c.z, c.held), c.expected) << c.z << " over " << c.held;
    }
}

class HighwayRoundTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        engine::Random::Seed(38);
        StartAchievements();
        ASSERT_TRUE(StartGame().success);
        host = engine::GameObject::Create("MinigameManager")->AddComponent<MinigameManager>();
        host->minigames = MinigameAsset::LoadShipped();
        MinigameScenes::RegisterAll();
        bool loaded = false;
        MinigameScenes::Load(Minigame::Highway, [&loaded](bool ok) { loaded = ok; });
        for (int i = 0; i < 10 && !loaded; ++i) {
            Frames(1);
        }
        ASSERT_TRUE(loaded);
        pet = engine::Object::FindFirstObjectOfType<FRPlayerCharacter>();
        map = engine::Object::FindFirstObjectOfType<FRGenerateMap>();
        ASSERT_NE(pet, nullptr);
        ASSERT_NE(map, nullptr);
        rig = map->cameraTransform()->gameObject();
    }

    static void Frames(int count, float delta = frame)
    {
        for (int i = 0; i < count; ++i) {
            engine::Application::StepFrame(delta);
            Orvalis::test::PumpFor(std::chrono::milliseconds(0));
        }
    }

    // The player presses Play: no start screen here, so the round begins at once.
    void Play()
    {
        host->Initialize(Minigame::Highway, [this](MinigameEndResponse r) { answers.push_back(r); });
        ASSERT_TRUE(FRGameManager::initialized());
    }

    void Tap()
    {
        InputManager::OnTap.Raise();
        Frames(8);
    }

    engine::Vector3 PetAt() const { return pet->transform()->localPosition(); }

    // A car of `speed` standing in the road at `at` (the road's own coordinates), nose along +x.
    FRTrap* CarAt(engine::Vector3 at, float speed = 0.0f)
    {
        engine::GameObject* car = engine::Object::Instantiate(engine::Template::Find(HighwayTemplates::sedan),
                                                              pet->transform()->parent());
        car->transform()->localPosition(at);
        car->transform()->localEulerAngles({0.0f, 90.0f, 0.0f});
        auto* trap = car->GetComponent<FRTrap>();
        trap->speed = speed;
        return trap;
    }

    engine::GameObject* CoinAt(engine::Vector3 at)
    {
        engine::GameObject* coin = engine::Object::Instantiate(engine::Template::Find(HighwayTemplates::coin),
                                                               pet->transform()->parent());
        coin->transform()->localPosition(at);
        return coin;
    }

    int Lines(std::string_view text) const
    {
        return static_cast<int>(
            std::count_if(log.lines().begin(), log.lines().end(),
                          [text](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    MinigameManager* host = nullptr;
    FRPlayerCharacter* pet = nullptr;
    FRGenerateMap* map = nullptr;
    engine::GameObject* rig = nullptr;
    std::vector<MinigameEndResponse> answers;
};

TEST_F(HighwayRoundTest, TheRoadFillsAheadWithItsSafeRowsFirstAndLanesRunBeforePlay)
{
    Frames(40);
    ASSERT_EQ(static_cast<int>(map->currentRows().size()), map->maxTotalRow);
    for (int i = 0; i < map->maxTotalRow; ++i) {
        const engine::GameObject* row = map->currentRows()[static_cast<std::size_t>(i)].get();
        ASSERT_NE(row, nullptr);
        EXPECT_NEAR(row->transform()->localPosition().z, map->rowDistance * static_cast<float>(i), 1e-4f);
        if (i <= map->safeArea) {
            EXPECT_EQ(row->name(), HighwayTemplates::grassRow) << "row " << i;
        }
    }
    // Before Play the lanes already send cars, but the camera stands and a tap does nothing.
    Frames(8 * 32);
    EXPECT_FALSE(engine::Object::FindObjectsOfType<FRTrap>().empty());
    const float rigZ = rig->transform()->localPosition().z;
    Tap();
    EXPECT_EQ(PetAt(), engine::Vector3(0.0f));
    EXPECT_EQ(rig->transform()->localPosition().z, rigZ);
    EXPECT_TRUE(FRPlayerCharacter::alive());
}

TEST_F(HighwayRoundTest, HopsMoveOneStepAtATimeAndScoreTheRowTheyLeave)
{
    Play();
    InputManager::OnTap.Raise();
    InputManager::OnTap.Raise(); // mid-hop: ignored
    Frames(8);
    EXPECT_EQ(PetAt(), engine::Vector3(0.0f, 0.0f, 3.0f));
    EXPECT_EQ(host->score(), 0) << "a hop from the start row scores nothing";
    Tap();
    EXPECT_EQ(host->score(), 1);
    // A hop back still scores where it starts; forward again, nothing new until a hop starts beyond
    // the best row.
    InputManager::OnDeltaDragRaw.Raise(Degrees(270));
    Frames(8);
    EXPECT_EQ(PetAt().z, 3.0f);
    EXPECT_EQ(host->score(), 2);
    Tap();
    Tap();
    EXPECT_EQ(PetAt().z, 9.0f);
    EXPECT_EQ(host->score(), 2);
    InputManager::OnDeltaDragRaw.Raise(Degrees(90));
    Frames(8);
    EXPECT_EQ(host->score(), 3);
}

TEST_F(HighwayRoundTest, SidewaysHopsStopAtTheRoadsEdge)
{
    Play();
    struct Edge {
        float limit;
        float step;
        float right;
        float left;
    };
    // The bound is tested before the hop, so a limit between two steps lets the pet one step past it.
    for (const Edge& c : std::vector<Edge>{{2.0f, 1.0f, 2.0f, -2.0f}, {2.5f, 1.0f, 3.0f, -3.0f}}) {
        pet->limitX = c.limit;
        pet->distanceMove = c.step;
        for (int i = 0; i < 5; ++i) {
            InputManager::OnDeltaDragRaw.Raise(Degrees(0));
            Frames(8);
        }
        EXPECT_FLOAT_EQ(PetAt().x, c.right) << c.limit;
        for (int i = 0; i < 8; ++i) {
            InputManager::OnDeltaDragRaw.Raise(Degrees(180));
            Frames(8);
        }
        EXPECT_FLOAT_EQ(PetAt().x, c.left) << c.limit;
        // Back to the start for the next case, camera and all.
        pet->transform()->localPosition(engine::Vector3(0.0f));
        rig->transform()->localPosition({0.0f, 0.0f, -5.0f});
    }
}

TEST_F(HighwayRoundTest, CarsTakeHealthAndTheLastOneEndsTheRound)
{
    Play();
    // A car driving into the pet where it stands.
    CarAt({-8.0f, 0.0f, 0.0f}, 8.0f);
    Frames(32);
    EXPECT_EQ(pet->currentHealth(), 2);
    // Hopping into a standing car in the next row.
    CarAt({0.0f, 0.0f, 3.0f});
    Tap();
    Frames(2);
    EXPECT_EQ(pet->currentHealth(), 1);
    for (int hit = 0; hit < 2; ++hit) {
        CarAt(PetAt());
        Frames(3);
    }
    EXPECT_EQ(pet->currentHealth(), 0);
    EXPECT_FALSE(FRPlayerCharacter::alive());
    EXPECT_FALSE(host->isOnGame());
    EXPECT_EQ(Lines("FRPlayerCharacter: run over"), 1) << "the fourth car must not kill again";
    // No new car starts after the death, and the road stands still.
    const std::size_t cars = engine::Object::FindObjectsOfType<FRTrap>().size();
    const float rigZ = rig->transform()->localPosition().z;
    Frames(10 * 32);
    EXPECT_LE(engine::Object::FindObjectsOfType<FRTrap>().size(), cars);
    EXPECT_EQ(rig->transform()->localPosition().z, rigZ);
}

TEST_F(HighwayRoundTest, TheCameraCatchesAPetThatStandsStillAndNoCarKillsItAgain)
{
    Play();
    Frames(32);
    EXPECT_TRUE(FRPlayerCharacter::alive()) << "a second of rest is allowed";
    for (int i = 0; i < 8 * 32 && FRPlayerCharacter::alive(); ++i) {
        Frames(1);
    }
    ASSERT_FALSE(FRPlayerCharacter::alive());
    EXPECT_EQ(Lines("FRPlayerCharacter: caught by the camera with a score of 0"), 1);
    EXPECT_LE(PetAt().z, rig->transform()->localPosition().z + pet->cameraHolderOffset);
    // A car that reaches the dead pet takes no health and does not replay its death.
    CarAt(PetAt());
    Frames(3);
    EXPECT_EQ(pet->currentHealth(), pet->maxHealth);
    EXPECT_EQ(Lines("FRPlayerCharacter:"), 1);
    // Input is over with the round.
    Tap();
    EXPECT_EQ(PetAt().z, 0.0f);
}

TEST_F(HighwayRoundTest, APetThatFallsOffTheRoadDies)
{
    Play();
    pet->transform()->localPosition({0.0f, -10.5f, 0.0f});
    Frames(1);
    EXPECT_FALSE(FRPlayerCharacter::alive());
    EXPECT_EQ(Lines("FRPlayerCharacter: fell off the road"), 1);
}

TEST_F(HighwayRoundTest, CoinsAreCollectedUnderThePetAndPaidAtTheEnd)
{
    Play();
    const int wallet = game().coins();
    engine::Handle<engine::GameObject> first(CoinAt({0.0f, 0.0f, 3.0f}));
    Tap();
    Frames(2);
    EXPECT_EQ(host->coins(), 1);
    EXPECT_FALSE(first) << "a collected coin is gone";
    Tap();
    CoinAt(PetAt());
    Frames(2);
    EXPECT_EQ(host->coins(), 2);
    // Dead, the pet leaves the coin where it lies: the round was settled at its death.
    pet->transform()->localPosition({0.0f, -11.0f, PetAt().z});
    Frames(1);
    engine::Handle<engine::GameObject> late(CoinAt({0.0f, 0.0f, PetAt().z}));
    pet->transform()->localPosition({0.0f, 0.0f, PetAt().z});
    Frames(3);
    EXPECT_TRUE(late);
    EXPECT_EQ(host->coins(), 2);
    EXPECT_EQ(game().coins(), wallet + 2);
}

TEST_F(HighwayRoundTest, PassedRowsAreRemovedTogetherAndReplacedAhead)
{
    Frames(40);
    Play();
    // The pet far ahead: the camera chases it, and every row it has left behind goes in one frame.
    pet->transform()->localPosition({0.0f, 0.0f, 45.0f});
    rig->transform()->localPosition({0.0f, 0.0f, 30.0f});
    Frames(1);
    const float rigZ = rig->transform()->localPosition().z;
    for (const auto& row : map->currentRows()) {
        ASSERT_TRUE(row);
        EXPECT_GT(row->transform()->position().z + map->distanceLastRow, rigZ);
    }
    EXPECT_LT(static_cast<int>(map->currentRows().size()), map->maxTotalRow - 8);
    // One new row a frame until the road is full again, each one further ahead.
    Frames(16);
    ASSERT_EQ(static_cast<int>(map->currentRows().size()), map->maxTotalRow);
    const engine::GameObject* last = map->currentRows().back().get();
    EXPECT_NEAR(last->transform()->position().z,
                map->transform()->position().z + map->rowDistance * static_cast<float>(map->index - 1),
                1e-3f);
}

TEST_F(HighwayRoundTest, LanesShortenTheirPausesEveryFiftyScoresDownToTheirLimits)
{
    engine::GameObject* object = engine::GameObject::Create("Lane");
    auto* lane = object->AddComponent<FRSpawnTrap>();
    lane->minFrequency = 1.0f;
    lane->maxFrequency = 7.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(lane->limitMaxFrequency, 2.0f);
    for (int i = 0; i < 49; ++i) {
        lane->OnUpdatedScore();
    }
    EXPECT_FLOAT_EQ(lane->minFrequency, 1.0f);
    lane->OnUpdatedScore();
    EXPECT_FLOAT_EQ(lane->minFrequency, 0.75f);
    EXPECT_FLOAT_EQ(lane->maxFrequency, 6.75f);
    for (int i = 0; i < 50 * 40; ++i) {
        lane->OnUpdatedScore();
    }
    EXPECT_FLOAT_EQ(lane->minFrequency, 0.25f);
    EXPECT_FLOAT_EQ(lane->maxFrequency, 2.0f);

    // A row whose range is used up always gets its coin.
    auto* row = engine::Object::Instantiate(engine::Template::Find(HighwayTemplates::grassRow), nullptr)
                    ->GetComponent<FRGenerateCoin>();
    EXPECT_TRUE(row->Roll(0));
    for (int i = 0; i < 14; ++i) {
        row->StepCounters();
    }
    EXPECT_EQ(row->probabilityProgress, -5) << "fifteen steps, the roll's own included";
}

} // namespace
