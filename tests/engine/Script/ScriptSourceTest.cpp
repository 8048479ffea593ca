// SPDX-License-Identifier: MIT
#include "engine/Script/ScriptSource.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string_view>

namespace engine {
namespace {

// Standard input as a harness feeds it: a line that has not come yet is Pending, never a wait.
TEST(ScriptSource, StandardInputGivesLinesAsTheyComeWithoutBlocking)
{
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // Standard input belongs to the whole process, so it is kept here and put back at the end for
    // the tests that follow.
    const int savedInput = dup(STDIN_FILENO);
    ASSERT_GE(dup2(pipeEnds[0], STDIN_FILENO), 0);
    close(pipeEnds[0]);
    auto feed = [&](std::string_view text) {
        ASSERT_EQ(write(pipeEnds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    };

    Result<ScriptSource> opened = ScriptSource::Open("-");
    ASSERT_TRUE(opened);
    ScriptSource source = std::move(opened).value();
    std::string line;
    EXPECT_EQ(source.Read(line), ScriptSource::Next::Pending);
    // One write holds a byte order mark, a full line and half of the next. The mark is dropped,
    // the carriage return stays, and "wai" is held until its rest arrives.
    feed("\xEF\xBB\xBFtap 1 2\r\nwai");
    EXPECT_EQ(source.Read(line), ScriptSource::Next::Line);
    EXPECT_EQ(line, "tap 1 2\r");
    EXPECT_EQ(source.Read(line), ScriptSource::Next::Pending) << "half a line is not a line yet";
    feed("t 1");
    // Closing the only write end signals the end of input, which turns the unfinished "wait 1"
    // into a line.
    close(pipeEnds[1]);
    EXPECT_EQ(source.Read(line), ScriptSource::Next::Line) << "the last line needs no line end";
    EXPECT_EQ(line, "wait 1");
    EXPECT_EQ(source.lineNumber(), 2);
    EXPECT_EQ(source.Read(line), ScriptSource::Next::End);
    EXPECT_TRUE(source.error().empty());

    dup2(savedInput, STDIN_FILENO);
    close(savedInput);
}

} // namespace
} // namespace engine
