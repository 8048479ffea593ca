// SPDX-License-Identifier: MIT
#include "engine/Script/ScriptParser.h"

#include "engine/Platform/Regex.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Parsed = Result<std::optional<ScriptCommand>>;

// A swipe is a flick; a drag moves slowly enough for what it carries to follow the finger.
constexpr float swipeSeconds = 0.1f;
constexpr float dragSeconds = 0.5f;

// Read in both directions: Parse finds the verb for a typed word and NameOf finds the word for a
// verb. A new verb needs a row here with the array size raised, a usage text in UsageOf and a case
// in the switch of Parse.
constexpr std::array<std::pair<ScriptVerb, std::string_view>, 13> verbNames{{
    {ScriptVerb::Tap, "tap"},
    {ScriptVerb::Press, "press"},
    {ScriptVerb::Swipe, "swipe"},
    {ScriptVerb::Drag, "drag"},
    {ScriptVerb::TapText, "tap-text"},
    {ScriptVerb::Type, "type"},
    {ScriptVerb::Key, "key"},
    {ScriptVerb::Wait, "wait"},
    {ScriptVerb::WaitFrames, "wait-frames"},
    {ScriptVerb::WaitText, "wait-text"},
    {ScriptVerb::WaitLog, "wait-log"},
    {ScriptVerb::Shot, "shot"},
    {ScriptVerb::Quit, "quit"},
}};

// What each command takes, for the error that a wrong line gets.
std::string_view UsageOf(ScriptVerb verb)
{
    switch (verb) {
    case ScriptVerb::Tap:
        return "tap X Y";
    case ScriptVerb::Press:
        return "press X Y SECONDS";
    case ScriptVerb::Swipe:
        return "swipe X1 Y1 X2 Y2 [SECONDS]";
    case ScriptVerb::Drag:
        return "drag X1 Y1 X2 Y2 [SECONDS]";
    case ScriptVerb::TapText:
        return "tap-text TEXT [TIMEOUT]";
    case ScriptVerb::Type:
        return "type TEXT";
    case ScriptVerb::Key:
        return "key return|backspace|escape";
    case ScriptVerb::Wait:
        return "wait SECONDS";
    case ScriptVerb::WaitFrames:
        return "wait-frames N";
    case ScriptVerb::WaitText:
        return "wait-text TEXT [TIMEOUT]";
    case ScriptVerb::WaitLog:
        return "wait-log REGEX [TIMEOUT]";
    case ScriptVerb::Shot:
        return "shot FILE";
    case ScriptVerb::Quit:
        return "quit";
    }
    // Reached only by a value that is none of the cases above. The switch has no default, so a
    // compiler that warns about unhandled enumerators can point out a new verb.
    return "";
}

// The carriage return counts as space because ScriptSource cuts lines at '\n' alone: a line that
// ended in "\r\n" still carries its '\r' until Parse trims it.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Returns a view into the caller's characters, so the result lives no longer than they do. Text
// that is all white space gives an empty view.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Splits at runs of white space and returns views into text. Quotes mean nothing here: tap-text
// "Level 2" 5 gives four words, which is why the commands that take a text work from the rest of
// the line instead.
std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i])) {
            ++i;
        }
        std::size_t start = i;
        while (i < text.size() && !IsSpace(text[i])) {
            ++i;
        }
        // Trailing white space ends the scan with i equal to start; without this test it would add
        // an empty word and upset the counts that the commands check.
        if (i > start) {
            words.push_back(text.substr(start, i - start));
        }
    }
    return words;
}

