// SPDX-License-Identifier: MIT
#include "Recorder.h"

#include "base/LogCapture.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/Transform.h"

namespace engine::test {
namespace {

// A row whose label is a child: the factory wires the reference before Awake looks at it.
class Row : public Component {
public:
    Handle<GameObject> label;
    // Stays false both when Awake has not run and when it ran with an empty label, so the tests
    // read it together with the activation state.
    bool labelSeenInAwake = false;

protected:
    void Awake() override { labelSeenInAwake = static_cast<bool>(label); }
};

Template RowTemplate()
{
    // The factory runs for every instantiation, so each row gets its own objects. Anything
    // captured here would be shared by all rows.
    return Template::Register("Row", [](Transform* parent) {
        GameObject* root = GameObject::Create("Row", parent);
        GameObject* label = GameObject::Create("Label", root->transform());
        // The label is assigned after AddComponent returns. Instantiate must hold Awake back until
        // the factory is done, or Awake would find the handle empty.
        root->AddComponent<Row>()->label = label;
        return root;
    });
}

TEST_F(SceneTest, InstantiateBuildsUnderTheParentWithReferencesWiredBeforeAwake)
{
    RowTemplate();
    GameObject* list = GameObject::Create("List");
    GameObject* first = Object::Instantiate(Template::Find("Row"), list->transform());
    GameObject* second = Object::Instantiate(Template::Find("Row"), list->transform());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(list->transform()->childCount(), 2);
    // New instances go to the end of the parent's children, so the second has index 1.
    EXPECT_EQ(second->transform()->GetSiblingIndex(), 1);
    Row* row = second->GetComponent<Row>();
    EXPECT_TRUE(row->labelSeenInAwake);
    // Looking the label up below the second row proves that the reference was not taken from the
    // first one.
    EXPECT_EQ(row->label.get(), second->transform()->Find("Label")->gameObject()); // its own label
}

TEST_F(SceneTest, InstantiateUnderAnInactiveParentHoldsAwakeUntilActivation)
{
    Template row = RowTemplate();
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* made = Object::Instantiate(row, hidden->transform());
    // The factory has already set the label, so false here can only mean that Awake has not run.
    EXPECT_FALSE(made->GetComponent<Row>()->labelSeenInAwake);
    EXPECT_FALSE(made->activeInHierarchy());
    hidden->SetActive(true);
    EXPECT_TRUE(made->GetComponent<Row>()->labelSeenInAwake);
}

TEST_F(SceneTest, UnknownOrEmptyTemplateInstantiatesNothingAndSaysSo)
{
    LogCapture log;
    EXPECT_FALSE(Template::Find("Missing").valid());
    // The empty template still carries the name it was looked up by, which is why the second
    // message can quote 'Missing'.
    EXPECT_EQ(Object::Instantiate(Template::Find("Missing")), nullptr);
    EXPECT_TRUE(log.Contains("Template: no template is registered as 'Missing'"));
    EXPECT_TRUE(log.Contains("Object: cannot instantiate the empty template 'Missing'"));
    // A different failure from the one above: this template has a factory, but the factory returns
    // null. Callers get null either way, and only the log tells the two apart.
    EXPECT_EQ(Object::Instantiate(Template("Nothing", [](Transform*) { return nullptr; })), nullptr);
    EXPECT_TRUE(log.Contains("Object: template 'Nothing' built nothing"));
}

} // namespace
} // namespace engine::test
