// SPDX-License-Identifier: MIT
#include "Recorder.h"

#include "engine/Scene/ComponentMessages.h"

namespace engine {
// The physics module defines these; a test only needs something to point at.
class Collider {};
// Empty but complete, since the test creates objects of both types, which a forward declaration
// would not allow.
struct Collision {};
} // namespace engine

namespace engine::test {
namespace {

// Writes down each message in the order it arrives. A lost collider is recorded as "enter null",
// so the comparison would show it.
class Contact : public Component {
public:
    std::vector<std::string> heard;

protected:
    void OnTriggerEnter(Collider* other) override
    {
        heard.push_back(other != nullptr ? "enter" : "enter null");
    }
    void OnTriggerExit(Collider*) override { heard.push_back("exit"); }
    void OnCollisionEnter(const Collision&) override { heard.push_back("collision"); }
    void OnRectTransformDimensionsChange() override { heard.push_back("layout"); }
};

TEST_F(SceneTest, MessagesReachTheLiveComponentsOfOneObjectOnly)
{
    GameObject* object = GameObject::Create("o");
    Contact* live = object->AddComponent<Contact>();
    // On the same object as the live one, so being disabled is the only reason for it to hear
    // nothing.
    Contact* disabled = object->AddComponent<Contact>();
    disabled->enabled(false);
    Contact* elsewhere = GameObject::Create("other")->AddComponent<Contact>();
    Collider collider;
    ComponentMessages::TriggerEnter(object, &collider);
    ComponentMessages::TriggerExit(object, &collider);
    ComponentMessages::CollisionEnter(object, Collision{});
    ComponentMessages::RectTransformDimensionsChange(object);
    // The live component's list must not grow from this call.
    ComponentMessages::TriggerEnter(nullptr, &collider); // an object already gone is not an error

    // Comparing the whole list checks order and count too: a message delivered twice would fail.
    EXPECT_EQ(live->heard, (std::vector<std::string>{"enter", "exit", "collision", "layout"}));
    EXPECT_TRUE(disabled->heard.empty());
    EXPECT_TRUE(elsewhere->heard.empty());
}

} // namespace
} // namespace engine::test
