// SPDX-License-Identifier: MIT
#include "Recorder.h"

#include "base/LogCapture.h"
#include "engine/App/FramePhase.h"
#include "engine/Scene/Transform.h"

#include <optional>

namespace engine::test {
namespace {

using Strings = std::vector<std::string>;

// Destroys its target in Update and checks, in the same Update and in LateUpdate, that it still reads.
class Destroyer : public Component {
public:
    // The test sets this after AddComponent, before the first frame. A handle is used because it
    // turns empty once the object is gone, which the test checks after the frame.
    Handle<GameObject> target;
    // An empty optional means the hook never found its target, so a skipped read fails the
    // comparison instead of passing as an empty name.
    std::optional<std::string> readInUpdate;
    std::optional<std::string> readInLateUpdate;

protected:
    void Update() override
    {
        if (GameObject* object = target.get()) {
            // Destroy only files a request here. The next line still uses the object, which is
            // valid because teardown waits for the end of the frame.
            Object::Destroy(object);
            // For an object "p" with a Recorder this gives "p+recorder", showing that component
            // lookup works after the request as well as the name.
            readInUpdate = object->name() + (object->GetComponent<Recorder>() != nullptr ? "+recorder" : "");
        }
    }
    void LateUpdate() override
    {
        // If the target had been released between Update and LateUpdate, get() would return null
        // and readInLateUpdate would stay empty.
        if (GameObject* object = target.get()) {
            readInLateUpdate = object->name();
        }
    }
};

TEST_F(SceneTest, DestroyedObjectStaysReadableUntilTheFrameEndsThenTearsDownParentFirst)
{
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    parent->AddComponent<Recorder>();
    Recorder* childRecorder = child->AddComponent<Recorder>();
    // The raw pointers dangle once the frame has torn the tree down, so everything asked about
    // these objects afterwards goes through handles taken now.
    Handle<GameObject> parentHandle = parent;
    Handle<GameObject> childHandle = child;
    Handle<Recorder> recorderHandle = childRecorder;

    auto* destroyer = GameObject::Create("killer")->AddComponent<Destroyer>();
    destroyer->target = parent;
    // Drops the Awake and OnEnable entries that both recorders logged when they were added, so the
    // expected list begins with Start.
    Calls().clear();
    Frame(); // Start runs; the destroyer acts in this frame's Update

    EXPECT_EQ(destroyer->readInUpdate, "p+recorder");
    EXPECT_EQ(destroyer->readInLateUpdate, "p");
    // Each hook covers the whole tree before the next begins: OnDisable for p and c, then
    // OnDestroy for p and c. Update hooks are missing because these recorders were made without
    // frame recording.
    EXPECT_EQ(TakeCalls(),
              (Strings{"p.Start", "c.Start", "p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(recorderHandle);
    // The destroyer sits on its own object, "killer", which nobody destroyed, so it can still be
    // read after the frame.
    EXPECT_EQ(destroyer->target.get(), nullptr);
}

TEST_F(SceneTest, DestroyedObjectIsFreedOnlyAfterRender)
{
    GameObject* object = GameObject::Create("o");
    Handle<GameObject> handle = object;
    std::vector<bool> aliveAtRender;
    // The hook captures handle and aliveAtRender by reference. The subscription is declared after
    // both, so it goes out of scope before they do.
    Subscription render =
        Application::AddPhaseHook(FramePhase::Render, [&] { aliveAtRender.push_back(bool(handle)); });
    Object::Destroy(object);
    // The raw pointer is still usable, as no frame has ended since the request.
    EXPECT_TRUE(object->destroyRequested());
    EXPECT_TRUE(handle); // still there between frames too
    Frame();
    // Exactly one entry is expected: one frame renders once, and the object must still be alive at
    // that point. Two renders or an earlier release would both fail.
    EXPECT_EQ(aliveAtRender, std::vector<bool>{true});
    EXPECT_FALSE(handle);
}

TEST_F(SceneTest, HandleStaysEmptyAfterItsSlotIsReused)
{
    GameObject* first = GameObject::Create("first");
    Handle<GameObject> old = first;
    // Kept as a plain number so that the comparison below does not depend on what the handle
    // reports once its object is gone.
    std::uint64_t oldId = old.id();
    Object::Destroy(first);
    // The frame has to end before the second object is created. Until then the first one still
    // holds its slot, and the new object could not reuse it.
    Frame();

    GameObject* second = GameObject::Create("second");
    Handle<GameObject> fresh = second;
    // Same slot (the low half of the id), new generation: the old handle must not see the new object.
    ASSERT_EQ(oldId & 0xffffffffu, fresh.id() & 0xffffffffu);
    // The low halves are equal, so the ids can differ only in the high half, the generation.
    EXPECT_NE(oldId, fresh.id());
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_EQ(fresh.get(), second);
    EXPECT_FALSE(Handle<GameObject>());
    // Id 0 stands for no object, whether the handle is made from a null pointer or, as an empty
    // handle, converts to false.
    EXPECT_EQ(Handle<GameObject>(nullptr).id(), 0u);
}

// Destroys another object from its own OnDestroy.
class ChainDestroyer : public Component {
public:
    Handle<GameObject> next;

protected:
    void Awake() override {}
    void OnDestroy() override
    {
        // Logged before the next object is destroyed, so the chain appears in the log in the order
        // it was triggered. The name must still be readable during OnDestroy.
        Calls().push_back(gameObject()->name() + ".OnDestroy");
        // The last link in a chain has an empty next, so this call also happens with a null
        // pointer.
        Object::Destroy(next.get());
    }
};

TEST_F(SceneTest, DestructionCasesAtTheEndOfTheFrame)
{
    struct Case {
        const char* name;
        // Handles are returned because raw pointers could not be examined after the frame.
        std::function<std::vector<Handle<GameObject>>()> act; // returns what must be gone after the frame
        Strings expected;
    };
    const std::vector<Case> cases = {
        {"a component alone",
         [] {
             GameObject* object = GameObject::Create("o");
             // The component is destroyed before its first frame, yet Start is still expected,
             // because it lives until that frame ends. The object itself survives, so the list of
             // what must be gone is empty.
             Object::Destroy(object->AddComponent<Recorder>());
             return std::vector<Handle<GameObject>>{};
         },
         {"o.Awake", "o.OnEnable", "o.Start", "o.OnDisable", "o.OnDestroy"}},
        {"destroying twice tears down once",
         [] {
             GameObject* object = GameObject::Create("o");
             object->AddComponent<Recorder>();
             Object::Destroy(object);
             Object::Destroy(object);
             return std::vector<Handle<GameObject>>{object};
         },
         {"o.Awake", "o.OnEnable", "o.Start", "o.OnDisable", "o.OnDestroy"}},
        {"never activated: no OnDestroy",
         [] {
             GameObject* object = GameObject::Create("o");
             // Switched off before the component is added, so Awake never runs, and a component
             // that never awoke gets no OnDestroy. Swapping these two lines gives the case below.
             object->SetActive(false);
             object->AddComponent<Recorder>();
             Object::Destroy(object);
             return std::vector<Handle<GameObject>>{object};
         },
         {}},
        {"inactive but awoken: OnDestroy without OnDisable",
         [] {
             GameObject* object = GameObject::Create("o");
             object->AddComponent<Recorder>();
             // Here Awake and OnEnable have already run, and OnDisable comes from this call.
             // Teardown therefore adds only OnDestroy, and Start is absent because the object is
             // inactive when the frame runs.
             object->SetActive(false);
             Object::Destroy(object);
             return std::vector<Handle<GameObject>>{object};
         },
         {"o.Awake", "o.OnEnable", "o.OnDisable", "o.OnDestroy"}},
        {"OnDestroy destroys another object in the same frame",
         [] {
             GameObject* first = GameObject::Create("first");
             GameObject* second = GameObject::Create("second");
             // The request for second is made while the teardown of first is already under way,
             // yet one frame must clear both. Teardown has to pick up requests that arrive while
             // it runs.
             first->AddComponent<ChainDestroyer>()->next = second;
             second->AddComponent<ChainDestroyer>();
             Object::Destroy(first);
             return std::vector<Handle<GameObject>>{first, second};
         },
         {"first.OnDestroy", "second.OnDestroy"}},
    };
    for (const Case& c : cases) {
        // SetUp runs once per test, not once per row, so each row empties the world itself.
        Application::Reset();
        Calls().clear();
        std::vector<Handle<GameObject>> gone = c.act();
        Frame();
        EXPECT_EQ(TakeCalls(), c.expected) << c.name;
        for (const Handle<GameObject>& handle : gone) {
            EXPECT_FALSE(handle) << c.name;
        }
    }
}

TEST_F(SceneTest, DestroyedComponentLeavesItsObjectAndTransformIsRefused)
{
    GameObject* object = GameObject::Create("o");
    Recorder* recorder = object->AddComponent<Recorder>();
    Object::Destroy(recorder);
    // The request alone does not detach the component. It is found until the frame ends.
    EXPECT_EQ(object->GetComponent<Recorder>(), recorder);
    Frame();
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    // The one component left is the Transform, which is counted like the others.
    EXPECT_EQ(object->componentCount(), 1u);

    LogCapture log;
    Object::Destroy(object->transform());
    Frame();
    EXPECT_TRUE(log.Contains("Object: the Transform of 'o' cannot be destroyed"));
    // The refusal leaves the object whole: its Transform is still there after a complete frame.
    EXPECT_NE(object->transform(), nullptr);
}

} // namespace
} // namespace engine::test
