// SPDX-License-Identifier: MIT
#include "UITestCanvas.h"

#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"

namespace engine {
namespace {

using ButtonTest = UITestCanvas;

TEST_F(ButtonTest, ClicksOnlyWhenLiftedOverTheButtonItWasPressedOn)
{
    Canvas* canvas = MakeCanvas("Canvas");
    // Covers x from 100 to 300 and y from 100 to 200, so the point (280, 190) in the table is
    // still inside and (150, 350) is not.
    Image* image = MakeImage("Ok", canvas, {100, 100, 200, 100});
    auto* button = image->gameObject()->AddComponent<Button>();
    auto* other = MakeImage("Other", canvas, {400, 100, 200, 100})->gameObject()->AddComponent<Button>();
    int clicks = 0;
    int otherClicks = 0;
    (void)button->onClick().AddListener([&] { ++clicks; });
    (void)other->onClick().AddListener([&] { ++otherClicks; });

    struct Case {
        const char* name;
        Vector2 press, lift;
        int clicks;
    };
    const Case cases[] = {
        {"tap", {150, 150}, {150, 150}, 1},
        {"slid a little, still over it", {150, 150}, {280, 190}, 1},
        {"lifted outside", {150, 150}, {150, 350}, 0},
        {"lifted over another button", {150, 150}, {450, 150}, 0},
        {"pressed elsewhere, lifted over it", {450, 150}, {150, 150}, 0},
    };
    for (const Case& c : cases) {
        // Reset for each row, whereas otherClicks runs on through the whole table: the other
        // button is pressed in one row and lifted over in another, and neither alone may count.
        clicks = 0;
        Press(c.press);
        MoveTo(c.lift);
        Lift(c.lift);
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
    EXPECT_EQ(otherClicks, 0);
}

TEST_F(ButtonTest, DoesNotClickWhileItOrItsGroupIsNotInteractable)
{
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Ok", canvas, {100, 100, 200, 100});
    auto* button = image->gameObject()->AddComponent<Button>();
    // The group sits on the canvas, above the button, so its switch has to reach the buttons below
    // it.
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    int clicks = 0;
    (void)button->onClick().AddListener([&] { ++clicks; });

    button->interactable(false);
    Tap({150, 150});
    button->interactable(true);
    group->interactable(false); // a menu still fading in: blocks rays, takes no clicks
    Tap({150, 150});
    // One check covers both taps, with first the button and then its group switched off.
    EXPECT_EQ(clicks, 0);
    // The last tap shows that the blocked ones left nothing behind: once both are interactable
    // again, one tap gives one click.
    group->interactable(true);
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, RemovingCodeListenersKeepsTemplateListeners)
{
    Canvas* canvas = MakeCanvas("Canvas");
    auto* button = MakeImage("Row", canvas, {0, 0, 100, 100})->gameObject()->AddComponent<Button>();
    std::vector<std::string> calls;
    button->onClick().AddTemplateListener([&] { calls.push_back("template"); });
    ListenerId first = button->onClick().AddListener([&] { calls.push_back("first opening"); });
    // A real id is never 0, so 0 can stand for no listener, as the next test uses it.
    EXPECT_NE(first, 0u);

    // A menu reopening rebinds the button: its own old listener goes, the template's stays.
    button->onClick().RemoveAllCodeListeners();
    (void)button->onClick().AddListener([&] { calls.push_back("second opening"); });
    Tap({50, 50});
    EXPECT_EQ(calls, (std::vector<std::string>{"template", "second opening"}));
    // Removing by an id whose listener is already gone reports false and does no harm to the
    // listener added since.
    EXPECT_FALSE(button->onClick().RemoveListener(first));
}

TEST_F(ButtonTest, AListenerMayRemoveListenersWhileTheClickIsRaised)
{
    Canvas* canvas = MakeCanvas("Canvas");
    auto* button = MakeImage("Ok", canvas, {0, 0, 100, 100})->gameObject()->AddComponent<Button>();
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference and so sees the id
    // assigned further down.
    ListenerId second = 0;
    (void)button->onClick().AddListener([&] {
        calls.push_back("first");
        button->onClick().RemoveListener(second);
    });
    second = button->onClick().AddListener([&] { calls.push_back("second"); });
    // Template listeners run before code listeners even when added last. This one therefore drops
    // "first" and "second" before either has had its turn.
    button->onClick().AddTemplateListener([&] {
        calls.push_back("template");
        button->onClick().RemoveAllCodeListeners();
        (void)button->onClick().AddListener([&] { calls.push_back("added during the click"); });
    });
    Tap({50, 50});
    // The click goes by the listeners present at the moment it reaches them: the two removed ones
    // are skipped, and the one added while the click was being raised is still called.
    EXPECT_EQ(calls, (std::vector<std::string>{"template", "added during the click"}));
}

} // namespace
} // namespace engine