// Succeeds only if the whole word is a finite number. Negative values pass, so each caller checks
// its own range.
std::optional<float> Number(std::string_view word)
{
    float value = 0.0f;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use, so "5s" reads as 5 with end before
    // the 's' and is refused by the second test. It also accepts "inf" and "nan", which the last
    // test keeps out.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A text with an optional time-out after it, as the comment in the header says.
struct TextArgument {
    std::string text;
    std::optional<float> timeout;
};

// Expects rest to be trimmed already, as Parse passes it: the unquoted branch takes what follows
// the last space as the last word.
Result<TextArgument> SplitText(std::string_view rest)
{
    if (rest.empty()) {
        return Result<TextArgument>::Fail("it needs a text");
    }
    std::string_view tail;
    TextArgument argument;
    if (rest.front() == '"') {
        // The search starts at 1 to step over the opening quote. The next quote closes the text;
        // there is no escape for a quote inside it.
        const std::size_t close = rest.find('"', 1);
        if (close == std::string_view::npos) {
            return Result<TextArgument>::Fail("the quoted text has no closing quote");
        }
        argument.text = std::string(rest.substr(1, close - 1));
        // Whatever follows the closing quote has to be a time-out: "Level 2" 5 gives the text
        // Level 2 and 5 seconds, while "Level 2" now fails below.
        tail = Trim(rest.substr(close + 1));
    } else {
        const std::size_t lastSpace = rest.find_last_of(" \t");
        // Level 2 without quotes splits into the text Level and a time-out of 2, while Game over
        // stays whole because "over" is no number. A lone 5 has no space before it, so it is the
        // text "5". A negative last word also counts as a time-out here, and the range check below
        // then refuses it.
        if (lastSpace != std::string_view::npos && Number(rest.substr(lastSpace + 1))) {
            argument.text = std::string(Trim(rest.substr(0, lastSpace)));
            tail = rest.substr(lastSpace + 1);
        } else {
            argument.text = std::string(rest);
        }
    }
    if (!tail.empty()) {
        const std::optional<float> timeout = Number(tail);
        if (!timeout || *timeout <= 0.0f) {
            return Result<TextArgument>::Fail(
                fmt::format("the time-out '{}' is not a number of seconds above 0", tail));
        }
        argument.timeout = timeout;
    }
    // Only an empty pair of quotes gets here without a text, as an empty rest was refused at the
    // top.
    if (argument.text.empty()) {
        return Result<TextArgument>::Fail("it needs a text");
    }
    return Result<TextArgument>::Ok(std::move(argument));
}

// Reads the numbers of a pointer command: the coordinates, then the seconds where the command has them.
enum class Seconds { None, Optional, Required };

// Shared by the four pointer commands. points is 1 or 2, and words must still hold the command
// name at index 0; without it the count below would wrap round.
Parsed Pointer(ScriptCommand command, const std::vector<std::string_view>& words, std::size_t points,
               Seconds seconds, float defaultSeconds)
{
    const std::size_t coordinates = points * 2;
    // The accepted range of counts comes from the points and the seconds mode. A swipe has 4
    // coordinates and optional seconds, so least is 4 and most is 5; a press has 2 and required
    // seconds, so both are 3; a tap takes exactly 2.
    const std::size_t most = seconds == Seconds::None ? coordinates : coordinates + 1;
    const std::size_t least = seconds == Seconds::Required ? most : coordinates;
    const std::size_t given = words.size() - 1;
    if (given < least || given > most) {
        return Parsed::Fail(fmt::format(
            "{} takes {} numbers, not {}", UsageOf(command.verb),
            least == most ? fmt::format("{}", most) : fmt::format("{} or {}", least, most), given));
    }
    std::vector<float> values;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::optional<float> value = Number(words[i]);
        // Applies to coordinates and seconds alike: 0 is accepted and anything negative is
        // refused.
        if (!value || *value < 0.0f) {
            return Parsed::Fail(
                fmt::format("'{}' is not a number of 0 or more ({})", words[i], UsageOf(command.verb)));
        }
        values.push_back(*value);
    }
    command.from = {values[0], values[1]};
    // A command with one point ends where it starts, so code that uses both ends needs no special
    // case for it.
    command.to = points == 2 ? Vector2{values[2], values[3]} : command.from;
    // The last value is the seconds only if one more number than the coordinates was given: drag 1
    // 2 3 4 2 takes 2 seconds, and drag 1 2 3 4 takes the default of 0.5.
    command.seconds = given > coordinates ? values.back() : defaultSeconds;
    // Only a press refuses 0 seconds; a swipe or drag may have 0, which passes the check in the
    // loop.
    if (command.verb == ScriptVerb::Press && command.seconds <= 0.0f) {
        return Parsed::Fail("a press is held for more than 0 seconds");
    }
    return Parsed::Ok(std::move(command));
}

// Handles the commands whose text may have a time-out after it. Errors from SplitText don't know
// the command, so its usage is added here.
Parsed Text(ScriptCommand command, std::string_view rest)
{
    Result<TextArgument> argument = SplitText(rest);
    if (!argument) {
        return Parsed::Fail(fmt::format("{} ({})", argument.error(), UsageOf(command.verb)));
    }
    command.text = std::move(argument.value().text);
    command.timeout = argument->timeout;
    // The pattern is checked while the line is parsed, so a mistake in it is reported for this
    // line and not later, when the wait would first use it.
    if (command.verb == ScriptVerb::WaitLog) {
        if (Status valid = Regex::Check(command.text); !valid) {
            return Parsed::Fail(
                fmt::format("'{}' is not a regular expression: {}", command.text, valid.error()));
        }
    }
    return Parsed::Ok(std::move(command));
}

} // namespace

// Searches the table from the front; a verb without a row gives an empty name. The view points at
// a string literal, so it stays valid for the whole run.
std::string_view ScriptParser::NameOf(ScriptVerb verb)
{
    for (const auto& [known, name] : verbNames) {
        if (known == verb) {
            return name;
        }
    }
    return "";
}

