// SPDX-License-Identifier: MIT
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/App/Application.h"
#include "engine/Navigation/NavMeshSource.h"
#include "engine/Navigation/NavMeshSurface.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/PrimitiveMesh.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <functional>

namespace engine {
namespace {

// Checks how a NavMeshAgent plans, walks, stops and arrives on a mesh that a NavMeshSurface builds
// from scene objects. A test lays out boxes with House or AddBox, calls Build on the surface,
// places an agent and advances fixed frames of 1/30 s. ArrivalWatch sits beside the agent: Begin
// sets the destination and starts a walk, Check looks at the agent's state and counts the arrival,
// and Walk calls Check after each frame. Begin needs a mesh to be there already, since it asserts
// that the destination is accepted.
constexpr float Frame = 1.0f / 30.0f;

// The way the game waits for an agent: a walk is under way until the agent has no path pending, is
// within its stopping distance and holds no path any more.
struct ArrivalWatch {
    NavMeshAgent* agent = nullptr;
    bool walking = false;
    int arrivals = 0;
    // Judged at the latest arrival, as the straight distance from where Begin was called. It
    // exposes an arrival reported while the agent still stands at its start.
    bool movedBeforeArrival = false;
    Vector3 start{0.0f};

    // The assertion returns from this method alone. After a refused destination walking keeps its
    // earlier value and the caller carries on.
    void Begin(Vector3 destination)
    {
        start = agent->transform()->position();
        ASSERT_TRUE(agent->SetDestination(destination));
        walking = true;
    }
    // Right after a destination is set the agent may have no path yet, which looks the same as
    // having finished; the pathPending test keeps the two apart. Clearing walking limits each
    // Begin to one arrival, however often this is called afterwards.
    void Check()
    {
        if (walking && !agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance() &&
            !agent->hasPath()) {
            walking = false;
            ++arrivals;
            movedBeforeArrival = glm::distance(agent->transform()->position(), start) > 0.5f;
        }
    }
};

class NavMeshAgentTest : public ::testing::Test {
protected:
    void SetUp() override { Application::Reset(); }
    void TearDown() override { Application::Reset(); }

