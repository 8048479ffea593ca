// SPDX-License-Identifier: MIT
#include "engine/Physics/Physics.h"
#include "engine/App/Application.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace engine {
namespace {

// Writes every contact its object hears as "<hook>:<other object>".
class ContactLog : public Component {
public:
    // Lines stay in order of arrival and repeats are kept, so comparing the whole vector also
    // proves that nothing was reported twice.
    std::vector<std::string> heard;
    // Counts exact matches of a whole line, for tests that care about one contact among several
    // and not about their order.
    int count(const std::string& line) const
    {
        return static_cast<int>(std::count(heard.begin(), heard.end(), line));
    }

protected:
    void OnTriggerEnter(Collider* other) override { heard.push_back("enter:" + other->gameObject()->name()); }
    void OnTriggerExit(Collider* other) override { heard.push_back("exit:" + other->gameObject()->name()); }
    void OnCollisionEnter(const Collision& collision) override
    {
        heard.push_back("collision:" + collision.gameObject->name());
        // Each collision overwrites the normal of the one before. Without contacts it becomes the
        // zero vector, because front() on an empty vector is undefined.
        lastNormal = collision.contacts.empty() ? Vector3(0.0f) : collision.contacts.front().normal;
    }

public:
    Vector3 lastNormal{0.0f};
};

// Shared ground for the tests below: application state and gravity are static, so every test
// starts from a reset and leaves one behind. Objects come from Box, which gives a collider only,
// and take part as moving bodies once Body has been called on them.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application::Reset();
        Physics::gravity(Vector3(0.0f, -9.81f, 0.0f));
    }
    void TearDown() override { Application::Reset(); }

    // Advances whole frames of 1/30 s. The cast cuts off the fraction, so 0.5 is added first to
    // round: 0.2 s gives 6.5 and thus 6 frames, and a product that lands just under a whole number
    // does not lose a frame.
    static void Seconds(float seconds)
    {
        Application::StepFrames(static_cast<int>(seconds * 30.0f + 0.5f), 1.0f / 30.0f);
    }

    // Size is the full edge length, not the half: a floor 1 high centred at y -0.5 has its top at
    // 0, and a unit crate resting on it has its centre at 0.5. The result has no Rigidbody, so it
    // stays where it is put.
    static GameObject* Box(const std::string& name, Vector3 position, Vector3 size, int layer = 0,
                           bool trigger = false)
    {
        GameObject* object = GameObject::Create(name);
        object->layer(layer);
        object->transform()->position(position);
        auto* box = object->AddComponent<BoxCollider>();
        box->size(size);
        box->isTrigger(trigger);
        return object;
    }

    // A kinematic body is moved by the test through its transform; a dynamic one is left to
    // gravity, forces and contacts.
    static Rigidbody* Body(GameObject* object, bool kinematic = false)
    {
        auto* body = object->AddComponent<Rigidbody>();
        body->isKinematic(kinematic);
        return body;
    }
};

TEST_F(PhysicsTest, BoxFallsAndLandsOnTheFloor)
{
    GameObject* floor = Box("floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(10.0f, 1.0f, 10.0f));
    GameObject* crate = Box("crate", Vector3(0.0f, 5.0f, 0.0f), Vector3(1.0f));
    Rigidbody* body = Body(crate);
    auto* crateLog = crate->AddComponent<ContactLog>();
    auto* floorLog = floor->AddComponent<ContactLog>();

    // Half a second of free fall covers about 1.2 units, from 5 to roughly 3.8, at a speed near
    // 4.9, so both limits below leave some room.
    Seconds(0.5f);
    EXPECT_LT(crate->transform()->position().y, 4.0f) << "it falls";
    EXPECT_LT(body->velocity().y, -2.0f);
    // The crate has 4.5 units to fall, which takes just under a second; the rest of the time lets
    // it settle.
    Seconds(2.5f);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.03f) << "it rests on the floor's top";
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.05f);
    EXPECT_EQ(floor->transform()->position(), Vector3(0.0f, -0.5f, 0.0f)) << "static colliders never move";
    // The crate lies on the floor for about two seconds by now, so a hook that fired on every
    // frame of contact would show up as extra lines.
    EXPECT_EQ(crateLog->heard, std::vector<std::string>{"collision:floor"}) << "one enter for one landing";
    EXPECT_EQ(floorLog->heard, std::vector<std::string>{"collision:crate"});
    EXPECT_GT(crateLog->lastNormal.y, 0.9f) << "the normal points out of the floor, towards the crate";

    body->useGravity(false);
    crate->transform()->position(Vector3(0.0f, 3.0f, 0.0f));
    // The resting check above tolerates a speed of 0.05, which over one second would carry the
    // crate well past the 1e-3 allowed below.
    body->velocity(Vector3(0.0f));
    Seconds(1.0f);
    EXPECT_NEAR(crate->transform()->position().y, 3.0f, 1e-3f) << "moved by code, and floats without gravity";
}

