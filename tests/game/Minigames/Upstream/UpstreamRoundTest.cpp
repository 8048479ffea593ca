// SPDX-License-Identifier: MIT
// Rounds of Upstream in its own scene on the manual clock, with the host settling into a real game
// record: the rows made as the camera climbs, bounces off each kind of log, a fall fast enough to
// test the ground ray, coins and birds, steering, and the fall that ends the round.
#include "engine/App/Application.h"
#include "engine/Core/Random.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/Transform.h"
#include "game/Management/InputManager.h"
#include "game/Minigames/MinigameManager.h"
#include "game/Minigames/MinigameScenes.h"
#include "game/Minigames/Upstream/CJBird.h"
#include "game/Minigames/Upstream/CJCoin.h"
#include "game/Minigames/Upstream/CJMapGenerator.h"
#include "game/Minigames/Upstream/CJPlatform.h"
#include "game/Minigames/Upstream/CJPlayerCharacter.h"
#include "game/Minigames/Upstream/CJPlayerController.h"
#include "game/Minigames/Upstream/UpstreamScene.h"
#include "game/Pet/CharacterAnimator.h"
#include "tests/game/Management/GameFixture.h"

#include <cmath>
#include <map>
#include <set>

namespace {

// The game's frame at 30 per second: one or two physics steps each.
constexpr float frame = 1.0f / 30.0f;

class UpstreamRoundTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        engine::Random::Seed(5);
        engine::Screen::SetSize(540, 960);
        StartAchievements();
        ASSERT_TRUE(StartGame().success);
        engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
        host = engine::GameObject::Create("MinigameManager")->AddComponent<MinigameManager>();
        MinigameAsset tuning;
        tuning.minigame = Minigame::Upstream;
        host->minigames = {tuning};
        MinigameScenes::RegisterAll();
        bool loaded = false;
        MinigameScenes::Load(Minigame::Upstream, [&loaded](bool up) { loaded = up; });
        Step(0.2f, frame);
        ASSERT_TRUE(loaded);
        map = engine::Object::FindFirstObjectOfType<CJMapGenerator>();
        pet = engine::Object::FindObjectsOfType<CJPlayerCharacter>(true).front();
        ASSERT_NE(map, nullptr);
        ASSERT_FALSE(pet->gameObject()->activeSelf()) << "the pet waits for the round";
    }

    // Starts the round (there is no start screen here, so it starts at once).
    void Start()
    {
        host->Initialize(Minigame::Upstream, [this](MinigameEndResponse r) { answers.push_back(r); });
        ASSERT_TRUE(map->gameStarted);
        ASSERT_TRUE(pet->gameObject()->activeSelf());
    }

    // A round with no logs but those the test places, and no birds unless it makes one.
    void StartEmpty()
    {
        Start();
        map->isBirdSpawnable = false;
        for (CJPlatform* platform : Children<CJPlatform>()) {
            engine::Object::Destroy(platform->gameObject());
        }
        for (CJCoin* coin : Children<CJCoin>()) {
            engine::Object::Destroy(coin->gameObject());
        }
        Step(frame, frame);
    }

    template <typename T> std::vector<T*> Children() const
    {
        return map->gameObject()->GetComponentsInChildren<T>();
    }

    CJPlatform* PlaceLog(int index, engine::Vector3 at)
    {
        engine::GameObject* made = engine::Object::Instantiate(
            map->platformPrefabs[static_cast<std::size_t>(index)], map->transform());
        made->transform()->position(at);
        return made->GetComponent<CJPlatform>();
    }

    void Drop(engine::Vector3 at, float speed = 0.0f)
    {
        pet->transform()->position(at);
        pet->verticalSpeed(speed);
    }

    // Steps until the pet has bounced (its vertical speed went from falling to rising), keeping the
    // height it had in the frame before.
    bool StepUntilBounce(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += frame) {
            const float before = pet->verticalSpeed();
            landedAt = pet->transform()->position().y;
            Step(frame, frame);
            if (before <= 0.0f && pet->verticalSpeed() > 0.0f) {
                return true;
            }
        }
        return false;
    }

    // Steps to the apex of the running jump and returns the height gained over `from`.
    float RiseFrom(float from)
    {
        float top = pet->transform()->position().y;
        for (int i = 0; i < 200 && pet->verticalSpeed() > 0.0f; ++i) {
            Step(frame, frame);
            top = std::max(top, pet->transform()->position().y);
        }
        return top - from;
    }

    float cameraY() const { return static_cast<float>(map->GetCameraHeight()); }

    MinigameManager* host = nullptr;
    CJMapGenerator* map = nullptr;
    CJPlayerCharacter* pet = nullptr;
    std::vector<MinigameEndResponse> answers;
    float landedAt = 0.0f;
};

