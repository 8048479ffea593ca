// SPDX-License-Identifier: MIT
#include "framework/Base/Singleton.h"

#include "engine/App/Application.h"
#include "engine/Scene/Scene.h"
#include "framework/Base/IInitializable.h"
#include "framework/Base/InitializableObject.h"

#include <gtest/gtest.h>

namespace Orvalis {

// Checks how a Singleton finds, creates and caches its component, and how InitializableObject
// finds the service beside it. Each test starts from a reset application and places objects by
// hand before asking. Destroyed objects leave only at the end of a frame, so a frame is stepped
// before looking again. TestService sits outside the unnamed namespace, and its qualified name is
// the one expected on the created object.
class TestService : public Singleton<TestService> {};

namespace {

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::Reset(); }
    void TearDown() override { engine::Application::Reset(); }

    static void EndFrame() { engine::Application::StepFrame(1.0f / 30.0f); }
};

TEST_F(SingletonTest, CreatesOneObjectNamedAfterTheFullTypeAndKeepsIt)
{
    TestService* first = TestService::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "Orvalis.TestService");
    EXPECT_EQ(TestService::instance(), first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<TestService>(true).size(), 1u);
    // Created services survive scene loads; found ones stay where the scene put them.
    EXPECT_EQ(first->gameObject()->scene()->buildIndex(), -1);
    EXPECT_NE(first->gameObject()->scene(), engine::SceneManager::activeScene());
}

// Of the two active objects the one created first wins; the inactive one is older than both but is
// passed over.
TEST_F(SingletonTest, FindsTheFirstActiveObjectAndSkipsInactiveOnes)
{
    engine::GameObject* inactive = engine::GameObject::Create("inactive");
    inactive->AddComponent<TestService>();
    inactive->SetActive(false);
    engine::GameObject* second = engine::GameObject::Create("second");
    auto* placed = second->AddComponent<TestService>();
    engine::GameObject::Create("third")->AddComponent<TestService>();

    EXPECT_EQ(TestService::instance(), placed);
    EXPECT_EQ(placed->gameObject()->scene(), engine::SceneManager::activeScene());
}

// Covers both ways out after a loss: with "other" still in the scene the lookup moves on to it,
// and with nothing left a new object is created.
TEST_F(SingletonTest, LooksAgainOnceTheCachedObjectIsDestroyed)
{
    auto* placed = engine::GameObject::Create("placed")->AddComponent<TestService>();
    auto* other = engine::GameObject::Create("other")->AddComponent<TestService>();
    ASSERT_EQ(TestService::instance(), placed);

    engine::Object::Destroy(placed->gameObject());
    EXPECT_EQ(TestService::instance(), placed); // still readable until the frame ends
    EndFrame();
    EXPECT_EQ(TestService::instance(), other);

    engine::Object::Destroy(other->gameObject());
    EndFrame();
    TestService* created = TestService::instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->gameObject()->name(), "Orvalis.TestService");
}

// Answers inside the Initialize call. The test needs only its address, to compare with what the
// marker finds.
class AnsweringService : public engine::Component, public IInitializable {
public:
    void Initialize(Callback callback) final { callback(InitializationResponse(true, "error")); }
};

TEST_F(SingletonTest, InitializableObjectFindsTheServiceOnItsObjectAndRetriesWhenNoneWasThere)
{
    engine::GameObject* object = engine::GameObject::Create("service");
    auto* marker = object->AddComponent<InitializableObject>();
    EXPECT_EQ(marker->initializable(), nullptr);

    // The marker has already looked once and found nothing, so this fails if it remembers the null
    // result.
    auto* service = object->AddComponent<AnsweringService>();
    EXPECT_EQ(marker->initializable(), service);

    // Destroys only the component; the object and the marker on it live on and can be asked again.
    engine::Object::Destroy(service);
    EndFrame();
    EXPECT_EQ(marker->initializable(), nullptr);
}

} // namespace
} // namespace Orvalis