// Each case pushes the crate along x and z while gravity pulls along y, so every axis has a reason
// to move and only a constraint can hold it. The case without constraints proves that the pushes
// work.
TEST_F(PhysicsTest, FrozenAxesStayPutUnderForce)
{
    struct Case {
        RigidbodyConstraints constraints;
        bool xMoves, yMoves, zMoves;
    };
    for (Case c : {Case{RigidbodyConstraints::FreezePositionX, false, true, true},
                   Case{RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezePositionZ, true,
                        false, false},
                   Case{RigidbodyConstraints::FreezeAll, false, false, false},
                   Case{RigidbodyConstraints::None, true, true, true}}) {
        // SetUp runs once for the whole test, so each case resets by itself before placing its
        // crate at the same start.
        Application::Reset();
        const Vector3 start(0.0f, 10.0f, 0.0f);
        GameObject* crate = Box("crate", start, Vector3(1.0f));
        Rigidbody* body = Body(crate);
        body->constraints(c.constraints);
        for (int frame = 0; frame < 30; ++frame) {
            // The force is applied anew before every step, which keeps the push going for the full
            // second.
            body->AddForce(Vector3(20.0f, 0.0f, -20.0f));
            Application::StepFrame(1.0f / 30.0f);
        }
        Vector3 moved = crate->transform()->position() - start;
        unsigned flags = static_cast<unsigned>(c.constraints);
        // Compared with exactly zero, without tolerance: a frozen axis may not drift even by a
        // rounding error.
        EXPECT_EQ(moved.x != 0.0f, c.xMoves) << flags << " x " << moved.x;
        EXPECT_EQ(moved.y != 0.0f, c.yMoves) << flags << " y " << moved.y;
        EXPECT_EQ(moved.z != 0.0f, c.zMoves) << flags << " z " << moved.z;
        if (!c.xMoves) {
            EXPECT_EQ(body->velocity().x, 0.0f);
        }
    }
}

TEST_F(PhysicsTest, FrozenRotationKeepsATiltedBoxFromTurning)
{
    GameObject* floor = Box("floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(10.0f, 1.0f, 10.0f));
    (void)floor;
    struct Case {
        RigidbodyConstraints constraints;
        bool turns;
    };
    // The unconstrained case is the control. It shows that the landing really would turn the box,
    // so the frozen case cannot pass just because nothing happened.
    for (Case c :
         {Case{RigidbodyConstraints::FreezeRotation, false}, Case{RigidbodyConstraints::None, true}}) {
        const Quaternion tilt = QuaternionFromEuler(Vector3(0.0f, 0.0f, 30.0f));
        // Tilted by 30 degrees, a unit box reaches about 0.68 below its centre, so it lands on an
        // edge after falling some 1.3 units. That takes about half a second and leaves the rest of
        // the two seconds for tipping over.
        GameObject* crate = Box("crate", Vector3(0.0f, 2.0f, 0.0f), Vector3(1.0f));
        crate->transform()->rotation(tilt);
        Body(crate)->constraints(c.constraints);
        Seconds(2.0f);
        // Multiplying by the inverse of the starting tilt leaves just the rotation gained since
        // then. Settling flat means a turn of about 30 degrees, far from the threshold of 5.
        float turned = glm::degrees(glm::angle(glm::inverse(tilt) * crate->transform()->rotation()));
        EXPECT_EQ(turned > 5.0f, c.turns) << turned;
        Object::Destroy(crate);
        // Gives the destroyed crate a frame to go before the next case puts another at the same
        // spot.
        Application::StepFrame(1.0f / 30.0f);
    }

    // Per axis: only the free axis picks up spin.
    GameObject* spinner = Box("spinner", Vector3(0.0f, 20.0f, 0.0f), Vector3(1.0f));
    Rigidbody* body = Body(spinner);
    body->useGravity(false);
    body->constraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationY);
    // The constraints are already in place when the spin is set, and gravity is off, so nothing
    // but the constraints can take away the x and y parts.
    body->angularVelocity(Vector3(3.0f, 3.0f, 3.0f));
    Seconds(0.2f);
    EXPECT_EQ(body->angularVelocity().x, 0.0f);
    EXPECT_EQ(body->angularVelocity().y, 0.0f);
    EXPECT_NEAR(body->angularVelocity().z, 3.0f, 0.1f);
}

