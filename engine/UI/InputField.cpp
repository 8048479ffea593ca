// SPDX-License-Identifier: MIT
#include "engine/UI/InputField.h"

#include "engine/Input/Input.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// Edits one line of UTF-8 text and keeps its text, placeholder and caret graphics in step.
// Assigned text, typing and backspace all end in Set, which cuts to the limit, stores the text,
// refreshes the graphics through ShowText and then tells listeners. Selection drives focus:
// OnSelect starts an edit and opens text input, and EndEdit closes it and reports the text. The
// focused flag keeps a second start or end from having any effect.
bool IsContinuation(char byte)
{
    // UTF-8 continuation bytes have the bit form 10xxxxxx, so counting the other bytes counts code
    // points.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::vector<std::string> CodePoints(const std::string& text)
{
    std::vector<std::string> points;
    for (char byte : text) {
        // A continuation byte with nothing before it starts its own entry, so back() is not called
        // on an empty vector and no byte is lost.
        if (IsContinuation(byte) && !points.empty()) {
            points.back().push_back(byte);
        } else {
            points.emplace_back(1, byte);
        }
    }
    return points;
}

int CountCodePoints(const std::string& text)
{
    int count = 0;
    for (char byte : text) {
        count += IsContinuation(byte) ? 0 : 1;
    }
    return count;
}

std::string FirstCodePoints(const std::string& text, int count)
{
    std::string kept;
    int taken = 0;
    for (char byte : text) {
        // Stops at the first byte of the code point past the limit, so the last one kept still has
        // all its bytes.
        if (!IsContinuation(byte) && ++taken > count) {
            break;
        }
        kept.push_back(byte);
    }
    return kept;
}

bool IsAsciiAlphanumeric(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

void InputField::text(std::string value)
{
    Set(std::move(value), true);
}

void InputField::SetTextWithoutNotify(std::string value)
{
    Set(std::move(value), false);
}

void InputField::contentType(ContentType value)
{
    type = value;
    ShowText();
}

void InputField::characterLimit(int value)
{
    limit = value < 0 ? 0 : value;
    // Passing the present text through Set applies the new limit. If nothing is cut, Set finds the
    // text equal and listeners are not called.
    Set(content, true);
}

std::string InputField::displayText() const
{
    if (type != ContentType::Password) {
        return content;
    }
    return std::string(static_cast<std::size_t>(CountCodePoints(content)), maskCharacter);
}

void InputField::ActivateInputField()
{
    // Covers an object that is selected but not being edited, such as one that was not
    // interactable when OnSelect was called.
    if (EventSystem::selected() == gameObject()) {
        OnSelect();
    } else {
        EventSystem::SetSelected(gameObject());
    }
}

void InputField::DeactivateInputField()
{
    // Ending the edit first clears focused, so an OnDeselect caused by dropping the selection does
    // nothing and onEndEdit is raised once. The selection is checked afterwards because a listener
    // may have moved it to another object, which must then keep it.
    EndEdit();
    if (EventSystem::selected() == gameObject()) {
        EventSystem::SetSelected(nullptr);
    }
}

void InputField::textComponent(Handle<Text> value)
{
    textView = value;
    // Taken before ShowText, which may replace the view's alignment while the text overflows.
    if (Text* view = textView.get()) {
        textAlignment = view->alignment();
    }
    ShowText();
}

void InputField::caret(Handle<Graphic> value)
{
    caretView = value;
    ShowText();
}

void InputField::placeholder(Handle<Graphic> value)
{
    placeholderView = value;
    ShowText();
}

bool InputField::Accepts(ContentType contentKind, const std::string& current, const std::string& c)
{
    if (c.empty()) {
        return false;
    }
    unsigned char lead = static_cast<unsigned char>(c[0]);
    // One line only: no line breaks, tabs or other control characters, whatever the type.
    if (lead < 0x20 || lead == 0x7F) {
        return false;
    }
    // Characters of several bytes get through only for Standard and Password.
    bool ascii = c.size() == 1;
    switch (contentKind) {
    case ContentType::Standard:
    case ContentType::Password:
        return true;
    case ContentType::Alphanumeric:
        return ascii && IsAsciiAlphanumeric(c[0]);
    case ContentType::IntegerNumber:
        // The minus sign depends on what is already there: it is accepted on empty text, but after
        // 5 it is refused.
        return ascii && ((c[0] >= '0' && c[0] <= '9') || (c[0] == '-' && current.empty()));
    case ContentType::EmailAddress:
        if (!ascii) {
            return false;
        }
        if (c[0] == '@') {
            return current.find('@') == std::string::npos;
        }
        if (c[0] == '.') {
            return current.empty() || current.back() != '.';
        }
        return IsAsciiAlphanumeric(c[0]) ||
               std::string_view("!#$%&'*+-/=?^_`{|}~").find(c[0]) != std::string_view::npos;
    }
    return false;
}

void InputField::OnPointerClick(PointerEventData& eventData)
{
    (void)eventData;
    if (IsInteractable() && !focused) {
        ActivateInputField();
    }
}

void InputField::OnSelect()
{
    if (!IsInteractable() || focused) {
        return;
    }
    focused = true;
    Input::SetTextInputActive(true);
    ShowText();
}

void InputField::OnDeselect()
{
    EndEdit();
}

void InputField::OnTextEdit(const TextEdit& edit)
{
    if (!focused) {
        return;
    }
    switch (edit.kind) {
    case TextEditKind::Insert:
        Type(edit.text);
        break;
    case TextEditKind::Backspace:
        if (!content.empty()) {
            // Works on whole code points, so a two-byte character goes in one step instead of
            // leaving half a sequence.
            std::vector<std::string> points = CodePoints(content);
            points.pop_back();
            std::string shorter;
            for (const std::string& point : points) {
                shorter += point;
            }
            Set(std::move(shorter), true);
        }
        break;
    case TextEditKind::Submit:
        DeactivateInputField();
        break;
    }
}

void InputField::OnDisable()
{
    // Without this a field disabled during an edit would leave text input active and stay
    // selected.
    DeactivateInputField();
}

void InputField::Set(std::string value, bool notify)
{
    if (limit > 0 && CountCodePoints(value) > limit) {
        value = FirstCodePoints(value, limit);
    }
    // The graphics are refreshed even for equal text, but listeners are not called, so a listener
    // that sets the same text again does not loop.
    if (value == content) {
        ShowText();
        return;
    }
    content = std::move(value);
    // Comes before the event so that listeners find the graphics already showing the new text.
    ShowText();
    if (notify) {
        changed.Invoke(content);
    }
}

void InputField::Type(const std::string& utf8)
{
    // Each point is judged against the text accepted so far: inserting 1-2 into an empty integer
    // field leaves 12. Refused points are skipped without counting toward the limit, and the
    // single Set at the end raises at most one change event per insert.
    std::string typed = content;
    int count = CountCodePoints(typed);
    for (const std::string& point : CodePoints(utf8)) {
        if (limit > 0 && count >= limit) {
            break;
        }
        if (Accepts(type, typed, point)) {
            typed += point;
            ++count;
        }
    }
    Set(std::move(typed), true);
}

void InputField::EndEdit()
{
    if (!focused) {
        return;
    }
    // Cleared before listeners run, so a listener that deactivates the field does not end the same
    // edit twice.
    focused = false;
    Input::SetTextInputActive(false);
    ShowText();
    ended.Invoke(content);
}

void InputField::ShowText()
{
    Text* view = textView.get();
    if (view != nullptr) {
        view->text(displayText());
    }
    if (Graphic* hint = placeholderView.get()) {
        hint->enabled(content.empty());
    }
    if (view == nullptr || view->rectTransform() == nullptr) {
        return;
    }
    const float room = view->rectTransform()->rect().width;
    // Measured after the new text has been handed to the view, since the width must be that of the
    // text now shown.
    const float wanted = view->PreferredSize().x;
    const bool overflowing = wanted > room;
    // The same row, moved to the right end: the first characters leave on the left instead.
    const int row = static_cast<int>(textAlignment) / 3;
    view->alignment(overflowing ? static_cast<Alignment>(row * 3 + 2) : textAlignment);
    Graphic* mark = caretView.get();
    if (mark == nullptr || mark->rectTransform() == nullptr) {
        return;
    }
    mark->enabled(focused);
    // Left edge of the shown text: room 200, wanted 50 and fraction 0.5 start it at 75 and put the
    // caret at 125. When the text overflows, start is 0 and the caret stands at the right edge,
    // 200.
    const float start = (room - std::min(wanted, room)) * AlignmentFraction(view->alignment()).x;
    RectTransform* place = mark->rectTransform();
    // Anchoring both corners at the left makes the x position below a plain distance from the
    // parent's left edge.
    place->anchorMin({0.0f, 0.5f});
    place->anchorMax({0.0f, 0.5f});
    place->pivot({0.5f, 0.5f});
    place->anchoredPosition({start + std::min(wanted, room), 0.0f});
}

} // namespace engine
