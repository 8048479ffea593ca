// SPDX-License-Identifier: MIT
// The Baker minigame in its real scene on the manual clock: swipes and steps, the skill and its gauge,
// the waves and how they speed up, the nine-cake stacks, pickups and the coin after a run of them, the
// cake that ends the round; and, with the host on a real pibo-backend, what a round pays and that a
// hop cut short by death pays nothing.
#include "engine/Physics/BoxCollider.h"
#include "engine/Platform/Screen.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Image.h"
#include "game/Minigames/Baker/TECoin.h"
#include "game/Minigames/Baker/TEPInterface.h"
#include "game/Minigames/Baker/TEPickup.h"
#include "game/Minigames/Baker/TEScore.h"
#include "game/Minigames/Baker/TETrap.h"
#include "game/Minigames/MinigameManager.h"
#include "game/Minigames/MinigameScenes.h"
#include "game/Pet/CharacterAnimator.h"
#include "tests/game/Management/GameFixture.h"
#include "tests/game/Minigames/BakerBoard.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using Place = TEPlayerCharacter::Place;

// Each quarter of the circle maps to one board step. The angles are those given to RoundDirection,
// not those of the finger on the screen: 45 degrees gives {0, 1} here, while SwipeFor uses the
// same direction for {1, 0}, so Move has to convert a swipe first.
TEST(BakerRules, SwipeAnglesRoundToBoardSteps)
{
    struct Case {
        float degrees;
        Place step;
    };
    // Halves round to even, so the quarter boundaries fall as the board expects.
    for (const Case& c : std::vector<Case>{{1.0f, {0, 1}},
                                           {45.0f, {0, 1}},
                                           {89.0f, {0, 1}},
                                           {91.0f, {-1, 0}},
                                           {179.0f, {-1, 0}},
                                           {181.0f, {0, -1}},
                                           {269.0f, {0, -1}},
                                           {271.0f, {1, 0}},
                                           {315.0f, {1, 0}},
                                           {359.0f, {1, 0}}}) {
        // The angles stay at least one degree away from the quarter boundaries, so rounding in the
        // sine and cosine cannot push a case into the neighbouring quarter.
        const float radians = c.degrees * std::numbers::pi_v<float> / 180.0f;
        const Place got = TEPlayerCharacter::RoundDirection({std::cos(radians), std::sin(radians)});
        EXPECT_EQ(got, c.step) << c.degrees << " degrees gave " << got.x << ", " << got.y;
    }
    // The boundaries themselves, exactly.
    EXPECT_EQ(TEPlayerCharacter::RoundDirection({1.0f, 0.0f}), (Place{1, 0}));
    // Written as whole numbers because the cosine of 90 degrees in float is not exactly 0 and
    // would land beside the boundary. On all four boundaries the first index wins: 0 and 270
    // degrees give {1, 0}, 90 and 180 give {-1, 0}.
    EXPECT_EQ(TEPlayerCharacter::RoundDirection({0.0f, 1.0f}), (Place{-1, 0}));
    EXPECT_EQ(TEPlayerCharacter::RoundDirection({-1.0f, 0.0f}), (Place{-1, 0}));
    EXPECT_EQ(TEPlayerCharacter::RoundDirection({0.0f, -1.0f}), (Place{1, 0}));
}

// Resets the application before and after each test, since the scene, the clock and the round's
// started flag are shared state that would otherwise leak into the next test.
class BakerBoardTest : public ::testing::Test, protected BakerBoard {
protected:
    void SetUp() override
    {
        engine::Application::Reset();
        Build();
    }
    void TearDown() override { engine::Application::Reset(); }

    // The pet's pedestal as a pair of board indices; the board is three by three and the pet
    // starts in the middle, at {1, 1}.
    Place At() const { return {pet->currentSquareX(), pet->currentSquareY()}; }
    float PetHeight() const { return pet->transform()->position().y; }
};

