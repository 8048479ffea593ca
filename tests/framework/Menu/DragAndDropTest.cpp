// SPDX-License-Identifier: MIT
#include "framework/Menu/DraggableObject.h"
#include "framework/Menu/DroppableObject.h"
#include "framework/Menu/TextStyle.h"
#include "tests/support/MenuScene.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

#include <gmock/gmock.h>

#include <map>

namespace Orvalis::testing {
namespace {

using ::testing::ElementsAreArray;

// Three slots in a row across a 540 x 960 screen: "left" and "middle" take "food", "right" takes "soap".
// Items are small images inside their slots; every slot and item logs its onUpdated.
class DragAndDropTest : public MenuScene {
protected:
    void SetUp() override
    {
        MenuScene::SetUp();
        canvasObject = MenuWidgets::CreateCanvas("DragCanvas");
        // Slots and items are placed by world position before a frame has run, so the canvas is
        // brought up to date here.
        engine::Canvas::ForceUpdateCanvases();
    }

    // The log entry reads the slot's occupant at the moment of the event, so it shows "none" when
    // the slot has just been emptied. The name is captured by value because the handler outlives
    // this call.
    DroppableObject* Slot(const std::string& name, const std::string& type, engine::Vector2 centre)
    {
        engine::Image* image =
            MenuWidgets::CreateImage(name, canvasObject->transform(), engine::Color::White());
        Place(image->gameObject(), centre, {200, 200});
        auto* slot = image->gameObject()->AddComponent<DroppableObject>();
        slot->type(type);
        subscriptions.push_back(slot->onUpdated.Add([this, name](DroppableObject& s) {
            log.push_back(name + " holds " +
                          (s.draggableObject() ? s.draggableObject()->gameObject()->name() : "none"));
        }));
        return slot;
    }

    // The parent may be a slot or a plain transform; only a slot gets the item as its occupant.
    // That happens before the item's own handler is added, so the item does not log it, but the
    // slot is already subscribed and may. Tests that compare the log therefore clear it before
    // they drag.
    DraggableObject* Item(const std::string& name, const std::string& type, engine::Transform* parent)
    {
        engine::Image* image = MenuWidgets::CreateImage(name, parent, engine::Color::White());
        Place(image->gameObject(), centreOf(parent), {80, 80});
        auto* item = image->gameObject()->AddComponent<DraggableObject>();
        item->type(type);
        // The occupant a slot starts with, as authored.
        if (auto* slot = parent->gameObject()->GetComponent<DroppableObject>()) {
            slot->draggableObject(item);
        }
        subscriptions.push_back(
            item->onUpdated.Add([this, name](DraggableObject&) { log.push_back(name + " moved"); }));
        return item;
    }

    // The cast is unchecked, so the object must be a UI object whose transform is a RectTransform.
    // The position is a world position, so the same coordinates serve for slots on the canvas and
    // items inside slots.
    static void Place(engine::GameObject* object, engine::Vector2 centre, engine::Vector2 size)
    {
        auto* rect = static_cast<engine::RectTransform*>(object->transform());
        rect->sizeDelta(size);
        rect->position(engine::Vector3{centre.x, centre.y, 0});
    }

    static engine::Vector2 centreOf(engine::Transform* transform)
    {
        engine::Vector3 at = transform->position();
        return {at.x, at.y};
    }

    // A finger that comes down on `from`, moves to `to` in a few steps and lifts there.
    void Drag(engine::Vector2 from, engine::Vector2 to)
    {
        // Objects may have been placed since the last layout, and the touch has to hit them where
        // they are now.
        engine::Canvas::ForceUpdateCanvases();
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
        Step();
        // Each phase gets a frame of its own, so no injected touch is overtaken by the next. From
        // x 100 to x 300 the finger passes 150, 200, 250 and 300, so it already rests on the
        // target when it lifts.
        for (int i = 1; i <= 4; ++i) {
            float t = static_cast<float>(i) / 4.0f;
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, from + (to - from) * t);
            Step();
        }
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, to);
        Step();
    }

