// SPDX-License-Identifier: MIT
#include "Recorder.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"

namespace engine::test {
namespace {

struct Service : Component {};
struct SpecialService : Service {};
struct Unrelated : Component {};

TEST_F(SceneTest, FirstObjectOfTypeSkipsInactiveObjectsAndFindsSubclassesInCreationOrder)
{
    GameObject* hidden = GameObject::Create("hidden");
    // Created first, so this component would be the first match if inactive objects were not
    // skipped.
    hidden->AddComponent<Service>();
    hidden->SetActive(false);
    GameObject* parentOff = GameObject::Create("parentOff");
    GameObject::Create("child", parentOff->transform())->AddComponent<Service>();
    parentOff->SetActive(false); // active itself, inactive in the hierarchy
    GameObject* special = GameObject::Create("special");
    // Created before "plain", so the subclass must be returned even when the base type is asked
    // for.
    auto* specialService = special->AddComponent<SpecialService>();
    auto* plain = GameObject::Create("plain")->AddComponent<Service>();

    EXPECT_EQ(Object::FindFirstObjectOfType<Service>(), specialService);
    EXPECT_EQ(Object::FindFirstObjectOfType<SpecialService>(), specialService);
    EXPECT_EQ(Object::FindFirstObjectOfType<Unrelated>(), nullptr);
    EXPECT_EQ(Object::FindObjectsOfType<Service>(), (std::vector<Service*>{specialService, plain}));
    // The four are on hidden, child, special and plain. The first two are left out unless inactive
    // objects are included.
    EXPECT_EQ(Object::FindObjectsOfType<Service>(true).size(), 4u);

    special->SetActive(false);
    EXPECT_EQ(Object::FindFirstObjectOfType<Service>(), plain);
    hidden->SetActive(true);
    // Although switched on last, hidden comes first again, because the order is that of creation
    // and not of activation.
    EXPECT_EQ(Object::FindFirstObjectOfType<Service>(), hidden->GetComponent<Service>());
}

TEST_F(SceneTest, LookupSpansLoadedScenesAndObjectsKeptAcrossLoads)
{
    SceneManager::Register(3, "Extra",
                           [](Scene& scene) { scene.CreateObject("inScene")->AddComponent<Unrelated>(); });
    GameObject* kept = GameObject::Create("kept");
    kept->AddComponent<Service>();
    // Moves the object out of the scene it was created in, so finding it below shows that the
    // lookup covers kept objects too.
    SceneManager::DontDestroyOnLoad(kept);
    SceneManager::LoadSceneAdditive(3);
    // The load completes during a frame. Before this, the object built by the scene does not
    // exist.
    Frame();
    EXPECT_NE(Object::FindFirstObjectOfType<Unrelated>(), nullptr);
    EXPECT_EQ(Object::FindFirstObjectOfType<Service>(), kept->GetComponent<Service>());
}

} // namespace
} // namespace engine::test