// Follows one block through three states: carried by code, falling freely, and frozen as ground
// for the next block. Each state is entered by switching properties on the same body and collider,
// without creating either of them again.
TEST_F(PhysicsTest, HangingBlockIsReleasedLandsAndFreezesInPlace)
{
    Box("floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(10.0f, 1.0f, 10.0f));
    GameObject* block = Box("block", Vector3(0.0f, 4.0f, 0.0f), Vector3(1.0f));
    Rigidbody* body = Body(block);
    auto* collider = block->GetComponent<BoxCollider>();
    // Hanging from the hook: no gravity, no collider, moved by code every frame.
    body->useGravity(false);
    collider->enabled(false);
    for (int frame = 0; frame < 30; ++frame) {
        block->transform()->position(Vector3(std::sin(frame * 0.1f), 4.0f, 0.0f));
        Application::StepFrame(1.0f / 30.0f);
    }
    // The last pass of the loop has frame 29, which puts x at sin(2.9), about 0.24. The step that
    // follows the move must not write an older pose back over it.
    EXPECT_NEAR(block->transform()->position().x, std::sin(29 * 0.1f), 1e-5f);

    // Released: turns about z only, falls and lands.
    body->constraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationY);
    body->useGravity(true);
    collider->enabled(true);
    Seconds(2.0f);
    // Falling 3.5 units takes about 0.85 s. The narrow tolerance also shows that the block lies
    // flat, since a tilted one would hold its centre higher.
    EXPECT_NEAR(block->transform()->position().y, 0.5f, 0.03f);

    // Frozen on every axis: a second block dropped on it leaves it exactly where it is.
    body->constraints(RigidbodyConstraints::FreezeAll);
    block->isStatic(true);
    // One step runs with the new settings before the pose is recorded, so the comparison below
    // starts from the frozen state.
    Application::StepFrame(1.0f / 30.0f);
    const Vector3 rest = block->transform()->position();
    const Quaternion restRotation = block->transform()->rotation();
    // An offset of 0.3 keeps the centre of the new block above the lower one, whose half width is
    // 0.5, so it does not tip off. Standing there its centre is near 1.5, while on the floor it
    // would be at 0.5.
    GameObject* next = Box("next", rest + Vector3(0.3f, 3.0f, 0.0f), Vector3(1.0f));
    Body(next);
    Seconds(2.0f);
    // Exact equality is intended: even a tiny push from the impact would count as movement.
    EXPECT_EQ(block->transform()->position(), rest);
    EXPECT_EQ(block->transform()->rotation(), restRotation);
    EXPECT_GT(next->transform()->position().y, 1.2f) << "the second block stands on the frozen one";
}