// Indices into the scene's platformPrefabs.
constexpr int normalLog = 0;
constexpr int oneUseLog = 1;
constexpr int movingLog = 2;
constexpr int trapLog = 3;
constexpr int springLog = 4;

TEST_F(UpstreamRoundTest, RowsAtTheStartAndMoreAsTheCameraClimbs)
{
    Start();
    std::map<int, int> logsPerRow;
    for (const CJPlatform* platform : Children<CJPlatform>()) {
        ++logsPerRow[static_cast<int>(std::lround(platform->transform()->position().y))];
    }
    std::set<int> rows;
    for (const auto& [y, count] : logsPerRow) {
        rows.insert(y);
        EXPECT_GE(count, 1);
        EXPECT_LE(count, 4) << "a row of five positions never uses them all";
    }
    EXPECT_EQ(rows, (std::set<int>{5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55}));
    EXPECT_EQ(map->lastRow, static_cast<int>(UpstreamScene::cameraStart));

    // Carried up on springs forever, the camera climbs and a row appears 25 above it every 5 units.
    std::set<int> madeAt;
    for (int i = 0; i < 90; ++i) {
        Drop(pet->transform()->position() + engine::Vector3(0.0f, 1.0f, 0.0f), 20.0f);
        Step(frame, frame);
        for (const CJPlatform* platform : Children<CJPlatform>()) {
            const float y = platform->transform()->position().y;
            if (y > 60.0f) {
                madeAt.insert(static_cast<int>(y));
            }
        }
    }
    ASSERT_GE(madeAt.size(), 3u);
    int previous = -1;
    for (int y : madeAt) {
        if (previous >= 0) {
            EXPECT_GE(y - previous, 5) << "one row per 5 units of climb";
        }
        previous = y;
    }
    EXPECT_GE(map->lastRow + CJMapGenerator::rowSpacing, map->GetCameraHeight());
    // Logs the camera has left 20 below are gone.
    for (const CJPlatform* platform : Children<CJPlatform>()) {
        EXPECT_GT(platform->transform()->position().y, cameraY() - CJPlatform::destroyBelow - 2.0f);
    }
    EXPECT_EQ(host->score(), map->GetCameraHeight() / 5);
}

TEST_F(UpstreamRoundTest, BouncesReachTenOnALogAndThirtyFiveOnASpring)
{
    StartEmpty();
    struct Case {
        int log;
        float rise;
        bool spring;
    };
    for (const Case& c :
         {Case{normalLog, 10.0f, false}, Case{movingLog, 10.0f, false}, Case{springLog, 35.0f, true}}) {
        CJPlatform* platform = PlaceLog(c.log, {0.0f, 30.0f, 0.0f});
        if (platform->type == CJPlatform::Type::Moving) {
            platform->movementDirection = 0.0f;
        }
        // The camera follows a spring's throw far enough for the log to go below it.
        const engine::Handle<engine::GameObject> placed = platform->gameObject();
        Drop({0.0f, 31.5f, 0.0f}, -1.0f);
        ASSERT_TRUE(StepUntilBounce(1.0f)) << c.log;
        EXPECT_EQ(pet->CheckSpringBoost(), c.spring);
        // The physics step's integration loses a little under half a step of speed.
        EXPECT_NEAR(RiseFrom(landedAt), c.rise, 0.6f) << c.log;
        if (engine::GameObject* left = placed.get()) {
            engine::Object::Destroy(left);
        }
        Step(frame, frame);
    }
    EXPECT_FALSE(pet->isDead);
}

