// SPDX-License-Identifier: MIT
#include "framework/Menu/Content.h"

#include "engine/Scene/Template.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "framework/Menu/MenuWidgets.h"
#include "tests/support/MenuScene.h"

namespace Orvalis {
namespace {

// Checks that a Content fills a holder with rows built from a template and keeps its element list
// in step as rows are created, removed and cleared. Row() supplies the template, whose build
// function counts its runs in the fixture's built, so the fixture has to outlive the Content that
// uses it. The tests compare elements() with the pointers Create returned, and step a frame where
// destruction must have finished.
class ContentTest : public testing::MenuScene {
protected:
    // Rows alternate between having an image and not, so GetComponents shows its gaps.
    engine::Template Row()
    {
        return engine::Template("Row", [this](engine::Transform* parent) {
            engine::GameObject* row = MenuWidgets::CreateRect("Row", parent);
            row->GetComponent<engine::RectTransform>()->anchoredPosition({0.0f, -40.0f});
            // The count is read before it is raised, so runs 0, 1 and 2 give a row with, without
            // and with an Image.
            if (built++ % 2 == 0) {
                row->AddComponent<engine::Image>();
            }
            return row;
        });
    }

    int built = 0;
};

TEST_F(ContentTest, RowsAreClonesUnderTheHolderInCreationOrder)
{
    engine::GameObject* holder = MenuWidgets::CreateRect("Holder", MenuCanvas());
    Content content(holder->GetComponent<engine::RectTransform>(), Row());

    engine::GameObject* first = content.Create();
    engine::GameObject* second = content.Create();
    engine::GameObject* third = content.Create();

    EXPECT_EQ(content.elements(), (std::vector<engine::GameObject*>{first, second, third}));
    EXPECT_EQ(first->transform()->parent(), holder->transform());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(first->GetComponent<engine::RectTransform>()->anchoredPosition(),
              (engine::Vector2{0.0f, -40.0f}));
    const std::vector<engine::Image*> images = content.GetComponents<engine::Image>();
    // The result has one entry per row, null where the component is absent, so two images among
    // three rows still give size 3. The assertion stops the test before the indexing below could
    // run past the end.
    ASSERT_EQ(images.size(), 3u);
    EXPECT_NE(images[0], nullptr);
    EXPECT_EQ(images[1], nullptr);
    EXPECT_NE(images[2], nullptr);

    content.Remove(second);
    EXPECT_EQ(content.elements(), (std::vector<engine::GameObject*>{first, third}));
}

TEST_F(ContentTest, ClearEmptiesTheListAtOnceAndTheRowsGoAtTheEndOfTheFrame)
{
    engine::GameObject* holder = MenuWidgets::CreateRect("Holder", MenuCanvas());
    Content content(holder->GetComponent<engine::RectTransform>(), Row());
    // A handle, because the test asks about this row after its destruction, when a raw pointer
    // could no longer be used.
    const engine::Handle<engine::GameObject> old(content.Create());
    content.Create();

    content.Clear();
    EXPECT_TRUE(content.elements().empty());
    ASSERT_TRUE(old);
    EXPECT_EQ(old->transform()->parent(), holder->transform());
    // Created in the same frame as the clearing, so the pending destruction must take the two old
    // rows and spare this one, leaving one child after the step.
    engine::GameObject* fresh = content.Create();
    EXPECT_EQ(content.elements(), std::vector<engine::GameObject*>{fresh});

    Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(holder->transform()->childCount(), 1u);
    EXPECT_EQ(content.elements(), std::vector<engine::GameObject*>{fresh});
}

} // namespace
} // namespace Orvalis