// Compares the swipe with the way the pet moves on the screen, seen through the real camera. This
// ties the board steps in SwipeFor to what the player sees.
TEST_F(BakerBoardTest, ThePetHopsTheWayTheFingerSwiped)
{
    // The projection depends on the screen's shape, so a portrait size is fixed before any point
    // is converted.
    engine::Screen::SetSize(540, 960);
    const auto* camera = engine::Object::FindFirstObjectOfType<engine::Camera>();
    StartWithoutWaves();
    for (const Place step : {Place{1, 0}, Place{-1, 0}, Place{0, 1}, Place{0, -1}}) {
        const engine::Vector3 before = camera->WorldToScreenPoint(pet->transform()->position());
        const engine::Vector2 swipe = SwipeFor(step.x, step.y);
        Hop(step.x, step.y);
        const engine::Vector3 after = camera->WorldToScreenPoint(pet->transform()->position());
        const engine::Vector2 moved{after.x - before.x, after.y - before.y};
        // Both vectors have length 1, so the product is the cosine of the angle between them:
        // above 0.8 means less than about 37 degrees apart. The four swipes are 90 degrees apart,
        // so a wrong step cannot pass, and a pet that stays put gives no valid direction and fails
        // as well.
        EXPECT_GT(glm::dot(glm::normalize(moved), swipe), 0.8f)
            << "swiped " << swipe.x << ", " << swipe.y << " but the pet went " << moved.x << ", " << moved.y;
        // Back to the middle, the only pedestal from which all four steps stay on the board.
        Hop(-step.x, -step.y);
    }
}

// Walks one path whose heights make each rule show once: a step up of 1 is free, a step up of 2
// spends the skill, and a step down costs nothing.
TEST_F(BakerBoardTest, StepsUpOfTwoNeedTheSkillAndSwipesOffTheBoardDoNothing)
{
    // Before the host starts the round a swipe does nothing.
    Hop(-1, 0);
    // The hop was refused, so the pet is still on its starting pedestal.
    EXPECT_EQ(At(), (Place{1, 1}));

    StartWithoutWaves();
    Hop(-1, 0);
    EXPECT_EQ(At(), (Place{0, 1}));
    Hop(-1, 0);
    EXPECT_EQ(At(), (Place{0, 1})) << "off the board";

    // Built while the pet stands at {0, 1}, so no cake falls on it. The heights become 1, 3 and 5,
    // which makes each move from one to the next a step up of 1 or 2.
    Stack(1, 1, 1);
    Stack(2, 1, 3);
    Stack(2, 2, 5);
    Hop(1, 0);
    EXPECT_EQ(At(), (Place{1, 1})) << "a step up of exactly 1 is free";
    EXPECT_NEAR(PetHeight(), 1.0f, 1e-4f);
    // Still zero, so the step up of 1 did not touch the skill.
    EXPECT_FLOAT_EQ(pet->currentSkillCooldown(), 0.0f);

    Hop(1, 0);
    EXPECT_EQ(At(), (Place{2, 1})) << "a step up of 2 with the skill ready";
    EXPECT_NEAR(PetHeight(), 3.0f, 1e-4f);
    // Hop has already waited out the move, so part of the cooldown has run off by now; more than 2
    // s must still be left.
    EXPECT_GT(pet->currentSkillCooldown(), 2.0f);

    // From height 3 to height 5 is again a step up of 2, refused only because the skill was just
    // spent.
    Hop(0, 1);
    EXPECT_EQ(At(), (Place{2, 1})) << "the skill is cooling down";
    Hop(-1, 0);
    EXPECT_EQ(At(), (Place{1, 1})) << "a step down is always free";
    EXPECT_NEAR(PetHeight(), 1.0f, 1e-4f);

    // Waits the whole cooldown, although some of it has already passed, so the skill is ready for
    // certain.
    Frames(pet->skillCooldown);
    Hop(1, 0);
    EXPECT_EQ(At(), (Place{2, 1})) << "the skill is ready again";
}

// Listens to the values the pet sends to the gauge and then checks the widget itself, so both the
// sender and the display are covered.
TEST_F(BakerBoardTest, TheSkillGaugeEmptiesOnASkillStepAndNeverShowsMoreThanFull)
{
    StartWithoutWaves();
    std::vector<float> shown;
    engine::Subscription watch =
        pet->onChangeTimeSkillCooldown.Add([&shown](float v) { shown.push_back(v); });
    // Two cakes next to the pet make a step up of 2, the smallest that spends the skill.
    Stack(1, 2, 2);
    Hop(0, 1);
    ASSERT_EQ(At(), (Place{1, 2}));
    ASSERT_FALSE(shown.empty());
    // Runs well past the end of the cooldown in uneven steps of 0.07 s. A step that carries the
    // timer beyond its end must still be shown as 1 and not as more.
    Frames(pet->skillCooldown + 1.5f, 0.07f);

    EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [](float v) { return v >= 0.0f && v <= 1.0f; }));
    EXPECT_LT(*std::min_element(shown.begin(), shown.end()), 0.1f) << "emptied right after the skill step";
    EXPECT_FLOAT_EQ(shown.back(), 1.0f);
    auto* display = engine::Object::FindFirstObjectOfType<TEPInterface>();
    EXPECT_FLOAT_EQ(display->skillCooldownImage->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(display->lastSkillCooldown(), 1.0f);
}

