// SPDX-License-Identifier: MIT
#include "game/Pet/Character.h"

#include "engine/App/Application.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Navigation/NavMeshSource.h"
#include "engine/Navigation/NavMeshSurface.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/Pet/CharacterAnimator.h"
#include "game/Pet/CharacterTemplate.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

// Drives the pet through Move and Jump on a small navigation mesh and checks its path, animation
// flags, final place and heading, and how often the callbacks ran. The fixture builds the scene, a
// test gives an order, and Step then advances the engine in fixed frames, since walking, turning
// and landing take several of them. Checks placed before a Step see what the order did at once;
// those after it see the outcome. Counters captured by reference show a callback that came early,
// twice or not at all.
constexpr float Frame = 1.0f / 30.0f;
using engine::Vector3;

// The pet on a real navigation mesh: a 10 x 10 floor, and a table (not walkable) to jump onto.
class CharacterMovementTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so the tests can use pet and its
    // agent without checking them again.
    void SetUp() override
    {
        engine::Application::Reset();
        engine::GameObject* floor = engine::GameObject::Create("floor");
        // The box is 1 high and centred at -0.5, so its top is at y = 0, the height of the walking
        // targets, which stay within its 5 units to each side.
        floor->transform()->position(Vector3(0.0f, -0.5f, 0.0f));
        floor->AddComponent<engine::BoxCollider>()->size(Vector3(10.0f, 1.0f, 10.0f));
        floor->AddComponent<engine::NavMeshSource>();
        ASSERT_TRUE(floor->AddComponent<engine::NavMeshSurface>()->Build().ok());

        engine::GameObject* object = CharacterTemplate::Build(nullptr);
        object->transform()->position(Vector3(-2.0f, 0.0f, 0.0f));
        pet = object->GetComponent<Character>();
        Step(Frame);
        ASSERT_TRUE(pet->agent()->isOnNavMesh());
    }
    void TearDown() override { engine::Application::Reset(); }

    static void Step(float seconds)
    {
        // Adding 0.5 before the cast rounds to the nearest frame, so a quotient just under a whole
        // number loses none: Step(0.5f) gives about 15.5 and runs 15 frames.
        for (int frame = 0; frame < static_cast<int>(seconds / Frame + 0.5f); ++frame) {
            engine::Application::StepFrame(Frame);
        }
    }

    Vector3 position() const { return pet->transform()->position(); }
    float facing() const { return pet->transform()->eulerAngles().y; }

    Character* pet = nullptr;
};