    // A house-like root: a 20 x 20 floor and, optionally, a wall across the middle (x = 0, z from -6 to 6).
    static NavMeshSurface* House(bool wall)
    {
        // Sets up the objects without building, so callers can alter them first and must call
        // Build themselves.
        GameObject* root = GameObject::Create("house");
        auto* surface = root->AddComponent<NavMeshSurface>();
        // Centred at y -0.5 with height 1, which puts the walking surface at y = 0.
        AddBox(root, "floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f));
        if (wall) {
            // Occupies x from -0.5 to 0.5. The floor reaches z = 10 on both sides, so a gap 4 wide
            // is left at each end of the wall.
            AddBox(root, "wall", Vector3(0.0f, 1.0f, 0.0f), Vector3(1.0f, 2.0f, 12.0f));
        }
        return surface;
    }

    // The collider supplies the shape and NavMeshSource marks the object for the build; without an
    // enabled mark the box is ignored.
    static GameObject* AddBox(GameObject* parent, const std::string& name, Vector3 position, Vector3 size)
    {
        GameObject* object = GameObject::Create(name, parent->transform());
        object->transform()->position(position);
        object->AddComponent<BoxCollider>()->size(size);
        object->AddComponent<NavMeshSource>();
        return object;
    }

    static NavMeshAgent* Agent(Vector3 position)
    {
        GameObject* pet = GameObject::Create("pet");
        // Placed before the component is added, so the agent starts out where it is meant to
        // stand. One test expects it on the mesh with no frame in between.
        pet->transform()->position(position);
        return pet->AddComponent<NavMeshAgent>();
    }

    // Steps frames until the watch sees an arrival and then some more, calling `each` every frame.
    static void Walk(ArrivalWatch& watch, float seconds, const std::function<void()>& each = {})
    {
        // Runs the full time even after an arrival, so a second, false one would be counted too.
        // 15 seconds come to about 450 frames.
        for (int frame = 0; frame < static_cast<int>(seconds / Frame); ++frame) {
            Application::StepFrame(Frame);
            watch.Check();
            // The default is an empty function, and calling one of those throws.
            if (each) {
                each();
            }
        }
    }
};

TEST_F(NavMeshAgentTest, WalksAroundAWallAndArrivesExactlyOnce)
{
    for (float stopping : {0.0f, 1.0f}) {
        // The fixture resets around the whole test, not between passes, so without this the second
        // pass would also hold the first one's house and agent.
        Application::Reset();
        NavMeshSurface* house = House(true);
        ASSERT_TRUE(house->Build().ok());
        NavMeshAgent* agent = Agent(Vector3(-5.0f, 0.0f, 0.0f));
        agent->stoppingDistance(stopping);
        Application::StepFrame(Frame);
        ASSERT_TRUE(agent->isOnNavMesh());

        ArrivalWatch watch{agent};
        const Vector3 destination(5.0f, 0.0f, 0.0f);
        watch.Begin(destination);
        EXPECT_TRUE(agent->pathPending()) << "planning waits for the next update";
        watch.Check();
        EXPECT_EQ(watch.arrivals, 0) << "never done before it has moved";

        bool crossedWall = false;
        Walk(watch, 15.0f, [&] {
            Vector3 p = agent->transform()->position();
            // The wall's footprint, tested each frame. Once true it stays true, so a crossing in
            // the middle of the walk is still known at the end.
            crossedWall = crossedWall || (std::abs(p.x) < 0.5f && std::abs(p.z) < 6.0f);
        });
        EXPECT_EQ(watch.arrivals, 1) << stopping;
        EXPECT_TRUE(watch.movedBeforeArrival);
        EXPECT_FALSE(crossedWall) << "it went around";
        float left = glm::distance(agent->transform()->position(), destination);
        // Together the two bounds ask for a stop at the stopping distance, not merely inside it:
        // 0.95 to 1.05 for 1. For 0 the lower bound is always met.
        EXPECT_LE(left, stopping + 0.05f);
        EXPECT_GE(left, stopping - 0.05f);
        // It faces the way it was walking at the end: roughly from the wall's end towards the goal.
        Vector3 forward = agent->transform()->rotation() * Vector3(0.0f, 0.0f, 1.0f);
        // From the wall's end at (0, 6) to the goal at (5, 0) the direction has x of about 0.64,
        // so 0.3 leaves room for rounded corners and turning.
        EXPECT_GT(forward.x, 0.3f);
    }
}

TEST_F(NavMeshAgentTest, UnreachableDestinationEndsAtTheNearestPointAndStillArrives)
{
    GameObject* root = GameObject::Create("islands");
    auto* surface = root->AddComponent<NavMeshSurface>();
    // The islands cover x from -9 to -1 and from 2 to 10. The gap of 3 cannot be walked, and the
    // agent is expected to halt about half a unit short of the edge at -1.
    AddBox(root, "left", Vector3(-5.0f, -0.5f, 0.0f), Vector3(8.0f, 1.0f, 8.0f));
    AddBox(root, "right", Vector3(6.0f, -0.5f, 0.0f), Vector3(8.0f, 1.0f, 8.0f));
    ASSERT_TRUE(surface->Build().ok());
    NavMeshAgent* agent = Agent(Vector3(-5.0f, 0.0f, 0.0f));
    ArrivalWatch watch{agent};
    watch.Begin(Vector3(6.0f, 0.0f, 0.0f));
    Walk(watch, 6.0f);
    EXPECT_EQ(watch.arrivals, 1);
    EXPECT_NEAR(agent->transform()->position().x, -1.5f, 0.3f) << "stopped at the edge of its island";
}

TEST_F(NavMeshAgentTest, BindsToAMeshBuiltAfterItAndAgainWhenReEnabled)
{
    NavMeshAgent* agent = Agent(Vector3(-5.0f, 0.0f, -5.0f));
    Application::StepFrame(Frame);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination(Vector3(5.0f, 0.0f, 5.0f))) << "no mesh to walk on yet";

    NavMeshSurface* house = House(false);
    ASSERT_TRUE(house->Build().ok());
    ArrivalWatch watch{agent};
    // No frame runs between the build and this call, so binding to the new mesh cannot wait for
    // the next update.
    watch.Begin(Vector3(5.0f, 0.0f, 5.0f)); // the same frame as the build
    // The way is about 14 units long. One second leaves the agent still walking, which the rebuild
    // below depends on.
    Walk(watch, 1.0f);
    EXPECT_TRUE(agent->isOnNavMesh());