// The gauge glides to a new value and does not jump: after 0.1 s it lies between 0 and 0.5, after
// 0.3 s it has arrived and its holder is back at normal size.
TEST_F(BakerBoardTest, TheCoinGaugeMovesFromWhereItStands)
{
    auto* display = engine::Object::FindFirstObjectOfType<TEPInterface>();
    display->ChangeCoins(0.5f);
    Frames(0.1f);
    const float midway = display->coinCooldownImage->fillAmount();
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 0.5f);
    Frames(0.2f);
    EXPECT_FLOAT_EQ(display->coinCooldownImage->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(display->coinHolder->localScale().x, 1.0f);
}

// Lets the real waves run for about 160 s and watches the pause between them, the differences in
// height and the size of the stacks.
TEST_F(BakerBoardTest, WavesComeFasterToOneSecondStayWithinReachAndStacksKeepNineCakes)
{
    // The pet is out of the cakes' way, so the waves never stop.
    pet->gameObject()->GetComponent<engine::BoxCollider>()->enabled(false);
    // Set directly and not through StartWithoutWaves, which would switch the spawner off.
    TEGameManager::initialized(true);
    Frames(frame);
    EXPECT_FLOAT_EQ(spawn->spawnCooldown, 2.8f) << "the first shortening is on the first frame";
    EXPECT_NEAR(spawn->currentSpawnCooldown(), 2.8f, 1e-4f) << "and so is the first wave";
    Frames(10.0f);
    // The pause shrinks by 0.2 at a time: 2.8, then 2.6 after ten more seconds. Eight further cuts
    // bring it to 1.0, where it stays.
    EXPECT_FLOAT_EQ(spawn->spawnCooldown, 2.6f);

    float spread = 0.0f;
    int most = 0;
    for (int second = 0; second < 150; ++second) {
        // Coarser steps than usual keep the long run short; the heights are sampled once a second.
        Frames(1.0f, 0.05f);
        // Starts outside any real height, so the first pedestal sets both ends.
        float low = 1e9f;
        float high = -1e9f;
        for (const auto& square : spawn->squares) {
            low = std::min(low, square->height);
            high = std::max(high, square->height);
            most = std::max(most, square->cakeCount());
        }
        spread = std::max(spread, high - low);
    }
    EXPECT_FLOAT_EQ(spawn->spawnCooldown, 1.0f);
    // A wave drops on pedestals at most 2 above the lowest, which then stand 3 above it.
    EXPECT_LE(spread, 3.0f);
    // A cake dropped this frame is counted until the next frame trims the stack.
    EXPECT_GE(most, TESquare::maxCakes);
    // The one extra allows for a cake that has been dropped but not yet trimmed away.
    EXPECT_LE(most, TESquare::maxCakes + 1);
    EXPECT_GT(spawn->minHeight(), 9.0f) << "the lowest pedestal rose with the waves";
}

// The height counts all cakes ever dropped, while the stack keeps only the newest nine. Removing
// old cakes must not lower the pedestal, or the pet's steps would change.
TEST_F(BakerBoardTest, APedestalKeepsItsNineNewestCakesAndItsHeight)
{
    StartWithoutWaves();
    // The corner pedestal is used because the pet stands in the middle and must not be hit.
    Stack(0, 0, 12);
    TESquare* square = Square(0, 0);
    EXPECT_EQ(square->cakeCount(), TESquare::maxCakes);
    EXPECT_FLOAT_EQ(square->height, 12.0f);
    EXPECT_FLOAT_EQ(square->position().y, 12.0f);
    const float lowestCake = square->cakes().front()->transform()->position().y;
    // The top cake is at 12 and nine are kept, so the lowest is at 12 - 8 = 4.
    EXPECT_FLOAT_EQ(lowestCake, 4.0f) << "the three oldest are gone";
    EXPECT_TRUE(pet->alive());
}

// Falling and landed cakes are told apart: the pet may stand on a landed cake, but one dropped on
// its own pedestal kills it.
TEST_F(BakerBoardTest, ACakeFallingOnThePetKillsItButALandedCakeNever)
{
    StartWithoutWaves();
    Stack(1, 2, 1);
    Hop(0, 1);
    ASSERT_EQ(At(), (Place{1, 2}));
    Frames(0.5f);
    EXPECT_TRUE(pet->alive()) << "standing on a landed cake";

    Square(1, 2)->SpawnCube();
    // Waits for the whole fall and a little more, so the cake has reached the pet.
    Frames(Square(1, 2)->timeMove + 0.2f);
    EXPECT_FALSE(pet->alive());
    EXPECT_TRUE(pet->animator->isDead());
    Hop(0, -1);
    EXPECT_EQ(At(), (Place{1, 2})) << "a dead pet does not hop";
}