TEST_F(PhysicsTest, TriggerReportsEnterAndExitOnceEachToBothSides)
{
    GameObject* zone = Box("zone", Vector3(0.0f), Vector3(2.0f), 0, true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    // A kinematic body moved by its transform across the zone, as the game moves its cars.
    GameObject* car = Box("car", Vector3(-5.0f, 0.0f, 0.0f), Vector3(0.5f));
    Body(car, true);
    auto* carLog = car->AddComponent<ContactLog>();

    // Sixty moves of 1/6 take the car from x -5 to 5. It overlaps the zone while its centre is
    // between about -1.25 and 1.25, many frames long, so it cannot jump across unseen.
    for (int frame = 0; frame < 60; ++frame) {
        car->transform()->position(car->transform()->position() + Vector3(10.0f / 60.0f, 0.0f, 0.0f));
        Application::StepFrame(1.0f / 30.0f);
    }
    EXPECT_EQ(zoneLog->heard, (std::vector<std::string>{"enter:car", "exit:car"}));
    EXPECT_EQ(carLog->heard, (std::vector<std::string>{"enter:zone", "exit:zone"}));
    EXPECT_EQ(zone->transform()->position(), Vector3(0.0f)) << "a trigger pushes nothing and is not pushed";

    // A dynamic body falls through a trigger: no collision, just the overlap.
    GameObject* coin = Box("coin", Vector3(0.0f, 5.0f, 0.0f), Vector3(0.5f));
    Body(coin);
    auto* coinLog = coin->AddComponent<ContactLog>();
    Seconds(2.0f);
    EXPECT_EQ(coinLog->heard, (std::vector<std::string>{"enter:zone", "exit:zone"}));
    EXPECT_LT(coin->transform()->position().y, -2.0f);
}

// Switching a collider off ends the overlap silently, so enters and exits need not balance. A
// listener that counts who is inside by pairing the two hooks has to allow for this.
TEST_F(PhysicsTest, SwitchedOffColliderLeavesWithoutExitAndEntersAgainWhenBack)
{
    GameObject* zone = Box("zone", Vector3(0.0f), Vector3(2.0f), 0, true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* pet = Box("pet", Vector3(0.0f), Vector3(0.5f));
    Body(pet, true);
    // The pet never crosses the border of the zone: starting inside it is enough for an enter.
    Seconds(0.2f);
    EXPECT_EQ(zoneLog->heard, std::vector<std::string>{"enter:pet"});

    pet->GetComponent<BoxCollider>()->enabled(false);
    Seconds(0.2f);
    EXPECT_EQ(zoneLog->heard, std::vector<std::string>{"enter:pet"});
    // The ray runs down through both boxes, so it would hit two colliders if the pet's were still
    // on.
    EXPECT_TRUE(Physics::RaycastAll(Ray(Vector3(0.0f, 5.0f, 0.1f), Vector3(0.0f, -1.0f, 0.0f)), 10.0f,
                                    Physics::LayerBit(0))
                    .size() == 1u)
        << "only the zone is left to hit";

    pet->GetComponent<BoxCollider>()->enabled(true);
    Seconds(0.2f);
    EXPECT_EQ(zoneLog->heard, (std::vector<std::string>{"enter:pet", "enter:pet"}));
}

TEST_F(PhysicsTest, ChildColliderReportsToItsBodyAndNeverTouchesIt)
{
    // A coin trigger riding on a falling block: it must not meet its own block, and what it meets is
    // heard on the coin and on the block that carries it.
    Box("floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(10.0f, 1.0f, 10.0f));
    GameObject* block = Box("block", Vector3(0.0f, 3.0f, 0.0f), Vector3(1.0f));
    Body(block);
    auto* blockLog = block->AddComponent<ContactLog>();
    GameObject* coin = GameObject::Create("coin", block->transform());
    // The coin spans x 0.4 to 0.8 and the block ends at 0.5, so they overlap by 0.1 for the whole
    // fall. The coin has no Rigidbody of its own and belongs to that of its parent.
    coin->transform()->localPosition(Vector3(0.6f, 0.0f, 0.0f)); // overlapping the block's side
    auto* coinBox = coin->AddComponent<BoxCollider>();
    coinBox->isTrigger(true);
    coinBox->size(Vector3(0.4f));
    auto* coinLog = coin->AddComponent<ContactLog>();
    // It spans x 0.6 to 0.9, clear of the block's side at 0.5 but within reach of the coin. Being
    // kinematic, it stays at that height while the coin passes.
    GameObject* other = Box("other", Vector3(0.75f, 1.8f, 0.0f), Vector3(0.3f)); // in the coin's way only
    Body(other, true);

    Seconds(2.0f);
    EXPECT_NEAR(coin->transform()->position().y, 0.5f, 0.05f) << "the coin rides down with its block";
    EXPECT_EQ(coinLog->count("enter:block"), 0);
    EXPECT_EQ(coinLog->count("enter:other"), 1);
    // The block itself never reaches the other box, so this line can only come from the coin.
    EXPECT_EQ(blockLog->count("enter:other"), 1) << "the carrying body hears its child's trigger";
    EXPECT_EQ(blockLog->count("collision:floor"), 1);
}

TEST_F(PhysicsTest, RaycastAllReturnsEveryHitOnTheMaskedLayersTriggersIncluded)
{
    constexpr int Furniture = 8;
    constexpr int Places = 9;
    constexpr int Hidden = 10;
    // Boxes stacked along the ray's path, at increasing distance.
    Box("sofa", Vector3(0.0f, 0.0f, 2.0f), Vector3(1.0f), Furniture);
    Box("place", Vector3(0.0f, 0.0f, 4.0f), Vector3(1.0f), Places, true);
    Box("wall", Vector3(0.0f, 0.0f, 6.0f), Vector3(1.0f), Hidden);
    Box("far", Vector3(0.0f, 0.0f, 150.0f), Vector3(1.0f), Furniture);
    // Starting at the origin along z, the ray meets the near face of the sofa at 2 - 0.5 = 1.5,
    // and the normal there points back towards the start.
    const Ray ray(Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f));
    const std::uint32_t mask = Physics::LayerBit(Furniture) | Physics::LayerBit(Places);

    // A set makes the check independent of the order in which the hits are returned.
    std::set<std::string> names;
    for (const RaycastHit& hit : Physics::RaycastAll(ray, 100.0f, mask)) {
        names.insert(hit.collider->gameObject()->name());
        if (hit.collider->gameObject()->name() == "sofa") {
            EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
            EXPECT_NEAR(hit.point.z, 1.5f, 1e-3f);
            EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
        }
    }
    EXPECT_EQ(names, (std::set<std::string>{"sofa", "place"}))
        << "the hidden layer and the box past 100 are left out";

    // The sofa is nearer but its layer is not in the mask. Of the two boxes left, the place starts
    // at 3.5 and the wall at 5.5, so a trigger can be the nearest hit as well.
    auto nearest = Physics::Raycast(ray, 100.0f, Physics::LayerBit(Places) | Physics::LayerBit(Hidden));
    // The result can be empty, so it has to be checked before it is dereferenced.
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->collider->gameObject()->name(), "place");
    EXPECT_TRUE(Physics::RaycastAll(ray, 100.0f, 0u).empty());
    EXPECT_TRUE(Physics::RaycastAll(ray, 0.0f, Physics::AllLayers).empty());
    // An unlimited length is valid and reaches all four boxes, the one at 150 and the trigger
    // included.
    EXPECT_EQ(Physics::RaycastAll(ray, std::numeric_limits<float>::infinity(), Physics::AllLayers).size(),
              4u);
}

TEST_F(PhysicsTest, RaycastSeesObjectsWhereCodeJustPutThem)
{
    GameObject* crate = Box("crate", Vector3(0.0f, 0.0f, 5.0f), Vector3(1.0f));
    // The ray runs parallel to z at x 10, while the crate starts at x 0, so the first query finds
    // nothing.
    const Ray ray(Vector3(10.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(Physics::RaycastAll(ray, 20.0f, Physics::AllLayers).empty());
    crate->transform()->position(Vector3(10.0f, 0.0f, 5.0f));
    EXPECT_EQ(Physics::RaycastAll(ray, 20.0f, Physics::AllLayers).size(), 1u) << "no step in between";
    // Deactivating an object also takes effect for queries at once, without a step.
    crate->SetActive(false);
    EXPECT_TRUE(Physics::RaycastAll(ray, 20.0f, Physics::AllLayers).empty());
}

} // namespace
} // namespace engine
