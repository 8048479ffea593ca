// SPDX-License-Identifier: MIT
#include "Recorder.h"

#include "engine/Scene/Transform.h"

namespace engine::test {
namespace {

using Strings = std::vector<std::string>;

TEST_F(SceneTest, AddComponentOnActiveObjectRunsAwakeAndOnEnableAtOnceAndStartBeforeFirstUpdate)
{
    GameObject* object = GameObject::Create("a");
    object->AddComponent<Recorder>(true);
    EXPECT_EQ(TakeCalls(), (Strings{"a.Awake", "a.OnEnable"}));
    Frame();
    Strings frame = TakeCalls();
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(frame.front(), "a.Start");
    EXPECT_EQ(frame.back(), "a.LateUpdate");
}

} // namespace
} // namespace engine::test