    engine::Handle<engine::Canvas> canvasObject;
    // Held by the fixture so that the handlers stay connected for the whole test; clearing the
    // vector lets go of the previous case's handlers.
    std::vector<engine::Subscription> subscriptions;
    std::vector<std::string> log;
};

TEST_F(DragAndDropTest, DropsMoveSwapOrSnapBack)
{
    struct Case {
        std::string label;
        std::string target; // slot name, or "background"
        std::string aIn;    // where item a ends
        std::string bIn;    // where item b ends ("" when the case has no b)
        bool withB;
        std::vector<std::string> log;
    };
    // The expected logs also fix the order of events: the target slot first, then the dragged
    // item, then the slot it came from. In a swap the old slot reports b instead of "none", and b
    // reports its move last. A refused drop, or one onto the item's own slot, logs nothing.
    const Case cases[] = {
        {"onto an empty slot of its type",
         "middle",
         "middle",
         "",
         false,
         {"middle holds a", "a moved", "left holds none"}},
        {"onto an occupied slot of its type: a swap",
         "middle",
         "middle",
         "left",
         true,
         {"middle holds a", "a moved", "left holds b", "b moved"}},
        {"onto a slot of another type", "right", "left", "", false, {}},
        {"onto the background", "background", "left", "", false, {}},
        {"onto its own slot", "left", "left", "", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        log.clear();
        subscriptions.clear();
        // The initializers run in the order written, so the slots are created from left to right
        // and later ones are drawn above earlier ones.
        std::map<std::string, DroppableObject*> slots{{"left", Slot("left", "food", {100, 480})},
                                                      {"middle", Slot("middle", "food", {300, 480})},
                                                      {"right", Slot("right", "soap", {480, 480})}};
        DraggableObject* a = Item("a", "food", slots["left"]->transform());
        DraggableObject* b = c.withB ? Item("b", "food", slots["middle"]->transform()) : nullptr;
        Step();
        // Drops whatever the set-up logged, so that the comparison below sees the drag alone.
        log.clear();
        // The slots are centred at y 480 and 200 high, so they end at y 580 and the point at y 850
        // is clear of them.
        const engine::Vector2 to =
            c.target == "background" ? engine::Vector2{300, 850} : centreOf(slots[c.target]->transform());

        Drag({100, 480}, to);

        EXPECT_THAT(log, ElementsAreArray(c.log));
        EXPECT_EQ(a->droppableObject(), slots[c.aIn]);
        EXPECT_EQ(a->transform()->parent(), slots[c.aIn]->transform());
        // Holds for the refused drops too: the item must return to the exact centre of its old
        // slot, not just to its old parent.
        EXPECT_EQ(centreOf(a->transform()), centreOf(slots[c.aIn]->transform()));
        EXPECT_FALSE(a->isDragging());
        if (b != nullptr) {
            EXPECT_EQ(b->droppableObject(), slots[c.bIn]);
            EXPECT_EQ(b->transform()->parent(), slots[c.bIn]->transform());
        }
        // Destroying a slot takes the item inside it along. The step afterwards lets the
        // destruction finish, so the next case does not find old slots at the same places.
        for (auto& [name, slot] : slots) {
            engine::GameObject::Destroy(slot->gameObject());
        }
        Step();
    }
}

TEST_F(DragAndDropTest, WhileDraggedTheItemFollowsTheFingerAboveEverything)
{
    DroppableObject* left = Slot("left", "food", {100, 480});
    DraggableObject* a = Item("a", "food", left->transform());
    Slot("later", "food", {300, 480}); // created after, so drawn above the slot's item
    Step();
    engine::Canvas::ForceUpdateCanvases();

    engine::Input::InjectTouch(0, engine::TouchPhase::Began, {100, 480});
    Step();
    engine::Input::InjectTouch(0, engine::TouchPhase::Moved, {200, 600});
    Step();

    EXPECT_TRUE(a->isDragging());
    // While dragged, the item leaves its slot for the canvas and becomes the last child there.
    // Left inside its slot, it would be covered by the slot created later.
    EXPECT_EQ(a->transform()->parent(), a->canvasRectTransform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), a->canvasRectTransform()->childCount() - 1);
    // The touch began at the item's centre, so the centre must now be exactly at the finger.
    EXPECT_EQ(centreOf(a->transform()), (engine::Vector2{200, 600}));
    // Lifts the finger so that the test does not end with a drag in progress.
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {200, 600});
    Step();
}