// The first coin comes after 12 pickups, and each later one after one fewer, down to a least
// number: 12, 11, 10, 9, 8, 7, 6, 6. Pickups are taken by calling AddScore, so nothing depends on
// where the new ones appear.
TEST_F(BakerBoardTest, APickupRisesWithItsPedestalAndTheTwelfthIsFollowedByACoin)
{
    StartWithoutWaves();
    spawn->SpawnScore(1);
    // The newest pickup's place is last in the list. Index 4 is the middle of the board, where the
    // pet stands, and a cake stacked there would kill it.
    const int index = spawn->occupiedPositions().back();
    ASSERT_NE(index, 4) << "choose a seed that keeps the first pickup off the pet's pedestal";
    TESquare* square = spawn->squares[static_cast<std::size_t>(index)].get();
    Stack(square->firstInt, square->secondInt, 1);
    auto* pickup = engine::Object::FindFirstObjectOfType<TEScore>();
    ASSERT_NE(pickup, nullptr);
    EXPECT_NEAR(pickup->transform()->position().y, square->position().y, 1e-4f);

    std::vector<float> fills;
    engine::Subscription watch = pet->onChangeScoreFillAmount.Add([&fills](float v) { fills.push_back(v); });
    // Counts the coins lying in the scene. No frame passes during the calls to take, so none can
    // be collected or disappear between the counts.
    auto coins = [] { return engine::Object::FindObjectsOfType<TECoin>().size(); };
    auto take = [this] {
        pet->AddScore();
        // The test takes each new pickup at once, so the board never fills up.
        spawn->RemoveOccupiedPosition(spawn->occupiedPositions().back());
    };
    for (int i = 0; i < 11; ++i) {
        take();
    }
    EXPECT_EQ(coins(), 0u);
    take();
    EXPECT_EQ(coins(), 1u) << "the twelfth pickup brings a coin";
    EXPECT_EQ(pet->scoreToCoin(), 11);
    // The gauge shows the pickups so far over the number needed, so the eleventh gives 11 / 12.
    // The twelfth brings the coin and sets the gauge back to 0.
    EXPECT_FLOAT_EQ(fills[10], 11.0f / 12.0f);
    EXPECT_FLOAT_EQ(fills[11], 0.0f);
    for (int i = 0; i < 11; ++i) {
        take();
    }
    EXPECT_EQ(coins(), 2u) << "the next coin after eleven";
    // These 46 pickups bring six more coins, which makes eight with the two before. The second 6
    // shows that the number stops falling there.
    for (int i = 0; i < 10 + 9 + 8 + 7 + 6 + 6; ++i) {
        take();
    }
    EXPECT_EQ(pet->scoreToCoin(), TEPlayerCharacter::leastScoreToCoin);
    EXPECT_EQ(coins(), 8u);
}

// Unloads the scene while a wave is under way and loads it again. The second pass must find the
// round not started and a working pet, although the flag in TEGameManager outlives the scene's
// objects.
TEST(BakerScene, UnloadedMidWaveAndLoadedAgainStartsClean)
{
    engine::Application::Reset();
    engine::SceneManager::Register(MinigameScenes::BuildIndex(Minigame::Baker), "Baker", BakerScene::Build);
    for (int round = 0; round < 2; ++round) {
        engine::SceneManager::LoadSceneAdditive(MinigameScenes::BuildIndex(Minigame::Baker));
        BakerBoard::Frames(BakerBoard::frame * 2);
        auto* pet = engine::Object::FindFirstObjectOfType<TEPlayerCharacter>();
        ASSERT_NE(pet, nullptr);
        EXPECT_FALSE(TEGameManager::initialized()) << "a new scene waits for the host";
        // Without its collider the pet cannot be hit, so the round cannot end before the scene is
        // unloaded.
        pet->gameObject()->GetComponent<engine::BoxCollider>()->enabled(false);
        // Starts the round with the event, as no host exists in this test.
        MinigameManager::OnInitialize.Raise();
        // Cakes falling, pickups on the board, the wave's routine waiting between cakes.
        // The second wave's first cake is falling.
        BakerBoard::Frames(3.0f);
        const auto traps = engine::Object::FindObjectsOfType<TETrap>();
        // Makes sure that the scene really is unloaded mid-fall; without a falling cake the rest
        // would prove little.
        ASSERT_TRUE(
            std::any_of(traps.begin(), traps.end(), [](const TETrap* trap) { return !trap->landed(); }));
        engine::SceneManager::UnloadScene(MinigameScenes::BuildIndex(Minigame::Baker));
        // Keeps the clock running after the unload, so a routine or a cake left behind would get
        // the chance to act on objects that are gone.
        BakerBoard::Frames(2.0f);
        EXPECT_EQ(engine::Object::FindFirstObjectOfType<TEPlayerCharacter>(), nullptr);
        EXPECT_FALSE(TEGameManager::initialized());
    }
    engine::Application::Reset();
}

