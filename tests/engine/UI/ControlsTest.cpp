// SPDX-License-Identifier: MIT
#include "UITestCanvas.h"

#include "engine/UI/Dropdown.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/ToggleGroup.h"

namespace engine {
namespace {

using ControlsTest = UITestCanvas;

TEST_F(ControlsTest, SliderFollowsThePointerAndRoundsWholeNumbersHalfToEven)
{
    Canvas* canvas = MakeCanvas("Canvas");
    Image* track = MakeImage("Slider", canvas, {100, 100, 200, 20});
    auto* slider = track->gameObject()->AddComponent<Slider>();
    RectTransform* fill = MakeRect("Fill", track, {0, 0, 0, 20});
    // With no size of its own and both anchors on the left edge, the fill starts out empty; its
    // width comes only from the anchors, which the slider moves.
    fill->sizeDelta({0, 0});
    fill->anchorMin({0, 0});
    fill->anchorMax({0, 1});
    slider->fillRect(fill);
    slider->maxValue(100);
    slider->wholeNumbers(true);
    std::vector<float> heard;
    (void)slider->onValueChanged().AddListener([&](float v) { heard.push_back(v); });

    // (150 - 100) / 200 is 0.25 of the track, so the value is 25 of 100.
    Press({150, 110});  // a quarter along
    MoveTo({205, 110}); // 52.5 rounds to 52 (halves to even)
    MoveTo({500, 110}); // past the end
    Lift({500, 110});
    // Lifting at the same place adds no fourth entry, as the value has not changed.
    EXPECT_EQ(heard, (std::vector<float>{25, 52, 100}));
    // At the maximum the fill covers the whole track.
    EXPECT_EQ(fill->worldRect(), (Rect{100, 100, 200, 20}));

    // Moves the value off 100 without a call, so that 250, limited to 100, is a change again and
    // is heard.
    slider->SetValueWithoutNotify(30);
    slider->value(250);
    // 100 lies within 10 to 100, so raising the minimum changes nothing and calls nobody.
    slider->minValue(10);
    slider->maxValue(5); // max below min: the value follows max
    EXPECT_EQ(heard, (std::vector<float>{25, 52, 100, 100, 5}));
}

TEST_F(ControlsTest, TogglesInAGroupAreExclusive)
{
    Canvas* canvas = MakeCanvas("Canvas");
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        Image* box =
            MakeImage("Toggle" + std::to_string(i), canvas, {100.0f * static_cast<float>(i), 0, 50, 50});
        auto* toggle = box->gameObject()->AddComponent<Toggle>();
        toggle->graphic(MakeImage("Check", box, {0, 0, 50, 50}));
        toggle->group(group);
        (void)toggle->onValueChanged().AddListener(
            [&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? " on" : " off")); });
        toggles.push_back(toggle);
    }
    // Gives the group a toggle that is on without adding to heard, which must hold only what the
    // taps cause.
    toggles[0]->SetIsOnWithoutNotify(true);
    Tap({125, 25});
    // The toggle that gives way reports before the one that takes over. The tap at x = 125 falls
    // on toggle 1, which spans 100 to 150.
    EXPECT_EQ(heard, (std::vector<std::string>{"0 off", "1 on"}));
    Tap({125, 25}); // the one that is on cannot be clicked off
    EXPECT_TRUE(toggles[1]->isOn());
    // The check mark is shown and hidden by enabling its graphic, in step with the toggle's state.
    EXPECT_FALSE(toggles[0]->graphic()->enabled());
    EXPECT_TRUE(toggles[1]->graphic()->enabled());
    group->allowSwitchOff(true);
    Tap({125, 25});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, DropdownOpensAListAndAChosenRowSetsTheValue)
{
    Canvas* canvas = MakeCanvas("Canvas");
    Image* box = MakeImage("Language", canvas, {100, 400, 200, 40});
    auto* dropdown = box->gameObject()->AddComponent<Dropdown>();
    auto* caption = MakeRect("Caption", box, {0, 0, 200, 40})->gameObject()->AddComponent<Text>();
    // The caption covers the whole box; taking no rays, it lets a tap through to the dropdown's
    // image.
    caption->raycastTarget(false);
    dropdown->captionText(caption);
    dropdown->options({"English", "Español", "Français"});
    dropdown->SetValueWithoutNotify(5);
    // An index past the end is limited to the last option: 5 becomes 2, and the caption follows
    // even without a notification.
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "Français");
    std::vector<int> heard;
    (void)dropdown->onValueChanged().AddListener([&](int v) { heard.push_back(v); });

    Tap({150, 420});
    ASSERT_TRUE(dropdown->isExpanded());
    // Rows hang under the dropdown, one of its heights each.
    EXPECT_EQ(dropdown->list()->transform()->GetChild(1)->gameObject()->name(), "Item 1");
    // The box starts at y = 400 and each row is 40 high, so the first row spans 360 to 400 and the
    // second 320 to 360, with 340 in its middle.
    Tap({150, 340}); // the second row
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(heard, (std::vector<int>{1}));
    EXPECT_EQ(caption->text(), "Español");

    Tap({150, 420});
    Tap({700, 100}); // outside the list: closes it, chooses nothing
    EXPECT_FALSE(dropdown->isExpanded());
    // Clearing the options returns the value from 1 to 0 without calling the listeners, so heard
    // still holds only the chosen row.
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(heard, (std::vector<int>{1}));
}

} // namespace
} // namespace engine
