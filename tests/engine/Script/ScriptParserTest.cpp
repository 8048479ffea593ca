// SPDX-License-Identifier: MIT
#include "engine/Script/ScriptParser.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Feeds single script lines to ScriptParser::Parse and checks its three outcomes: a command,
// success without a command for blank lines and comments, and an error text. Good and bad lines
// sit in tables, one row per line, and each row is parsed on its own. A row here gives the line
// and the fields expected in its command; the frame count and the key have no column and are
// checked apart from the table.
struct GoodLine {
    const char* line;
    ScriptVerb verb;
    Vector2 from;
    // Equal to the start for tap and press, which stay in one place.
    Vector2 to;
    // When the line leaves the duration out, swipe gets 0.1 and drag 0.5.
    float seconds;
    const char* text;
    // Empty when the line names no time-out, which differs from a time-out of 0: the parser
    // refuses that one.
    std::optional<float> timeout;
};

TEST(ScriptParser, ReadsEachCommandWithItsArguments)
{
    // A lone number is the text itself, so "wait-text 100" has no time-out. The type command has
    // no time-out at all: its trailing 12 stays in the text, as do the two inner spaces, while the
    // blanks before the text go.
    const GoodLine cases[] = {
        {"tap 10 20", ScriptVerb::Tap, {10, 20}, {10, 20}, 0.0f, "", std::nullopt},
        {"  tap 10.5 20\t", ScriptVerb::Tap, {10.5f, 20}, {10.5f, 20}, 0.0f, "", std::nullopt},
        {"press 1 2 0.75", ScriptVerb::Press, {1, 2}, {1, 2}, 0.75f, "", std::nullopt},
        {"swipe 1 2 3 4", ScriptVerb::Swipe, {1, 2}, {3, 4}, 0.1f, "", std::nullopt},
        {"swipe 1 2 3 4 2", ScriptVerb::Swipe, {1, 2}, {3, 4}, 2.0f, "", std::nullopt},
        {"drag 1 2 3 4", ScriptVerb::Drag, {1, 2}, {3, 4}, 0.5f, "", std::nullopt},
        {"tap-text Play as guest", ScriptVerb::TapText, {}, {}, 0.0f, "Play as guest", std::nullopt},
        // A last number is the time-out; quotes keep a number that belongs to the text.
        {"tap-text Play as guest 3", ScriptVerb::TapText, {}, {}, 0.0f, "Play as guest", 3.0f},
        {"wait-text \"Level 2\"", ScriptVerb::WaitText, {}, {}, 0.0f, "Level 2", std::nullopt},
        {"wait-text \"Level 2\" 5", ScriptVerb::WaitText, {}, {}, 0.0f, "Level 2", 5.0f},
        {"wait-text 100", ScriptVerb::WaitText, {}, {}, 0.0f, "100", std::nullopt},
        {"wait-log Saving\\.\\.\\. 30", ScriptVerb::WaitLog, {}, {}, 0.0f, "Saving\\.\\.\\.", 30.0f},
        {"type  two  spaces 12", ScriptVerb::Type, {}, {}, 0.0f, "two  spaces 12", std::nullopt},
        {"wait 1.5", ScriptVerb::Wait, {}, {}, 1.5f, "", std::nullopt},
        {"shot out/play menu.png", ScriptVerb::Shot, {}, {}, 0.0f, "out/play menu.png", std::nullopt},
        {"quit", ScriptVerb::Quit, {}, {}, 0.0f, "", std::nullopt},
    };
    for (const GoodLine& c : cases) {
        SCOPED_TRACE(c.line);
        const Result<std::optional<ScriptCommand>> parsed = ScriptParser::Parse(c.line);
        // The outer Result tells whether the line was well formed, the inner optional whether it
        // held a command. Both must hold before the command is read.
        ASSERT_TRUE(parsed) << parsed.error();
        ASSERT_TRUE(parsed.value().has_value());
        const ScriptCommand& command = *parsed.value();
        EXPECT_EQ(command.verb, c.verb);
        EXPECT_EQ(command.from, c.from);
        EXPECT_EQ(command.to, c.to);
        EXPECT_FLOAT_EQ(command.seconds, c.seconds);
        EXPECT_EQ(command.text, c.text);
        EXPECT_EQ(command.timeout, c.timeout);
    }

    const Result<std::optional<ScriptCommand>> frames = ScriptParser::Parse("wait-frames 12");
    ASSERT_TRUE(frames && frames.value());
    EXPECT_EQ(frames.value()->frames, 12);
    const Result<std::optional<ScriptCommand>> key = ScriptParser::Parse("key escape");
    ASSERT_TRUE(key && key.value());
    EXPECT_EQ(key.value()->key, ScriptKey::Escape);
}

TEST(ScriptParser, BlankLinesAndCommentsHoldNoCommand)
{
    // The lone "\r" is what a blank line becomes in a script with CRLF line ends, since
    // ScriptSource leaves the carriage return on the line.
    for (const char* line : {"", "   ", "# a comment", "  # indented comment", "\r"}) {
        const Result<std::optional<ScriptCommand>> parsed = ScriptParser::Parse(line);
        ASSERT_TRUE(parsed) << line;
        EXPECT_FALSE(parsed.value().has_value()) << line;
    }
}

TEST(ScriptParser, AWrongLineSaysWhatIsWrong)
{
    struct BadLine {
        const char* line;
        // Only a piece of the message, so the wording around it may change without breaking the
        // row.
        const char* says;
    };
    // NaN needs a refusal of its own, because a check such as "less than 0" is false for it. In
    // "wait-log (unclosed 5" the 5 is split off as the time-out first, so the message quotes the
    // pattern alone.
    const BadLine cases[] = {
        {"tapp 1 2", "unknown command 'tapp'"},
        {"tap 1", "tap X Y takes 2 numbers, not 1"},
        {"tap 1 2 3", "tap X Y takes 2 numbers, not 3"},
        {"tap x 2", "'x' is not a number"},
        {"tap -1 2", "'-1' is not a number of 0 or more"},
        {"tap nan 2", "'nan' is not a number"},
        {"press 1 2", "press X Y SECONDS takes 3 numbers"},
        {"press 1 2 0", "more than 0 seconds"},
        {"swipe 1 2 3", "swipe X1 Y1 X2 Y2 [SECONDS] takes 4 or 5 numbers, not 3"},
        {"tap-text", "it needs a text"},
        {"wait-text \"Level 2", "no closing quote"},
        {"wait-text \"Level 2\" soon", "the time-out 'soon'"},
        {"wait-text Play 0", "the time-out '0' is not a number of seconds above 0"},
        {"wait-log (unclosed 5", "'(unclosed' is not a regular expression"},
        {"type", "type TEXT needs a text"},
        {"key space", "unknown key 'space'"},
        {"wait", "is not a number of seconds"},
        {"wait -1", "'-1' is not a number of seconds"},
        {"wait-frames 0", "'0' is not a whole number of frames above 0"},
        {"wait-frames 1.5", "'1.5' is not a whole number"},
        {"shot", "shot FILE needs a file name"},
        {"quit now", "quit takes nothing, not 'now'"},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.line);
        const Result<std::optional<ScriptCommand>> parsed = ScriptParser::Parse(c.line);
        ASSERT_FALSE(parsed);
        EXPECT_NE(parsed.error().find(c.says), std::string::npos) << parsed.error();
    }
}

} // namespace
} // namespace engine