// The host on a real pibo-backend: what the round pays, and what it must not.
class BakerRoundTest : public GameFixture, protected BakerBoard {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ASSERT_TRUE(StartGame().success);
        // The host must exist and know the game's settings before the scene is built and the round
        // is started.
        host = engine::GameObject::Create("MinigameManager")->AddComponent<MinigameManager>();
        MinigameAsset tuning;
        tuning.minigame = Minigame::Baker;
        host->minigames = {tuning};
        Build();
        // No start screen in this scene: the round starts at once.
        host->Initialize(Minigame::Baker, [this](MinigameEndResponse r) { answers.push_back(r); });
        ASSERT_TRUE(TEGameManager::initialized());
        ASSERT_EQ(spawn->occupiedPositions().size(), static_cast<std::size_t>(TESpawn::pickupsOnBoard));
        // Switched off only after the round has begun: the pickups are already laid out, and no
        // wave can disturb the tests.
        spawn->enabled(false);
    }

    // Counts the pickups taken by their lines in the log, apart from the host's score, so the two
    // can be checked against each other. It depends on the wording of those lines.
    int Taken() const
    {
        return static_cast<int>(
            std::count_if(log.lines().begin(), log.lines().end(), [](const std::string& line) {
                return line.find("TEPickup: ") != std::string::npos;
            }));
    }

    MinigameManager* host = nullptr;
    std::vector<MinigameEndResponse> answers;
};

// First collects pickups on a level board, then kills the pet in the middle of a hop and checks
// that the score, the pickups and the payment stay as they were at that moment.
TEST_F(BakerRoundTest, PickupsPayTheRoundAndADeathEndsItOnceWithNothingPaidAfter)
{
    const int coinsBefore = game().coins();
    // Every pedestal once, all at the same height: each pickup on the board is taken.
    for (Place step : {Place{-1, 0}, Place{0, -1}, Place{1, 0}, Place{1, 0}, Place{0, 1}, Place{0, 1},
                       Place{-1, 0}, Place{-1, 0}}) {
        Hop(step.x, step.y);
    }
    const int taken = Taken();
    // May be more than the number laid out at first, because each pickup taken is replaced and the
    // replacement can lie on the path still ahead.
    ASSERT_GE(taken, TESpawn::pickupsOnBoard);
    EXPECT_EQ(host->score(), TEScore::points * taken);
    EXPECT_EQ(spawn->occupiedPositions().size(), static_cast<std::size_t>(TESpawn::pickupsOnBoard));

    // A hop toward a pickup, cut short by a cake: the pet must not arrive and take it.
    const int target = spawn->occupiedPositions().front();
    TESquare* square = spawn->squares[static_cast<std::size_t>(target)].get();
    // Goes straight to the chosen pedestal without a swipe, so the pickup can lie anywhere on the
    // board.
    pet->MoveTo(square->firstInt, square->secondInt);
    // One frame starts the hop but does not finish it, so the death falls in between.
    Frames(frame);
    const int scoreAtDeath = host->score();
    pet->Die();
    // The second call must change nothing: the round ends once, as the log count below confirms.
    pet->Die();
    Frames(3.0f);
    EXPECT_FALSE(host->isOnGame());
    EXPECT_EQ(Taken(), taken);
    EXPECT_EQ(host->score(), scoreAtDeath);
    const engine::Vector3 at = pet->transform()->position();
    // Measured along the floor only: the pet must have stopped short of the pedestal, not merely
    // missed the pickup.
    EXPECT_GT(std::abs(at.x - square->position().x) + std::abs(at.z - square->position().z), 0.3f);
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const std::string& line) {
                                return line.find("MinigameManager: Baker round ended") != std::string::npos;
                            }),
              1);
    // The purse grew by the host's coins exactly once; a second payment would show here.
    EXPECT_EQ(game().coins(), coinsBefore + host->coins());
}

} // namespace
