// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/UI/Alignment.h"
#include "engine/UI/EventHandlers.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/UIEvent.h"

#include <string>

namespace engine {

class Graphic;
class Text;

enum class ContentType {
    Standard,      // any character but line breaks
    Alphanumeric,  // ASCII letters and digits
    IntegerNumber, // digits, with one leading minus sign
    EmailAddress,  // letters, digits and the address punctuation, one @, no two dots in a row
    Password,      // any character, shown as one asterisk each
};

// A one-line text entry. A click focuses it (it becomes the EventSystem's selected object and the
// platform's text entry opens); typed text is filtered by the content type and cut at the character
// limit, counted in code points (0: no limit); backspace deletes the last code point; enter, or focus
// moving elsewhere, ends the edit. Its text component shows the text (masked for passwords) and the
// placeholder graphic shows while the text is empty. A text wider than its rectangle is aligned to its
// right end, so the end being typed at stays in view (a RectMask on the field cuts the rest off), and
// the caret graphic, when given, stands after the last character while the field is focused.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ITextEditHandler {
public:
    static constexpr char maskCharacter = '*';

    const std::string& text() const { return content; }
    // Kept as given but cut at the character limit; listeners hear a change.
    void text(std::string value);
    void SetTextWithoutNotify(std::string value);
    ContentType contentType() const { return type; }
    // Changes what typing accepts from now on and how the text shows; the text itself is kept.
    void contentType(ContentType value);
    int characterLimit() const { return limit; }
    // Also cuts the current text when it is longer. Negative counts as 0 (no limit).
    void characterLimit(int value);

    // What the text component shows: the text, or one mask character per code point for passwords.
    std::string displayText() const;

    // Each change of the text, with the new text.
    UIEvent<const std::string&>& onValueChanged() { return changed; }
    // When an edit ends (enter, or focus lost), with the text.
    UIEvent<const std::string&>& onEndEdit() { return ended; }

    bool isFocused() const { return focused; }
    // Focuses the field as a click would; the field must be live.
    void ActivateInputField();
    // Ends the edit (onEndEdit) and gives up the focus.
    void DeactivateInputField();

    Handle<Text> textComponent() const { return textView; }
    void textComponent(Handle<Text> value);
    Handle<Graphic> placeholder() const { return placeholderView; }
    void placeholder(Handle<Graphic> value);
    // A thin graphic under the text component's object; the field places it and shows it while focused.
    Handle<Graphic> caret() const { return caretView; }
    void caret(Handle<Graphic> value);

    // Whether typing c (one code point, UTF-8) onto current is accepted by the content type.
    static bool Accepts(ContentType type, const std::string& current, const std::string& c);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextEdit(const TextEdit& edit) override;

protected:
    void OnDisable() override;

private:
    void Set(std::string value, bool notify);
    void Type(const std::string& utf8);
    void EndEdit();
    void ShowText();

    std::string content;
    ContentType type = ContentType::Standard;
    int limit = 0;
    bool focused = false;
    UIEvent<const std::string&> changed;
    UIEvent<const std::string&> ended;
    Handle<Text> textView;
    Handle<Graphic> placeholderView;
    Handle<Graphic> caretView;
    Alignment textAlignment = Alignment::MiddleLeft; // the text component's own, restored when it fits
};

} // namespace engine