TEST_F(UpstreamRoundTest, FallingFlagFollowsTheWayThePetMoves)
{
    StartEmpty();
    PlaceLog(normalLog, {0.0f, 20.0f, 0.0f});
    Drop({0.0f, 26.0f, 0.0f});
    CharacterAnimator* animator = pet->characterAnimator.get();
    ASSERT_NE(animator, nullptr);
    Step(0.2f, frame);
    EXPECT_TRUE(animator->isFalling());
    ASSERT_TRUE(StepUntilBounce(2.0f));
    EXPECT_FALSE(animator->isFalling()) << "it rises after a bounce";
}

TEST_F(UpstreamRoundTest, OneUseLogBreaksAfterItsBounceAndTrapLetsThePetThrough)
{
    StartEmpty();
    CJPlatform* oneUse = PlaceLog(oneUseLog, {-5.0f, 20.0f, 0.0f});
    engine::Handle<engine::GameObject> oneUseObject = oneUse->gameObject();
    Drop({-5.0f, 21.0f, 0.0f}, -1.0f);
    ASSERT_TRUE(StepUntilBounce(0.5f));
    EXPECT_TRUE(oneUse->isLogBroken);
    EXPECT_TRUE(oneUse->isParticlePlayed);
    Step(CJPlatform::breakTime + 0.1f, frame);
    EXPECT_FALSE(oneUseObject) << "a one-use log is gone after its break";

    CJPlatform* trap = PlaceLog(trapLog, {5.0f, 30.0f, 0.0f});
    PlaceLog(normalLog, {5.0f, 15.0f, 0.0f});
    Drop({5.0f, 31.0f, 0.0f}, -1.0f);
    Step(0.3f, frame);
    EXPECT_TRUE(trap->isLogBroken);
    EXPECT_LT(pet->verticalSpeed(), 0.0f) << "no bounce off a trap";
    EXPECT_LT(pet->transform()->position().y, 30.0f);
    EXPECT_GT(pet->sfxCooldown, 0.0f) << "the trap sound played";
    // It keeps falling, onto the log below.
    ASSERT_TRUE(StepUntilBounce(2.0f));
    EXPECT_NEAR(pet->transform()->position().y, 15.0f, 1.5f);
}

TEST_F(UpstreamRoundTest, MovingLogSlidesTurnsAtTheEdgeAndAtARowMateAndGoesBelowTheCamera)
{
    StartEmpty();
    CJPlatform* moving = PlaceLog(movingLog, {9.0f, 30.0f, 0.0f});
    engine::Handle<engine::GameObject> object = moving->gameObject();
    const float yaw = moving->logBody->localEulerAngles().y;
    Step(0.5f, frame);
    EXPECT_NEAR(moving->transform()->position().x, 10.0f, 0.1f);
    Step(0.5f, frame);
    EXPECT_LT(moving->movementDirection, 0.0f) << "it turns once past the edge";
    EXPECT_NEAR(std::remainder(moving->logBody->localEulerAngles().y + yaw, 360.0f), 0.0f, 0.01f)
        << "its body swings round";
    Step(1.0f, frame);
    EXPECT_LT(moving->transform()->position().x, 10.0f);
    EXPECT_LT(moving->movementDirection, 0.0f) << "and not again on its way back";

    // A log of its row turns it back, as a contact would, and it does not slide through.
    PlaceLog(normalLog, {0.0f, 30.0f, 0.0f});
    moving->transform()->position({-6.0f, 30.0f, 0.0f});
    moving->movementDirection = 1.0f;
    Step(2.0f, frame);
    EXPECT_LT(moving->movementDirection, 0.0f);
    EXPECT_LT(moving->transform()->position().x, -3.3f);

    moving->transform()->position({0.0f, cameraY() - CJPlatform::destroyBelow, 0.0f});
    Step(frame, frame);
    EXPECT_FALSE(object);
}

TEST_F(UpstreamRoundTest, AFastFallStillLandsOnTheLog)
{
    StartEmpty();
    // Past a long fall the pet comes down at about 69 units per second, 1.4 per physics step: less
    // than the 2 units of the ground ray, so it cannot pass a log between two steps.
    PlaceLog(normalLog, {0.0f, 10.0f, 0.0f});
    Drop({0.0f, 14.0f, 0.0f}, -69.0f);
    ASSERT_TRUE(StepUntilBounce(0.2f));
    EXPECT_GT(pet->transform()->position().y, 8.0f);
}

