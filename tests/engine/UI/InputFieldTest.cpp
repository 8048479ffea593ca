// SPDX-License-Identifier: MIT
#include "UITestCanvas.h"

#include "engine/UI/InputField.h"
#include "engine/UI/Text.h"

namespace engine {
namespace {

class InputFieldTest : public UITestCanvas {
protected:
    // The field covers x 100..400 and y 100..160, so a tap at {150, 130} focuses it; {550, 450}
    // falls on Elsewhere and takes the focus away.
    void SetUp() override
    {
        UITestCanvas::SetUp();
        Canvas* canvas = MakeCanvas("Canvas");
        Image* box = MakeImage("Field", canvas, {100, 100, 300, 60});
        field = box->gameObject()->AddComponent<InputField>();
        shown = MakeRect("Text", box, {0, 0, 300, 60})->gameObject()->AddComponent<Text>();
        // The text lies over the box, so it must not catch the tap meant for the InputField below
        // it.
        shown->raycastTarget(false);
        field->textComponent(shown);
        MakeImage("Elsewhere", canvas, {500, 400, 100, 100});
    }

    // Runs a frame after injecting, so the field has dealt with the text before the caller checks
    // it. Without focus the text is dropped.
    void Type(const std::string& text)
    {
        Input::InjectText(text);
        Frame();
    }

    InputField* field = nullptr;
    Text* shown = nullptr;
};

TEST_F(InputFieldTest, TypedTextIsFilteredByContentTypeAndCutAtTheLimit)
{
    struct Case {
        ContentType type;
        // 0 means no limit.
        int limit;
        const char* typed;
        const char* text;
        const char* display;
    };
    // Refused characters use up no room: the alphanumeric case skips the dash, the space and the
    // accented letter and still gets six characters. An integer takes a minus only at its start,
    // and an address drops the second of two dots and a second @.
    const Case cases[] = {
        {ContentType::Standard, 0, "Hello, world!", "Hello, world!", "Hello, world!"},
        {ContentType::Standard, 32, "two\nlines\ttab", "twolinestab", "twolinestab"},
        {ContentType::Standard, 5, "Hello world", "Hello", "Hello"},
        {ContentType::Alphanumeric, 6,
         "ab-12 C\xC3\xA9"
         "3d9",
         "ab12C3", "ab12C3"},
        {ContentType::IntegerNumber, 0, "-12a3-4.5", "-12345", "-12345"},
        {ContentType::EmailAddress, 256, "ana..b @x@y.es", "ana.b@xy.es", "ana.b@xy.es"},
        {ContentType::EmailAddress, 8, "someone@example.com", "someone@", "someone@"},
        // Limits count characters, not bytes: "é" is two bytes and one character.
        {ContentType::Password, 4,
         "s\xC3\xA9"
         "cret",
         "s\xC3\xA9"
         "cr",
         "****"},
    };
    for (const Case& c : cases) {
        // Emptied before the type and limit change, so text left by the previous case cannot be
        // filtered or counted in this one.
        field->SetTextWithoutNotify("");
        field->contentType(c.type);
        field->characterLimit(c.limit);
        Tap({150, 130});
        // Stops the test here, since typing into an unfocused field would make the checks below
        // meaningless.
        ASSERT_TRUE(field->isFocused());
        Type(c.typed);
        EXPECT_EQ(field->text(), c.text) << c.typed;
        EXPECT_EQ(shown->text(), c.display) << c.typed;
        Tap({550, 450}); // focus elsewhere ends the edit
        EXPECT_FALSE(field->isFocused());
    }
}

TEST_F(InputFieldTest, EditingKeysChangeTheTextAndEnterEndsTheEdit)
{
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    (void)field->onValueChanged().AddListener([&](const std::string& text) { changes.push_back(text); });
    (void)field->onEndEdit().AddListener([&](const std::string& text) { ends.push_back(text); });

    Type("ignored"); // not focused yet
    EXPECT_EQ(field->text(), "");
    Tap({150, 130});
    Type("caf\xC3\xA9");
    // Takes away the whole accented letter, both of its bytes, which leaves "caf".
    Input::InjectKey(TextEditKind::Backspace);
    Input::InjectKey(TextEditKind::Submit);
    // Queued in the same frame as Submit but after it. Input is handled in order, so the edit has
    // ended by then and this text changes nothing.
    Input::InjectText("after enter");
    Frame();
    EXPECT_EQ(field->text(), "caf");
    EXPECT_EQ(changes, (std::vector<std::string>{"caf\xC3\xA9", "caf"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"caf"}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(EventSystem::selected(), nullptr);

    // Text set by code keeps what the type would refuse, but not more than the limit.
    field->contentType(ContentType::Alphanumeric);
    field->characterLimit(6);
    field->text("a-b c d e");
    // Six characters, counting the dash and both spaces.
    EXPECT_EQ(field->text(), "a-b c ");
    // Setting text from code is not an edit, so the count stays at the one from Submit.
    EXPECT_EQ(ends.size(), 1u);
}

// The default measure makes each character of size 14 seven units wide: the 300-unit text rectangle
// holds 42 of them.
TEST_F(InputFieldTest, ALongTextKeepsItsEndAndTheCaretInView)
{
    shown->alignment(Alignment::MiddleLeft);
    field->textComponent(shown);
    Image* caret = MakeImage("Caret", shown, {0, 0, 2, 16});
    field->caret(caret);
    EXPECT_FALSE(caret->enabled()) << "no caret before the field is focused";

    field->ActivateInputField();
    EXPECT_TRUE(caret->enabled());
    Type("abcd");
    EXPECT_EQ(shown->alignment(), Alignment::MiddleLeft);
    // Four characters of seven units each.
    EXPECT_FLOAT_EQ(caret->rectTransform()->anchoredPosition().x, 28.0f);

    // 44 characters need 308 units, more than the 300 there are, so the text switches to its right
    // end and the caret stops at the edge.
    Type(std::string(40, 'e'));
    EXPECT_EQ(shown->alignment(), Alignment::MiddleRight) << "the typed end is what shows";
    EXPECT_FLOAT_EQ(caret->rectTransform()->anchoredPosition().x, 300.0f);

    field->DeactivateInputField();
    EXPECT_FALSE(caret->enabled());
    // 11 characters take 77 units and fit again.
    field->text("short again");
    EXPECT_EQ(shown->alignment(), Alignment::MiddleLeft) << "a text that fits keeps its own alignment";
}

// Masking touches only what is shown: the field keeps the real text, so switching back brings it
// up again, and neither switch ends the edit.
TEST_F(InputFieldTest, SwitchingToPasswordMasksTheShownTextAtOnce)
{
    field->text("hunter2");
    field->ActivateInputField();
    EXPECT_TRUE(field->isFocused());
    field->contentType(ContentType::Password);
    EXPECT_EQ(shown->text(), "*******");
    field->contentType(ContentType::Standard);
    EXPECT_EQ(shown->text(), "hunter2");
    EXPECT_TRUE(field->isFocused());
}

} // namespace
} // namespace engine