TEST_F(DragAndDropTest, AnItemWithoutASlotIgnoresDrags)
{
    engine::Image* loose =
        MenuWidgets::CreateImage("loose", canvasObject->transform(), engine::Color::White());
    Place(loose->gameObject(), {100, 480}, {80, 80});
    // This item never gets an occupied slot, since its parent is the canvas itself. The slot it is
    // dragged to has the matching type, so the missing slot of its own is the only reason left for
    // the drop to do nothing.
    auto* item = loose->gameObject()->AddComponent<DraggableObject>();
    item->type("food");
    Slot("middle", "food", {300, 480});
    Step();

    Drag({100, 480}, {300, 480});

    EXPECT_EQ(item->droppableObject(), nullptr);
    EXPECT_EQ(item->transform()->parent(), canvasObject->transform());
    EXPECT_EQ(centreOf(item->transform()), (engine::Vector2{100, 480}));
    EXPECT_TRUE(log.empty());
}

TEST_F(DragAndDropTest, AnItemEnabledAgainHandlesADropOnce)
{
    DroppableObject* left = Slot("left", "food", {100, 480});
    Slot("middle", "food", {300, 480});
    DraggableObject* a = Item("a", "food", left->transform());
    Step();
    log.clear();
    // If enabling added handlers without the earlier ones being removed, they would pile up over
    // these three rounds and one drop would be logged several times.
    for (int i = 0; i < 3; ++i) {
        a->gameObject()->SetActive(false);
        a->gameObject()->SetActive(true);
    }
    Step();

    Drag({100, 480}, {300, 480});

    EXPECT_THAT(log, ElementsAreArray({"middle holds a", "a moved", "left holds none"}));
    // Counts the trigger entries directly, which also catches duplicates that leave no trace in
    // the log.
    EXPECT_EQ(a->eventTrigger()->entryCount(), 3);
}

TEST_F(DragAndDropTest, TextStyleAppliesTheAssetOrShowsRedWithoutOne)
{
    engine::Text* plain =
        MenuWidgets::CreateText("Plain", canvasObject->transform(), 30, engine::Color::Black());
    // Without a style the component changes the colour to red as soon as it is added, with no
    // frame in between, and leaves the size of 30 alone.
    plain->gameObject()->AddComponent<TextStyle>();
    EXPECT_EQ(plain->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(plain->fontSize(), 30);

    engine::Text* styled =
        MenuWidgets::CreateText("Styled", canvasObject->transform(), 30, engine::Color::Black());
    auto* style = styled->gameObject()->AddComponent<TextStyle>();
    // Assigning the style applies it at once, so the text is checked without a step. Both font
    // style flags must arrive together.
    style->style(TextStyleDataAsset{"DejaVuSans", 44, engine::Color{0.2f, 0.4f, 0.6f, 1},
                                    engine::FontStyle::Bold | engine::FontStyle::Italic});
    EXPECT_EQ(styled->font(), "DejaVuSans");
    EXPECT_EQ(styled->fontSize(), 44);
    EXPECT_EQ(styled->color(), (engine::Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(styled->fontStyle(), engine::FontStyle::Bold | engine::FontStyle::Italic);
}

} // namespace
} // namespace Orvalis::testing
