// SPDX-License-Identifier: MIT
#include "UITestCanvas.h"

#include <string>
#include <vector>

namespace engine {
namespace {

using CanvasTest = UITestCanvas;

std::vector<std::string> RootNames()
{
    std::vector<std::string> names;
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        names.push_back(canvas->gameObject()->name());
    }
    return names;
}

TEST_F(CanvasTest, RootsComeBySortingOrderThenCreationWhateverOrderTheyWereSwitchedOnIn)
{
    Canvas* first = MakeCanvas("First");
    Canvas* second = MakeCanvas("Second");
    MakeCanvas("Top", 5);
    Canvas* nested = MakeCanvas("Nested");
    nested->transform()->SetParent(second->transform());
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"First", "Second", "Top"}));

    // Switched off and on again, the first canvas keeps its place among equals.
    first->enabled(false);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Second", "Top"}));
    first->enabled(true);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"First", "Second", "Top"}));

    // Without its parent canvas the nested one is a root; a destroyed canvas is gone after its frame.
    second->enabled(false);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"First", "Nested", "Top"}));
    first->gameObject()->SetActive(false);
    Object::Destroy(nested->gameObject());
    Frame();
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Top"}));
    first->gameObject()->SetActive(true);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"First", "Top"}));
}

} // namespace
} // namespace engine
