// SPDX-License-Identifier: MIT
#include "Recorder.h"

#include "base/LogCapture.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/Transform.h"

#include <glm/gtc/epsilon.hpp>

namespace engine::test {
namespace {

::testing::AssertionResult Near(Vector3 actual, Vector3 expected)
{
    // All three components must lie within 0.0001. Rotations in floating point are not exact, so a
    // plain comparison would fail on tiny remainders.
    if (glm::all(glm::epsilonEqual(actual, expected, 1e-4f))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

TEST_F(SceneTest, WorldAndLocalSpacesFollowTheParent)
{
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->position(Vector3(10, 0, 0));
    parent->transform()->eulerAngles(Vector3(0, 90, 0)); // turns +z (forward) to +x
    parent->transform()->localScale(Vector3(2, 2, 2));
    Transform* child = GameObject::Create("child", parent->transform())->transform();
    // Scale, rotation and position of the parent apply in that order: (0, 0, 1) doubles to (0, 0,
    // 2), turns to (2, 0, 0) and moves to (12, 0, 0).
    child->localPosition(Vector3(0, 0, 1));

    struct Case {
        const char* name;
        Vector3 actual;
        Vector3 expected;
    };
    // The values are read while the array is built, so they describe the child before it is moved
    // below. The point (0, 1, 1) scales to (0, 2, 2), turns to (2, 2, 0) and ends at (12, 2, 0).
    // Column 3 of a glm matrix holds the translation.
    const Case cases[] = {
        {"child world position", child->position(), Vector3(12, 0, 0)},
        {"parent forward", parent->transform()->forward(), Vector3(1, 0, 0)},
        {"parent right", parent->transform()->right(), Vector3(0, 0, -1)},
        {"child inherits rotation", child->forward(), Vector3(1, 0, 0)},
        {"lossy scale", child->lossyScale(), Vector3(2, 2, 2)},
        {"transform point", parent->transform()->TransformPoint(Vector3(0, 1, 1)), Vector3(12, 2, 0)},
        {"inverse transform point", parent->transform()->InverseTransformPoint(Vector3(12, 2, 0)),
         Vector3(0, 1, 1)},
        {"child euler angles", child->eulerAngles(), Vector3(0, 90, 0)},
        {"matrix origin", Vector3(child->localToWorldMatrix()[3]), Vector3(12, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(c.actual, c.expected)) << c.name;
    }

    // Setting the world position works backwards through the parent: (10, 4, 0) less (10, 0, 0) is
    // (0, 4, 0), the turn about y leaves it alone, and halving gives (0, 2, 0).
    child->position(Vector3(10, 4, 0));
    EXPECT_TRUE(Near(child->localPosition(), Vector3(0, 2, 0)));
}

TEST_F(SceneTest, SetParentKeepsWorldPlacementOnlyWhenAsked)
{
    struct Case {
        bool worldPositionStays;
        Vector3 position;
        Vector3 localPosition;
        Vector3 localScale;
    };
    // Keeping the world placement: (1, 1, 1) less (3, 0, 1) is (-2, 1, 0), halved to (-1, 0.5, 0),
    // and the scale becomes 0.5 to cancel the parent's 2. Otherwise the local values stay, and the
    // world position is (3, 0, 1) plus (2, 2, 2), which is (5, 2, 3).
    for (const Case& c : {Case{true, Vector3(1, 1, 1), Vector3(-1, 0.5f, 0), Vector3(0.5f, 0.5f, 0.5f)},
                          Case{false, Vector3(5, 2, 3), Vector3(1, 1, 1), Vector3(1, 1, 1)}}) {
        Application::Reset();
        Transform* parent = GameObject::Create("parent")->transform();
        parent->position(Vector3(3, 0, 1));
        parent->localScale(Vector3(2, 2, 2));
        Transform* moved = GameObject::Create("moved")->transform();
        // The object has no parent yet, so this sets its local position to the same value, which
        // the second case expects to find unchanged.
        moved->position(Vector3(1, 1, 1));
        moved->SetParent(parent, c.worldPositionStays);
        EXPECT_TRUE(Near(moved->position(), c.position)) << c.worldPositionStays;
        EXPECT_TRUE(Near(moved->localPosition(), c.localPosition)) << c.worldPositionStays;
        EXPECT_TRUE(Near(moved->localScale(), c.localScale)) << c.worldPositionStays;
        EXPECT_EQ(moved->parent(), parent);
    }
}

TEST_F(SceneTest, SiblingOrderFindAndRefusedCycles)
{
    Transform* root = GameObject::Create("root")->transform();
    Transform* a = GameObject::Create("a", root)->transform();
    Transform* b = GameObject::Create("b", root)->transform();
    Transform* c = GameObject::Create("c", root)->transform();
    Transform* deep = GameObject::Create("deep", b)->transform();
    // Reads the children anew on each call and joins their one-letter names, so the whole order is
    // checked by one string. "deep" is a grandchild and does not appear.
    auto names = [&] {
        std::string joined;
        for (Transform* child : root->children()) {
            joined += child->gameObject()->name();
        }
        return joined;
    };
    c->SetAsFirstSibling();
    EXPECT_EQ(names(), "cab");
    c->SetAsLastSibling();
    EXPECT_EQ(names(), "abc");
    // The index is the place the child ends up in: moving a to 1 turns "abc" into "bac".
    a->SetSiblingIndex(1);
    EXPECT_EQ(names(), "bac");
    a->SetSiblingIndex(99); // clamped
    EXPECT_EQ(names(), "bca");
    EXPECT_EQ(a->GetSiblingIndex(), 2);
    EXPECT_EQ(root->GetChild(0), b);
    // Valid indices are 0 to 2 here. One past the end gives null, whereas SetSiblingIndex clamps.
    EXPECT_EQ(root->GetChild(3), nullptr);

    // Each part between slashes names a direct child of the object found so far.
    EXPECT_EQ(root->Find("b/deep"), deep);
    EXPECT_EQ(root->Find("b/missing"), nullptr);
    EXPECT_EQ(root->Find("deep"), nullptr); // only direct children at each step

    LogCapture log;
    // deep is a child of b, so this would close a loop and cut both off from root. The call is
    // refused and b keeps its old parent.
    b->SetParent(deep);
    EXPECT_EQ(b->parent(), root);
    EXPECT_TRUE(log.Contains("Transform: 'b' cannot become a child of itself or of its own descendant"));

    deep->SetParent(nullptr);
    EXPECT_EQ(deep->parent(), nullptr);
    // Without a parent the object becomes a root of its scene, placed after the existing ones.
    EXPECT_EQ(deep->gameObject()->scene()->rootObjects().back(), deep->gameObject());
}

TEST_F(SceneTest, LookAtTurnsForwardTowardsTheTarget)
{
    Transform* eye = GameObject::Create("eye")->transform();
    eye->position(Vector3(1, 2, 3));
    // The directions are +z, -x, a slope of (3, 4, 0) that normalizes to (0.6, 0.8, 0), and
    // straight up. The last matters because it runs parallel to the y axis, where a sideways axis
    // cannot be derived from the two. Each turn starts from the rotation the previous one left.
    for (Vector3 target : {Vector3(1, 2, 10), Vector3(-5, 2, 3), Vector3(4, 6, 3), Vector3(1, 10, 3)}) {
        eye->LookAt(target);
        EXPECT_TRUE(Near(eye->forward(), glm::normalize(target - eye->position())));
    }
}

// A transform subclass, as the UI rectangle is: chosen at creation and found like any component.
class Rect : public Transform {
public:
    Vector2 size{0, 0};
};

TEST_F(SceneTest, ObjectsCanCarryATransformSubclass)
{
    GameObject* panel = GameObject::Create<Rect>("panel");
    Rect* rect = panel->GetComponent<Rect>();
    ASSERT_NE(rect, nullptr);
    // The subclass takes the place of the plain Transform, so both lookups must give the same
    // object.
    EXPECT_EQ(static_cast<Transform*>(rect), panel->transform());
    GameObject* button = SceneManager::activeScene()->CreateObject<Rect>("button", panel->transform());
    EXPECT_EQ(button->transform()->parent(), rect);
    // The button below has a Rect too, but the search starts at the panel itself and returns its
    // own.
    EXPECT_EQ(panel->GetComponentInChildren<Rect>(), rect);
    EXPECT_EQ(GameObject::Create("plain")->GetComponent<Rect>(), nullptr);
}

} // namespace
} // namespace engine::test
