// SPDX-License-Identifier: MIT
#include "Recorder.h"

#include "base/LogCapture.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/Transform.h"

#include <optional>

namespace engine::test {
namespace {

using Strings = std::vector<std::string>;

// Remembers the value its builder gave it before Awake, to show builders wire objects first.
class Wired : public Component {
public:
    int value = 0;
    // Starts at -1 to keep three outcomes apart: -1 if Awake never ran, 0 if it ran before the
    // builder set value, and 7 if it ran afterwards.
    int seenInAwake = -1;

protected:
    void Awake() override { seenInAwake = value; }
};

void RegisterMinigame()
{
    SceneManager::Register(1, "Minigame", [](Scene& scene) {
        GameObject* root = scene.CreateObject("root");
        root->AddComponent<Recorder>();
        // The value is set after AddComponent returns, yet Awake must see 7. Inside a builder
        // Awake is therefore held back, whereas on an active object outside one it runs within
        // AddComponent.
        root->AddComponent<Wired>()->value = 7;
        GameObject::Create("loose"); // no parent: goes to the scene being built
    });
}

TEST_F(SceneTest, AdditiveLoadCompletesOnALaterFrameAndUnloadTearsTheSceneDown)
{
    RegisterMinigame();
    GameObject* house = GameObject::Create("house");
    // An optional around the pointer separates "not called back yet" from "called back with null",
    // which is how a failed load reports.
    std::optional<Scene*> loaded;
    // The callback writes to a local by reference, so the frame that completes the load has to run
    // before this test returns.
    SceneManager::LoadSceneAdditive(1, [&](Scene* scene) { loaded = scene; });
    EXPECT_FALSE(loaded.has_value());
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(1), nullptr);

    Frame();
    ASSERT_TRUE(loaded.has_value());
    ASSERT_NE(*loaded, nullptr);
    Scene* scene = *loaded;
    EXPECT_EQ(scene->name(), "Minigame");
    EXPECT_EQ(scene->buildIndex(), 1);
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(1), scene);
    // An assertion that stops the test, because the lines below index both entries. The two roots
    // are "root" and "loose", in creation order.
    ASSERT_EQ(scene->rootObjects().size(), 2u);
    GameObject* root = scene->rootObjects()[0];
    EXPECT_EQ(root->GetComponent<Wired>()->seenInAwake, 7);
    EXPECT_EQ(scene->rootObjects()[1]->name(), "loose");
    // The untitled scene holds the house, so it stays active and objects made later stay out of the
    // scene that is about to be unloaded.
    EXPECT_EQ(house->scene(), SceneManager::activeScene());
    Handle<GameObject> rootHandle = root;

    std::optional<bool> unloaded;
    Calls().clear();
    SceneManager::UnloadScene(1, [&](bool ok) { unloaded = ok; });
    EXPECT_FALSE(unloaded.has_value());
    EXPECT_TRUE(rootHandle);
    Frame();
    // An empty optional does not equal true, so this also fails if the callback never came.
    EXPECT_EQ(unloaded, true);
    // Clearing the log before the unload removed the recorder's earlier calls, so only the
    // teardown is left.
    EXPECT_EQ(TakeCalls(), (Strings{"root.OnDisable", "root.OnDestroy"}));
    EXPECT_FALSE(rootHandle);
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(1), nullptr);
    EXPECT_TRUE(house->handle());
}

// Asks for a load from inside Update: the load must not complete within that same frame.
class Loader : public Component {
public:
    // Holds the frame counter at each completion, so both the time of the callback and how often
    // it came can be checked.
    std::vector<std::int64_t> completedAtFrame;
    std::int64_t frame = 0;

protected:
    void Update() override
    {
        // Counted before the request is made, so the first Update sees 1 and asks for the load
        // just once.
        ++frame;
        if (frame == 1) {
            // The callback captures this, so the loader must outlive the request. The load is
            // additive and leaves the loader's object in place.
            SceneManager::LoadSceneAdditive(1, [this](Scene*) { completedAtFrame.push_back(frame); });
        }
    }
};