    // Rebuilt mid-walk (furniture moved): the agent binds to the new mesh and carries on.
    ASSERT_TRUE(house->Build().ok());
    Walk(watch, 6.0f);
    EXPECT_EQ(watch.arrivals, 1);
    EXPECT_LT(glm::distance(agent->transform()->position(), Vector3(5.0f, 0.0f, 5.0f)), 0.05f);

    // Off the mesh while disabled (on furniture), back on it when enabled where it lands.
    agent->enabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
    agent->transform()->position(Vector3(-2.0f, 0.0f, 3.0f));
    agent->enabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    watch.Begin(Vector3(2.0f, 0.0f, 3.0f));
    // Looks before any frame has run, when the new path is still to be planned.
    watch.Check();
    EXPECT_EQ(watch.arrivals, 1) << "the last walk's arrival does not count for this one";
    Walk(watch, 3.0f);
    EXPECT_EQ(watch.arrivals, 2);

    // A surface switched off takes its mesh away.
    house->enabled(false);
    Application::StepFrame(Frame);
    EXPECT_FALSE(agent->isOnNavMesh());
}

TEST_F(NavMeshAgentTest, SurfaceReadsMarkedGeometryOfActiveObjectsOnly)
{
    NavMeshSurface* house = House(false);
    // House adds the floor first, so it is child 0.
    GameObject* floor = house->transform()->GetChild(0)->gameObject();
    floor->GetComponent<BoxCollider>()->enabled(false);
    EXPECT_TRUE(house->Build().ok()) << "a switched-off collider still gives its shape";

    floor->SetActive(false);
    EXPECT_FALSE(house->Build().ok()) << "nothing active to build from";
    EXPECT_NE(house->data(), nullptr) << "a failed build keeps the mesh in use";

    floor->SetActive(true);
    floor->GetComponent<NavMeshSource>()->enabled(false);
    EXPECT_FALSE(house->Build().ok()) << "an unmarked object is not walkable geometry";

    // A drawn floor, its renderer switched off: the mesh is the geometry, and the agent walks on it.
    GameObject* rug = GameObject::Create("rug", house->transform());
    // The rug has no collider, so its shape has to come from the renderer's mesh. It spans -3 to 3
    // on both axes: (-2, -2) is on it and (-6, -6) is not. The floor's mark is still off, so the
    // floor adds nothing.
    auto* renderer = rug->AddComponent<MeshRenderer>();
    renderer->mesh(PrimitiveMesh::Plane(Vector2(6.0f, 6.0f)));
    renderer->enabled(false);
    rug->AddComponent<NavMeshSource>();
    ASSERT_TRUE(house->Build().ok());
    NavMeshAgent* agent = Agent(Vector3(-2.0f, 0.0f, -2.0f));
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->Warp(Vector3(-6.0f, 0.0f, -6.0f))) << "only the rug is walkable now";
}

TEST_F(NavMeshAgentTest, StoppedAgentKeepsItsPathAndResetPathDropsIt)
{
    ASSERT_TRUE(House(false)->Build().ok());
    NavMeshAgent* agent = Agent(Vector3(-5.0f, 0.0f, 0.0f));
    ASSERT_TRUE(agent->SetDestination(Vector3(5.0f, 0.0f, 0.0f)));
    // Enough frames to plan and set off but not to arrive, so there is a path left to keep.
    Application::StepFrames(5, Frame);
    Vector3 held = agent->transform()->position();
    agent->isStopped(true);
    Application::StepFrames(10, Frame);
    // Compared exactly: a stopped agent may not drift at all.
    EXPECT_EQ(agent->transform()->position(), held);
    EXPECT_TRUE(agent->hasPath());
    agent->isStopped(false);
    Application::StepFrames(3, Frame);
    EXPECT_GT(agent->transform()->position().x, held.x);
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    // Taken again because the agent has moved on since the first reading.
    held = agent->transform()->position();
    Application::StepFrames(3, Frame);
    EXPECT_EQ(agent->transform()->position(), held);

    EXPECT_TRUE(agent->Warp(Vector3(3.0f, 0.0f, 3.0f)));
    EXPECT_NEAR(glm::distance(agent->transform()->position(), Vector3(3.0f, 0.0f, 3.0f)), 0.0f, 0.1f);
    // The floor ends at 10, so there is no mesh near 50 to land on.
    EXPECT_FALSE(agent->Warp(Vector3(50.0f, 0.0f, 50.0f)));
}

} // namespace
} // namespace engine