TEST_F(UpstreamRoundTest, ThePetComesBackInOnTheOtherSide)
{
    StartEmpty();
    PlaceLog(normalLog, {0.0f, 0.0f, 0.0f});
    Drop({10.5f, 30.0f, 0.0f});
    Step(frame, frame);
    EXPECT_NEAR(pet->transform()->position().x, -9.45f, 0.01f);
}

TEST_F(UpstreamRoundTest, SteeringFollowsTheDragAtEveryScreenWidth)
{
    StartEmpty();
    for (int width : {540, 1080}) {
        engine::Screen::SetSize(width, width * 16 / 9);
        InputManager::OnDelta.Raise({static_cast<float>(width) / 54.0f, 0.0f});
        EXPECT_FLOAT_EQ(pet->horizontalDirection(), 10.0f) << width;
    }
    InputManager::OnDelta.Raise({0.0f, 0.0f});
    EXPECT_EQ(pet->horizontalDirection(), 0.0f) << "a still pointer stops the pet";
}

TEST_F(UpstreamRoundTest, CoinsAndBirds)
{
    StartEmpty();
    PlaceLog(normalLog, {0.0f, 10.0f, 0.0f});
    // A bird flying through a coin leaves it where it is.
    engine::GameObject* coin = engine::Object::Instantiate(map->coinPrefab, map->transform());
    coin->transform()->position({-6.0f, 30.0f, 0.0f});
    engine::GameObject* bird = engine::Object::Instantiate(map->birdPrefab, map->transform());
    bird->transform()->position({-6.0f, 30.0f, 0.0f});
    Step(0.2f, frame);
    EXPECT_FALSE(coin->destroyRequested());
    engine::Object::Destroy(bird);

    Drop({-6.0f, 30.5f, 0.0f});
    Step(0.2f, frame);
    EXPECT_EQ(host->coins(), 1);
    EXPECT_EQ(Children<CJCoin>().size(), 0u);

    // During a spring boost a bird pays a coin and is gone.
    engine::GameObject* caught = engine::Object::Instantiate(map->birdPrefab, map->transform());
    caught->transform()->position({4.0f, 40.0f, 0.0f});
    caught->GetComponent<CJBird>()->movementSpeed = 0.0f;
    pet->isSpring = true;
    Drop({4.0f, 39.5f, 0.0f}, 20.0f);
    Step(0.2f, frame);
    EXPECT_EQ(host->coins(), 2);
    EXPECT_TRUE(host->isOnGame());

    // Outside one it ends the round.
    engine::GameObject* hunter = engine::Object::Instantiate(map->birdPrefab, map->transform());
    hunter->transform()->position({-4.0f, 60.0f, 0.0f});
    hunter->GetComponent<CJBird>()->movementSpeed = 0.0f;
    pet->isSpring = false;
    Drop({-4.0f, 59.5f, 0.0f}, 20.0f);
    Step(0.2f, frame);
    EXPECT_TRUE(pet->isGameEnded);
    EXPECT_FALSE(host->isOnGame());
    EXPECT_EQ(host->coins(), 2);
}

TEST_F(UpstreamRoundTest, FallingFarBelowTheCameraEndsTheRoundOnce)
{
    StartEmpty();
    const int coinsBefore = game().coins();
    host->coins(3);
    Drop({0.0f, cameraY() - 44.0f, 0.0f}, -10.0f);
    Step(0.5f, frame);
    EXPECT_TRUE(pet->isDead);
    EXPECT_TRUE(pet->isGameEnded);
    EXPECT_FALSE(map->gameObject()->activeSelf()) << "no more rows once the pet is gone";
    EXPECT_FALSE(host->isOnGame());
    EXPECT_EQ(game().coins(), coinsBefore + 3) << "settled once";
    Step(0.5f, frame);
    EXPECT_EQ(game().coins(), coinsBefore + 3);
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const std::string& line) {
                                return line.find("CJPlayerCharacter: the round is over") != std::string::npos;
                            }),
              1);
}

} // namespace
