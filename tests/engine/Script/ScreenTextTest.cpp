// SPDX-License-Identifier: MIT
#include "engine/Script/ScreenText.h"

#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Text.h"
#include "tests/engine/UI/UITestCanvas.h"

namespace engine {
namespace {

// Lays out one menu scene and checks, text by text, what ScreenText::Presence reports and which
// point ScreenText::TapPoint gives. The two static helpers build plain labels and labelled
// buttons; the test arranges them so that Shown, Fading, Covered and Absent all come up, runs a
// single frame, and then walks a table of expected answers. Rects are x, y, width, height within
// the parent.
class ScreenTextTest : public UITestCanvas {
protected:
    static Text* MakeText(const std::string& words, Component* parent, Rect place)
    {
        auto* text = MakeRect(words + " text", parent, place)->gameObject()->AddComponent<Text>();
        text->text(words);
        text->raycastTarget(false);
        return text;
    }

    // A button with its label filling it, as the menus build them.
    static Button* MakeButton(const std::string& label, Component* parent, Rect place)
    {
        Image* face = MakeImage(label + " button", parent, place);
        MakeText(label, face, {0, 0, place.width, place.height});
        return face->gameObject()->AddComponent<Button>();
    }
};

TEST_F(ScreenTextTest, TellsWhatAPlayerSeesAndWhereATapReachesIt)
{
    Canvas* canvas = MakeCanvas("Menus");
    Image* panel = MakeImage("Panel", canvas, {0, 0, 800, 600});
    // Spans x 100 to 700, so the dialog covers it from 450 on. Its centre at (400, 540) stays
    // clear, and the text still counts as Shown.
    MakeText("Title", panel, {100, 500, 600, 80});
    // The same words on a plain label and on a button: only the button takes the tap.
    MakeText("Play", panel, {100, 400, 200, 50});
    MakeButton("Play", panel, {400, 100, 200, 100});
    MakeButton("Locked", panel, {100, 100, 200, 100})->interactable(false);
    // Found both as "Close", the text that was set, and as "CLOSE", the text that is drawn.
    MakeText("Close", panel, {100, 300, 200, 50})->fontStyle(FontStyle::UpperCase);
    MakeText("Away", panel, {900, 300, 200, 50});

    // Its top edge at y 400 meets the dialog's bottom edge, so only the alpha sets "Half" apart.
    Image* fading = MakeImage("Fading menu", canvas, {600, 300, 200, 100});
    fading->gameObject()->AddComponent<CanvasGroup>()->alpha(0.5f);
    MakeText("Half", fading, {0, 0, 200, 100});

    // A dialog on a canvas above, over the top-right of the screen.
    Canvas* dialogs = MakeCanvas("Dialogs", 10);
    // Spans 500 to 700 by 450 to 550, wholly inside the dialog's 450 to 800 by 400 to 600.
    MakeButton("Hidden", panel, {500, 450, 200, 100});
    MakeImage("Dialog", dialogs, {450, 400, 350, 200});

    struct Case {
        const char* text;
        TextPresence presence;
        std::optional<Vector2> tap;
    };
    const Case cases[] = {
        {"Play", TextPresence::Shown, Vector2{500, 150}}, {"Title", TextPresence::Shown, std::nullopt},
        {"Locked", TextPresence::Shown, std::nullopt},    {"Close", TextPresence::Shown, std::nullopt},
        {"CLOSE", TextPresence::Shown, std::nullopt},     {"Half", TextPresence::Fading, std::nullopt},
        {"Hidden", TextPresence::Covered, std::nullopt},  {"Away", TextPresence::Absent, std::nullopt},
        {"Nowhere", TextPresence::Absent, std::nullopt},
    };
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ScreenText::Presence(c.text), c.presence);
        EXPECT_EQ(ScreenText::TapPoint(c.text), c.tap);
    }
}

} // namespace
} // namespace engine