TEST_F(SceneTest, LoadAskedDuringAFrameCompletesOnTheNext)
{
    RegisterMinigame();
    auto* loader = GameObject::Create("loader")->AddComponent<Loader>();
    Frame(3);
    // A callback after the second Update would have recorded 2. The single entry after three
    // frames also shows that it came only once.
    EXPECT_EQ(loader->completedAtFrame, std::vector<std::int64_t>{1}); // before the second Update
}

TEST_F(SceneTest, FailedLoadsAndUnloadsCallBackWithFailureOnALaterFrame)
{
    RegisterMinigame();
    LogCapture log;
    std::vector<std::string> results;
    // The four requests are handled in the order they were made. Scene 1 is not loaded when its
    // unload comes up, so that fails; the load after it succeeds, and the repeated load then
    // fails.
    SceneManager::LoadSceneAdditive(
        9, [&](Scene* s) { results.push_back(s == nullptr ? "load9 failed" : "load9"); });
    SceneManager::UnloadScene(1, [&](bool ok) { results.push_back(ok ? "unload1" : "unload1 failed"); });
    SceneManager::LoadSceneAdditive(
        1, [&](Scene* s) { results.push_back(s == nullptr ? "load1 failed" : "load1"); });
    SceneManager::LoadSceneAdditive(
        1, [&](Scene* s) { results.push_back(s == nullptr ? "again failed" : "again"); });
    // Even requests that cannot succeed do not call back from inside the call, so callers see the
    // same timing for success and failure.
    EXPECT_TRUE(results.empty());
    Frame();
    EXPECT_EQ(results, (Strings{"load9 failed", "unload1 failed", "load1", "again failed"}));
    EXPECT_TRUE(log.Contains("SceneManager: no scene is registered with build index 9"));
    EXPECT_TRUE(log.Contains("SceneManager: scene 1 is already loaded"));
}

TEST_F(SceneTest, DontDestroyOnLoadKeepsTheWholeTreeThroughAnUnload)
{
    // Filled in by the builder, which runs during the load, so it is null until the frame below
    // has passed.
    GameObject* keptChild = nullptr;
    SceneManager::Register(2, "Level", [&](Scene& scene) {
        GameObject* root = scene.CreateObject("root");
        keptChild = GameObject::Create("keptChild", root->transform());
        scene.CreateObject("dropped");
    });
    SceneManager::LoadSceneAdditive(2);
    Frame();
    Handle<GameObject> kept = keptChild;
    Handle<GameObject> root = keptChild->transform()->parent()->gameObject();
    // Index 1 is "dropped": keptChild has a parent and so is not among the roots.
    Handle<GameObject> dropped = SceneManager::GetSceneByBuildIndex(2)->rootObjects()[1];
    SceneManager::DontDestroyOnLoad(keptChild); // marks the child's root, as only roots can travel
    SceneManager::UnloadScene(2);
    Frame();
    // Both handles must survive: the child that was named in the call and the root above it. The
    // sibling root, which was not marked, goes with the scene.
    EXPECT_TRUE(kept);
    EXPECT_TRUE(root);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(root->scene()->name(), "DontDestroyOnLoad");
    EXPECT_EQ(kept->scene(), root->scene());
}

TEST_F(SceneTest, FirstLoadedSceneReplacesAnEmptyUntitledSceneAsActive)
{
    RegisterMinigame();
    Scene* untitled = SceneManager::activeScene();
    // A build index of -1 marks a scene that was not loaded from a registered index.
    EXPECT_EQ(untitled->buildIndex(), -1);
    SceneManager::LoadSceneAdditive(1);
    Frame();
    EXPECT_EQ(SceneManager::activeScene(), SceneManager::GetSceneByBuildIndex(1));
    // One scene, not two: the empty untitled scene does not stay listed beside the loaded one.
    EXPECT_EQ(SceneManager::loadedScenes().size(), 1u);
}

} // namespace
} // namespace engine::test
