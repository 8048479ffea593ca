// SPDX-License-Identifier: MIT
#include "Recorder.h"

#include "base/LogCapture.h"
#include "engine/Scene/Transform.h"

#include <functional>

namespace engine::test {
namespace {

using Strings = std::vector<std::string>;

TEST_F(SceneTest, AddComponentOnActiveObjectRunsAwakeAndOnEnableAtOnceAndStartBeforeFirstUpdate)
{
    GameObject* object = GameObject::Create("a");
    object->AddComponent<Recorder>(true);
    // TakeCalls also empties the log, so the next check sees only what the frame adds.
    EXPECT_EQ(TakeCalls(), (Strings{"a.Awake", "a.OnEnable"}));
    Frame();
    // Frame advances by one fixed step of 1/50 s, so FixedUpdate appears exactly once, ahead of
    // Update.
    EXPECT_EQ(TakeCalls(), (Strings{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

// Added during another component's Update: no frame hook that frame, Start first thing next frame.
class Spawner : public Component {
protected:
    void Update() override
    {
        // Without the flag the second frame would add another recorder, and its Awake and OnEnable
        // would spoil the second expected list.
        if (!spawned) {
            spawned = true;
            gameObject()->AddComponent<Recorder>(true);
        }
    }

private:
    bool spawned = false;
};

TEST_F(SceneTest, ComponentAddedDuringUpdateStartsOnTheNextFrame)
{
    GameObject::Create("a")->AddComponent<Spawner>();
    Frame(); // the spawner's own Start runs here, then its Update adds the recorder
    EXPECT_EQ(TakeCalls(), (Strings{"a.Awake", "a.OnEnable"}));
    Frame();
    EXPECT_EQ(TakeCalls(), (Strings{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

// The tree used by the cascade table:  a ─┬─ b ── d
//                                         └─ c
struct Tree {
    // Raw pointers are enough here, as each tree is used only until the next reset and no test
    // destroys these objects.
    GameObject* a;
    GameObject* b;
    GameObject* c;
    GameObject* d;
};

// Pass false when a test must deactivate objects before any component exists, or wants to add
// other component types.
Tree BuildTree(bool withRecorders = true)
{
    Tree tree{};
    tree.a = GameObject::Create("a");
    tree.b = GameObject::Create("b", tree.a->transform());
    // Siblings take creation order, so b comes before c under a. A depth-first walk is then a, b,
    // d, c.
    tree.d = GameObject::Create("d", tree.b->transform());
    tree.c = GameObject::Create("c", tree.a->transform());
    if (withRecorders) {
        // Recorders are added in the order a, b, c, d, which differs from the a, b, d, c the
        // cascade must follow. A cascade that went by order of addition would fail the table.
        for (GameObject* object : {tree.a, tree.b, tree.c, tree.d}) {
            object->AddComponent<Recorder>();
        }
    }
    return tree;
}

TEST_F(SceneTest, ActivationCascadesParentFirstInSiblingOrder)
{
    struct Case {
        const char* name;
        std::function<void(Tree&)> prepare; // before recording starts
        std::function<void(Tree&)> act;
        Strings expected;
    };
    // Each row gets a new tree. Its prepare step brings the tree to the starting state, the log is
    // cleared, and only the calls caused by act are compared.
    const std::vector<Case> cases = {
        {"deactivate the root",
         [](Tree&) {},
         [](Tree& t) { t.a->SetActive(false); },
         {"a.OnDisable", "b.OnDisable", "d.OnDisable", "c.OnDisable"}},
        {"reactivate the root",
         [](Tree& t) { t.a->SetActive(false); },
         [](Tree& t) { t.a->SetActive(true); },
         {"a.OnEnable", "b.OnEnable", "d.OnEnable", "c.OnEnable"}},
        {"a child inactive by itself stays out",
         [](Tree& t) { t.b->SetActive(false); },
         [](Tree& t) {
             // The prepare step already disabled b and, through it, d. Toggling the root must
             // therefore reach only a and c, and must not switch b back on.
             t.a->SetActive(false);
             t.a->SetActive(true);
         },
         {"a.OnDisable", "c.OnDisable", "a.OnEnable", "c.OnEnable"}},
        {"activating a child under an inactive parent runs nothing",
         [](Tree& t) {
             // b is switched off first and then a. Switching b on again changes its own flag, but
             // the inactive parent keeps b and d out of the active hierarchy.
             t.b->SetActive(false);
             t.a->SetActive(false);
         },
         [](Tree& t) { t.b->SetActive(true); },
         {}},
        {"sibling order follows SetSiblingIndex",
         [](Tree& t) { t.c->transform()->SetAsFirstSibling(); },
         [](Tree& t) { t.a->SetActive(false); },
         {"a.OnDisable", "c.OnDisable", "b.OnDisable", "d.OnDisable"}},
        {"moving under an inactive parent disables, moving back enables",
         [](Tree& t) { t.c->SetActive(false); },
         [](Tree& t) {
             // c is inactive, so moving b under it takes b and its child d out of the active
             // hierarchy. The second move puts them back under the active root.
             t.b->transform()->SetParent(t.c->transform());
             t.b->transform()->SetParent(t.a->transform());
         },
         {"b.OnDisable", "d.OnDisable", "b.OnEnable", "d.OnEnable"}},
        {"a disabled component is skipped",
         [](Tree& t) { t.b->GetComponent<Recorder>()->enabled(false); },
         [](Tree& t) { t.a->SetActive(false); },
         {"a.OnDisable", "d.OnDisable", "c.OnDisable"}},
    };
    for (const Case& c : cases) {
        Application::Reset();
        Tree tree = BuildTree();
        c.prepare(tree);
        // Building the tree and preparing it have logged calls too, so they are dropped before the
        // step under test.
        Calls().clear();
        c.act(tree);
        EXPECT_EQ(TakeCalls(), c.expected) << c.name;
    }
}

TEST_F(SceneTest, FirstActivationRunsAwakeThenOnEnablePerObjectAndSkipsOnEnableOfDisabledComponents)
{
    // Built without recorders so that the root can be switched off before any component is added.
    // Otherwise Awake would run at once inside AddComponent.
    Tree tree = BuildTree(false);
    tree.a->SetActive(false);
    for (GameObject* object : {tree.a, tree.b, tree.c, tree.d}) {
        object->AddComponent<Recorder>();
    }
    // Disabling a component before its first activation holds back OnEnable but not Awake. That is
    // why the cascade gives "c.Awake" alone and OnEnable follows only when c's recorder is
    // enabled.
    tree.c->GetComponent<Recorder>()->enabled(false);
    EXPECT_TRUE(TakeCalls().empty()); // nothing runs on an inactive object
    tree.a->SetActive(true);
    // Awake and OnEnable run as a pair on one object before the walk moves to the next. A child's
    // Awake can therefore come after its parent's OnEnable.
    EXPECT_EQ(TakeCalls(), (Strings{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "d.Awake", "d.OnEnable",
                                    "c.Awake"}));
    tree.c->GetComponent<Recorder>()->enabled(true);
    EXPECT_EQ(TakeCalls(), (Strings{"c.OnEnable"}));
}

// A component that switches its own object off while being enabled must leave the pair balanced.
class SelfDisabler : public Component {
protected:
    void OnEnable() override
    {
        Calls().push_back("OnEnable");
        // This runs inside the SetActive(true) call that triggered OnEnable, so the activation
        // cascade is re-entered before it has finished.
        gameObject()->SetActive(false);
    }
    void OnDisable() override { Calls().push_back("OnDisable"); }
};

TEST_F(SceneTest, HookThatDeactivatesItsObjectDuringTheCascadeKeepsEnableDisablePaired)
{
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Recorder>();
    parent->SetActive(false);
    // Added while the parent is inactive, so OnEnable waits for the SetActive(true) below instead
    // of firing inside AddComponent.
    parent->AddComponent<SelfDisabler>();
    Calls().clear();
    parent->SetActive(true);
    // The child's recorder must be silent. Its parent went inactive before the walk reached it, so
    // an OnEnable there would have no active hierarchy behind it.
    EXPECT_EQ(TakeCalls(), (Strings{"OnEnable", "OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_FALSE(parent->activeSelf());
}

TEST_F(SceneTest, FrameHooksReachOnlyLiveComponentsAndStartWaitsForTheFirstLiveFrame)
{
    GameObject* object = GameObject::Create("o");
    Recorder* recorder = object->AddComponent<Recorder>(true);
    // Two ways of not being live are covered: this component is disabled on an active object,
    // while the one on "h" is enabled on an inactive object.
    recorder->enabled(false);
    GameObject* hidden = GameObject::Create("h");
    hidden->AddComponent<Recorder>(true);
    hidden->SetActive(false);
    Calls().clear();
    Frame();
    // Start is held back along with the frame hooks. The frame that passes here does not use it
    // up.
    EXPECT_EQ(TakeCalls(), Strings{});
    recorder->enabled(true);
    Frame();
    EXPECT_EQ(TakeCalls(), (Strings{"o.OnEnable", "o.Start", "o.FixedUpdate", "o.Update", "o.LateUpdate"}));
}

// Disables a later sibling during Update: the sibling must not get its Update in that same walk.
class SiblingDisabler : public Component {
public:
    // Must be set before the first frame, because Update uses it without a null check.
    Component* victim = nullptr;

protected:
    void Update() override
    {
        Calls().push_back("disabler.Update");
        victim->enabled(false);
    }
};

TEST_F(SceneTest, ComponentDisabledDuringTheUpdateWalkIsSkipped)
{
    GameObject* object = GameObject::Create("o");
    auto* disabler = object->AddComponent<SiblingDisabler>();
    // The recorder is added after the disabler on the same object, so the disabler's Update comes
    // first and the recorder is still ahead in the walk.
    disabler->victim = object->AddComponent<Recorder>(true);
    Frame();
    // FixedUpdate had already run when the recorder was disabled. OnDisable comes at once, and
    // neither Update nor LateUpdate follows in this frame.
    EXPECT_EQ(TakeCalls(), (Strings{"o.Awake", "o.OnEnable", "o.Start", "o.FixedUpdate", "disabler.Update",
                                    "o.OnDisable"}));
}

struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};

TEST_F(SceneTest, GetComponentFamilyFindsSubclassesAndHonoursIncludeInactive)
{
    Tree tree = BuildTree(false);
    // Derived is the only match on d, so finding it when asking for Base proves that subclasses
    // count.
    tree.d->AddComponent<Derived>();
    Base* onC = tree.c->AddComponent<Base>();
    tree.b->SetActive(false);

    EXPECT_EQ(tree.a->GetComponentInChildren<Base>(), onC); // d is inactive in the hierarchy
    // With inactive objects included, the depth-first walk enters b's branch before c, so d's
    // component wins over the one on c.
    EXPECT_EQ(tree.a->GetComponentInChildren<Base>(true), tree.d->GetComponent<Derived>());
    EXPECT_EQ(tree.a->GetComponentsInChildren<Base>().size(), 1u);
    // The two are the Derived on d and the Base on c. Without inactive objects only the one on c
    // is left.
    EXPECT_EQ(tree.a->GetComponentsInChildren<Base>(true).size(), 2u);
    EXPECT_EQ(tree.a->GetComponentInChildren<Other>(true), nullptr);

    // Added only now, because the search through children starts at the object itself and would
    // have returned this component in the checks above.
    Base* onA = tree.a->AddComponent<Base>();
    EXPECT_EQ(tree.d->GetComponentInParent<Base>(true), tree.d->GetComponent<Derived>());
    EXPECT_EQ(tree.d->GetComponentInParent<Other>(true), nullptr);
    // The search through parents also starts at the object itself, so c's own component wins over
    // the one on a.
    EXPECT_EQ(tree.c->GetComponentInParent<Base>(), onC);
    Object::Destroy(onC);
    // The component stays findable until the frame ends, so the search can climb past c only after
    // this.
    Frame();
    EXPECT_EQ(tree.c->GetComponentInParent<Base>(), onA);
    // d and b are inactive, so d's own component is skipped and the search goes on up to a.
    EXPECT_EQ(tree.d->GetComponentInParent<Base>(), onA);
}

struct Quiet : Component {
    // Awake is a lifecycle hook, not a frame hook, so overriding it adds no phase.
    void Awake() override {}
};
struct Ticking : Component {
private:
    void Update() override {}
};
struct Late : Quiet {
protected:
    void LateUpdate() override {}
    void FixedUpdate() override {}
};

// A plain TEST, since no world is needed. The checks are static assertions, so a wrong phase list
// stops the build instead of failing a run.
TEST(ComponentPhases, OnlyOverriddenFrameHooksAreListedWhateverTheirAccess)
{
    static_assert(Component::OverriddenPhases<Quiet>() == PhaseNone);
    static_assert(Component::OverriddenPhases<Ticking>() == PhaseUpdate);
    // The Awake inherited from Quiet adds nothing, so the list holds exactly the two hooks
    // overridden here.
    static_assert(Component::OverriddenPhases<Late>() == (PhaseLateUpdate | PhaseFixedUpdate));
    // The list depends on the type alone: all three phases are present even though a Recorder
    // records frame hooks only when asked.
    static_assert(Component::OverriddenPhases<Recorder>() ==
                  (PhaseUpdate | PhaseFixedUpdate | PhaseLateUpdate));
}

} // namespace
} // namespace engine::test