Result<std::optional<ScriptCommand>> ScriptParser::Parse(std::string_view line)
{
    // Trimming first lets an indented '#' still mark a comment. A '#' further along is ordinary
    // text, as in type #1. It also ensures that a line which passes the test below has at least
    // one word, which words.front() needs.
    line = Trim(line);
    if (line.empty() || line.front() == '#') {
        return Parsed::Ok(std::nullopt);
    }
    const std::vector<std::string_view> words = Words(line);
    const std::string_view name = words.front();
    // The trimmed line starts with the name, so cutting off its length leaves the arguments.
    // Spacing inside them is kept, which joining the words again would lose.
    const std::string_view rest = Trim(line.substr(name.size()));
    ScriptCommand command;
    bool known = false;
    for (const auto& [verb, spelled] : verbNames) {
        if (spelled == name) {
            command.verb = verb;
            known = true;
        }
    }
    if (!known) {
        return Parsed::Fail(fmt::format("unknown command '{}'", name));
    }

    switch (command.verb) {
    case ScriptVerb::Tap:
        return Pointer(std::move(command), words, 1, Seconds::None, 0.0f);
    case ScriptVerb::Press:
        return Pointer(std::move(command), words, 1, Seconds::Required, 0.0f);
    case ScriptVerb::Swipe:
        return Pointer(std::move(command), words, 2, Seconds::Optional, swipeSeconds);
    case ScriptVerb::Drag:
        return Pointer(std::move(command), words, 2, Seconds::Optional, dragSeconds);
    case ScriptVerb::TapText:
    case ScriptVerb::WaitText:
    case ScriptVerb::WaitLog:
        return Text(std::move(command), rest);
    // No quotes or time-out are looked for: type "a" 5 types all of it, the quotes and the 5
    // included.
    case ScriptVerb::Type:
        if (rest.empty()) {
            return Parsed::Fail("type TEXT needs a text");
        }
        command.text = std::string(rest);
        return Parsed::Ok(std::move(command));
    case ScriptVerb::Key: {
        // "return" and "enter" are two spellings of one key; the usage text lists only the first.
        static constexpr std::array<std::pair<std::string_view, ScriptKey>, 4> keys{{
            {"return", ScriptKey::Return},
            {"enter", ScriptKey::Return},
            {"backspace", ScriptKey::Backspace},
            {"escape", ScriptKey::Escape},
        }};
        for (const auto& [spelled, key] : keys) {
            // The count is part of the match, so key on its own and key return now both fall
            // through to the error.
            if (words.size() == 2 && spelled == words[1]) {
                command.key = key;
                return Parsed::Ok(std::move(command));
            }
        }
        return Parsed::Fail(fmt::format("unknown key '{}' ({})", rest, UsageOf(command.verb)));
    }
    case ScriptVerb::Wait: {
        // A missing or extra word gives no number, so it gets the same error as a malformed one.
        // wait 0 is accepted.
        const std::optional<float> seconds = words.size() == 2 ? Number(words[1]) : std::nullopt;
        if (!seconds || *seconds < 0.0f) {
            return Parsed::Fail(
                fmt::format("'{}' is not a number of seconds ({})", rest, UsageOf(command.verb)));
        }
        command.seconds = *seconds;
        return Parsed::Ok(std::move(command));
    }
    case ScriptVerb::WaitFrames: {
        int frames = 0;
        const std::string_view word = words.size() == 2 ? words[1] : std::string_view{};
        // The whole word has to be used up: "2.5" reads as 2 and stops at the point, so it is
        // refused. A number too large for an int comes back as an error.
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), frames);
        if (word.empty() || error != std::errc() || end != word.data() + word.size() || frames < 1) {
            return Parsed::Fail(fmt::format("'{}' is not a whole number of frames above 0 ({})", rest,
                                            UsageOf(command.verb)));
        }
        command.frames = frames;
        return Parsed::Ok(std::move(command));
    }
    case ScriptVerb::Shot: {
        std::string_view file = rest;
        // The size test keeps a single quote character from counting as both the opening and the
        // closing one. Quotes are optional even for a name with spaces, since rest is the whole
        // remainder of the line.
        if (file.size() >= 2 && file.front() == '"' && file.back() == '"') {
            file = file.substr(1, file.size() - 2);
        }
        if (file.empty()) {
            return Parsed::Fail("shot FILE needs a file name");
        }
        command.text = std::string(file);
        return Parsed::Ok(std::move(command));
    }
    case ScriptVerb::Quit:
        if (!rest.empty()) {
            return Parsed::Fail(fmt::format("quit takes nothing, not '{}'", rest));
        }
        return Parsed::Ok(std::move(command));
    }
    // Reached only if a verb has a row in the table but no case above.
    return Parsed::Fail(fmt::format("unknown command '{}'", name));
}

} // namespace engine
