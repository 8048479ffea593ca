// SPDX-License-Identifier: MIT
#include "UITestCanvas.h"

#include "engine/UI/EventTrigger.h"

namespace engine {
namespace {

using EventTriggerTest = UITestCanvas;

// BeginDrag reads the press position, so it logs 110 although the pointer is already at 200 when
// the drag starts.
TEST_F(EventTriggerTest, ForwardsTheChosenKindsToTheirActionsInOrder)
{
    Canvas* canvas = MakeCanvas("Canvas");
    auto* trigger = MakeImage("Item", canvas, {100, 100, 50, 50})->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> log;
    (void)trigger->AddEntry(EventTriggerType::BeginDrag, [&](PointerEventData& data) {
        log.push_back("begin at " + std::to_string(static_cast<int>(data.pressPosition.x)));
    });
    // The id is kept because a later entry for the same kind uses it to remove this one.
    ListenerId drag = trigger->AddEntry(EventTriggerType::Drag, [&](PointerEventData& data) {
        log.push_back("drag to " + std::to_string(static_cast<int>(data.position.x)));
    });
    (void)trigger->AddEntry(EventTriggerType::EndDrag, [&](PointerEventData&) { log.push_back("end"); });
    (void)trigger->AddEntry(EventTriggerType::Drag, [&](PointerEventData&) {
        log.push_back("second drag entry");
        // Removes an entry while its own kind is being forwarded. The first move has already run
        // both Drag entries; the second move runs only this one.
        trigger->RemoveEntry(drag);
    });
    // An empty action is refused with id 0 and adds no entry.
    EXPECT_EQ(trigger->AddEntry(EventTriggerType::Drop, {}), 0u);

    Press({110, 110});
    MoveTo({200, 110});
    MoveTo({300, 110});
    Lift({300, 110});
    EXPECT_EQ(log, (std::vector<std::string>{"begin at 110", "drag to 200", "second drag entry",
                                             "second drag entry", "end"}));
    // Four entries were accepted and one was removed during the drag.
    EXPECT_EQ(trigger->entryCount(), 3);
}

} // namespace
} // namespace engine
