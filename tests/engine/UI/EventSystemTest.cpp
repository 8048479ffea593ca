// SPDX-License-Identifier: MIT
#include "UITestCanvas.h"

#include "engine/UI/CanvasGroup.h"

namespace engine {
namespace {

using EventSystemTest = UITestCanvas;

// Keeps the order of the hits it is given, so one comparison checks both which objects were hit
// and which lies on top. No hits give an empty list.
std::vector<std::string> Names(const std::vector<RaycastResult>& hits)
{
    std::vector<std::string> names;
    for (const RaycastResult& hit : hits) {
        names.push_back(hit.gameObject->name());
    }
    return names;
}

// The probe at {60, 60} lies inside Popup, Overlay, LaterSibling, PanelChild and Panel at once, so
// that list shows the full order: higher canvas order first, then the later canvas of equal order,
// then later siblings, and a child before its parent.
TEST_F(EventSystemTest, HitsComeTopmostFirstByCanvasOrderThenDrawingOrder)
{
    Canvas* back = MakeCanvas("Back", 0);
    Canvas* front = MakeCanvas("Front", 5);
    Canvas* sameAsBack = MakeCanvas("SameAsBack", 0); // created later, so drawn over Back
    Image* panel = MakeImage("Panel", back, {0, 0, 400, 400});
    MakeImage("PanelChild", panel, {10, 10, 100, 100});
    MakeImage("LaterSibling", back, {50, 50, 100, 100});
    MakeImage("Popup", front, {0, 0, 200, 200});
    MakeImage("Overlay", sameAsBack, {0, 0, 300, 300});
    MakeImage("Elsewhere", front, {600, 400, 50, 50});
    Image* decoration = MakeImage("Decoration", front, {0, 0, 800, 600});
    // Decoration covers all the probed points and is drawn last in the front canvas, so it would
    // head each list if it still took rays. {700, 10} lies in it alone, which is why that probe
    // comes back empty.
    decoration->raycastTarget(false);

    EXPECT_EQ(Names(EventSystem::RaycastAll({60, 60})),
              (std::vector<std::string>{"Popup", "Overlay", "LaterSibling", "PanelChild", "Panel"}));
    // Overlay ends at 300 and LaterSibling at 150, which leaves only Panel under 350.
    EXPECT_EQ(Names(EventSystem::RaycastAll({350, 350})), (std::vector<std::string>{"Panel"}));

    // Moving a menu to the last sibling place puts it on top of its siblings.
    panel->transform()->SetAsLastSibling();
    // PanelChild moves along with its parent, and the change stays inside Back: the hits from the
    // other two canvases keep their places.
    EXPECT_EQ(Names(EventSystem::RaycastAll({60, 60})),
              (std::vector<std::string>{"Popup", "Overlay", "PanelChild", "Panel", "LaterSibling"}));
    EXPECT_TRUE(EventSystem::RaycastAll({700, 10}).empty());
}

// Behind and Menu cover the same rectangle, so the object that gets the click tells whether the
// group on Menu let the ray through.
TEST_F(EventSystemTest, AGroupThatBlocksNoRaysLetsTouchesThroughWhileAFadedOneStillCatchesThem)
{
    std::vector<std::string> log;
    Canvas* canvas = MakeCanvas("Canvas");
    Image* behind = MakeImage("Behind", canvas, {0, 0, 400, 400});
    behind->gameObject()->AddComponent<PointerRecorder>(&log);
    Image* menu = MakeImage("Menu", canvas, {0, 0, 400, 400});
    menu->gameObject()->AddComponent<PointerRecorder>(&log);
    Image* row = MakeImage("Row", menu, {0, 0, 100, 100});
    auto* group = menu->gameObject()->AddComponent<CanvasGroup>();

    struct Case {
        const char* name;
        float alpha;
        bool blocks;
        const char* clicked;
        float rowAlpha;
    };
    const Case cases[] = {
        {"open", 1.0f, true, "Menu:Click", 1.0f},
        {"faded but blocking (a menu fading in)", 0.0f, true, "Menu:Click", 0.0f},
        {"half faded, blocking", 0.5f, true, "Menu:Click", 0.5f},
        {"closed: lets rays through", 0.0f, false, "Behind:Click", 0.0f},
    };
    for (const Case& c : cases) {
        group->alpha(c.alpha);
        group->blocksRaycasts(c.blocks);
        log.clear();
        // {150, 150} is outside Row, which ends at 100, so the tap can only reach Menu or Behind.
        Tap({150, 150});
        // Only the last entry counts, because a tap records more than its click. Reading it needs
        // a log that is not empty, so the tap must land on an object with a recorder.
        EXPECT_EQ(log.back(), c.clicked) << c.name;
        // Row has no group of its own yet, so it shows exactly the alpha of the group on Menu.
        EXPECT_FLOAT_EQ(row->groupAlpha(), c.rowAlpha) << c.name;
    }

    // Nested groups multiply alpha and and their flags, up to one that ignores its parents.
    group->alpha(0.5f);
    group->blocksRaycasts(false);
    auto* inner = row->gameObject()->AddComponent<CanvasGroup>();
    inner->alpha(0.5f);
    // 0.5 from Menu times 0.5 from Row gives 0.25. One group that lets rays through is enough to
    // let them through for everything nested below it.
    EXPECT_FLOAT_EQ(row->groupAlpha(), 0.25f);
    EXPECT_FALSE(CanvasGroup::AllowsRaycasts(row->gameObject()));
    // From here the group on Menu no longer counts for Row: its alpha is its own 0.5 and the outer
    // refusal of rays does not reach it.
    inner->ignoreParentGroups(true);
    EXPECT_FLOAT_EQ(row->groupAlpha(), 0.5f);
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(row->gameObject()));
}

TEST_F(EventSystemTest, ADragFromOneElementIsDroppedOnAnother)
{
    std::vector<std::string> log;
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage("Slot", canvas, {400, 100, 100, 100})->gameObject()->AddComponent<PointerRecorder>(&log);
    Image* item = MakeImage("Item", canvas, {100, 100, 50, 50});
    item->gameObject()->AddComponent<PointerRecorder>(&log);

    Press({120, 120});
    // Only 5 pixels across and 2 up from the press, so the log still holds nothing but the press.
    MoveTo({125, 122}); // under the drag threshold: no drag yet
    EXPECT_EQ(log, (std::vector<std::string>{"Item:Down"}));
    // The first move past the threshold gives both BeginDrag and Drag; the next one adds just a
    // Drag.
    MoveTo({300, 150});
    MoveTo({450, 150});
    Lift({450, 150});
    // Up goes to the pressed Item although the pointer is over Slot by then. Drop comes before
    // EndDrag, so the target hears of the item while its drag is still open.
    EXPECT_EQ(log, (std::vector<std::string>{"Item:Down", "Item:BeginDrag", "Item:Drag", "Item:Drag",
                                             "Item:Up", "Slot:Drop(Item)", "Item:EndDrag"}));

    // Lifted over nothing: no drop, the drag still ends.
    log.clear();
    Press({120, 120});
    MoveTo({700, 500});
    Lift({700, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"Item:Down", "Item:BeginDrag", "Item:Drag", "Item:Up",
                                             "Item:EndDrag"}));
}

TEST_F(EventSystemTest, PointerOverUIFollowsTheMouseEvenWhenNothingIsPressed)
{
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage("Button", canvas, {0, 0, 100, 100});
    Frame();
    EXPECT_FALSE(EventSystem::IsPointerOverUI()); // no pointer seen yet

    Input::InjectTouch(0, TouchPhase::Moved, {50, 50}); // hovering
    Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    // A press on an empty spot counts as not over the UI. It also moves pointer 0 off the button
    // it was hovering over.
    Press({300, 300});
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    EXPECT_FALSE(EventSystem::IsPointerOverUI(0));
    Press({50, 50}, 1);
    // The answer is kept per pointer: pointer 1 is on the button while pointer 0 was last seen at
    // {300, 300}.
    EXPECT_TRUE(EventSystem::IsPointerOverUI(1));
}

} // namespace
} // namespace engine