TEST_F(CharacterMovementTest, WalksThereTurnsAndCallsBackOnce)
{
    int arrivals = 0;
    pet->Move(MovementMode::Walk, Vector3(2.0f, 0.0f, 2.0f), 90.0f, [&] { ++arrivals; });
    EXPECT_TRUE(pet->animator()->isWalking());
    EXPECT_FALSE(pet->animator()->isRunning());
    EXPECT_TRUE(pet->hasPath());
    Step(8.0f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(pet->hasPath());
    EXPECT_LT(glm::distance(position(), Vector3(2.0f, 0.0f, 2.0f)), 0.1f);
    EXPECT_NEAR(facing(), 90.0f, 0.01f);
    EXPECT_FALSE(pet->animator()->isWalking()) << "standing still after the turn";

    // The count carries on from the walk, so 2 means one more arrival and no late repeat of the
    // first.
    pet->Move(MovementMode::Run, Vector3(-2.0f, 0.0f, 2.0f), 90.0f, [&] { ++arrivals; });
    EXPECT_TRUE(pet->animator()->isRunning());
    EXPECT_FLOAT_EQ(pet->agent()->speed(), pet->runningSpeed);
    Step(5.0f);
    EXPECT_EQ(arrivals, 2);
    EXPECT_FALSE(pet->animator()->isRunning());
}

TEST_F(CharacterMovementTest, ANewMoveDropsTheCallbackOfTheOneUnderWay)
{
    int first = 0;
    int second = 0;
    pet->Move(MovementMode::Walk, Vector3(2.0f, 0.0f, 0.0f), 0.0f, [&] { ++first; });
    // Fifteen frames leave the first walk unfinished, so the second Move interrupts it.
    Step(0.5f);
    pet->Move(MovementMode::Walk, Vector3(-2.0f, 0.0f, 3.0f), 0.0f, [&] { ++second; });
    Step(10.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_LT(glm::distance(position(), Vector3(-2.0f, 0.0f, 3.0f)), 0.1f);
}

TEST_F(CharacterMovementTest, AMoveToWhereItStandsOnlyTurns)
{
    int turned = 0;
    pet->Move(MovementMode::Run, position() + Vector3(0.05f, 0.0f, 0.0f), 180.0f, [&] { ++turned; });
    EXPECT_FALSE(pet->hasPath());
    EXPECT_FALSE(pet->animator()->isRunning());
    EXPECT_TRUE(pet->animator()->isWalking()) << "the turn steps round on the spot";
    EXPECT_EQ(turned, 0) << "not before the turn";
    Step(pet->rotationTime + 0.1f);
    EXPECT_EQ(turned, 1);
    // 180 and -180 degrees are the same heading, hence the absolute value.
    EXPECT_NEAR(std::abs(facing()), 180.0f, 0.01f);

    // Already facing that way: at once.
    pet->Move(MovementMode::Walk, position(), facing(), [&] { ++turned; });
    EXPECT_EQ(turned, 2);

    // During a walk, the walk keeps its callback.
    int walked = 0;
    pet->Move(MovementMode::Walk, Vector3(2.0f, 0.0f, 0.0f), 0.0f, [&] { ++walked; });
    // No frame has passed since the walk began, so position() and facing() still describe where
    // the pet stands: nothing to turn, and the callback runs inside the call.
    pet->Move(MovementMode::Walk, position(), facing(), [&] { ++turned; });
    EXPECT_EQ(turned, 3);
    EXPECT_TRUE(pet->hasPath());
    Step(8.0f);
    EXPECT_EQ(walked, 1);
}

TEST_F(CharacterMovementTest, JumpsOntoFurnitureOffTheMeshAndBackOntoIt)
{
    const Vector3 start = position();
    const Vector3 table(0.0f, 0.6f, 0.0f);
    int landed = 0;
    float highest = 0.0f;
    pet->Jump(false, table, 90.0f, 0.5f, [&] { ++landed; });
    EXPECT_FALSE(pet->agent()->enabled()) << "off the mesh from the take-off";
    // Stepped by hand rather than with Step, because the top of the arc shows only if the height
    // is sampled after each frame. The extra 0.2 seconds leave about six frames for the landing.
    for (int frame = 0; frame < static_cast<int>((pet->jumpTime + 0.2f) / Frame); ++frame) {
        engine::Application::StepFrame(Frame);
        highest = std::max(highest, position().y);
    }
    EXPECT_EQ(landed, 1);
    EXPECT_LT(glm::distance(position(), table), 1e-3f);
    EXPECT_NEAR(facing(), 90.0f, 0.01f);
    // The arc's top is the midpoint of both heights plus the requested 0.5: from 0 to 0.6 that is
    // 0.3 + 0.5 = 0.8. A straight slide would never rise above 0.6.
    EXPECT_NEAR(highest, (start.y + table.y) / 2.0f + 0.5f, 0.02f) << "an arc as high as asked, not a slide";
    Step(1.0f);
    EXPECT_LT(glm::distance(position(), table), 1e-3f) << "nothing pulls it back onto the mesh";

    // With true as the first argument the agent is enabled again after the landing; the jump onto
    // the table passed false and stayed off the mesh.
    pet->Jump(true, start, 270.0f, 0.5f, [&] { ++landed; });
    Step(pet->jumpTime + 0.2f);
    EXPECT_EQ(landed, 2);
    EXPECT_TRUE(pet->agent()->enabled());
    EXPECT_TRUE(pet->agent()->isOnNavMesh());
    EXPECT_LT(glm::distance(position(), start), 0.05f) << "on the mesh where it took off";

    int walked = 0;
    pet->Move(MovementMode::Walk, Vector3(2.0f, 0.0f, 2.0f), 0.0f, [&] { ++walked; });
    Step(8.0f);
    EXPECT_EQ(walked, 1) << "it walks again once back on the mesh";
}

} // namespace
