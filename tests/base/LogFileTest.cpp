// SPDX-License-Identifier: MIT
#include "base/LogFile.h"

#include "base/Paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace engine {
namespace {

// Opens several log files one after another in the same folder, as separate runs of the game
// would, then reads the kept files back from newest to oldest. Each file must hold exactly two
// lines: the header written on opening and the one warning the test wrote. File names, line format
// and the number of files left are checked as well.
std::vector<std::string> Lines(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(LogFile, EachRunStartsItsOwnFileAndOnlyTheLastFewAreKept)
{
    std::filesystem::path folder = Paths::DataDirectory() / "logs";
    std::filesystem::remove_all(folder);
    // Two runs more than are kept, so the two oldest files have to disappear.
    constexpr int runs = LogFile::keptRuns + 2;
    for (int run = 0; run < runs; ++run) {
        // Closed at the end of each pass, so the next pass opens as a new run.
        LogFile log(folder);
        ASSERT_TRUE(log.isOpen());
        log.Write(LogLevel::Warning, "Test: run " + std::to_string(run));
    }

    const std::regex stamped(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[(info|warning)\] .*)");
    const std::regex runStart(
        R"(.* \[info\] Log: run started at \d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} [+-]\d{4}, process \d+$)");
    for (int runsAgo = 0; runsAgo < LogFile::keptRuns; ++runsAgo) {
        SCOPED_TRACE(runsAgo);
        std::vector<std::string> lines = Lines(LogFile::RunFile(folder, runsAgo));
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_TRUE(std::regex_match(lines[0], runStart)) << lines[0];
        EXPECT_TRUE(std::regex_match(lines[1], stamped)) << lines[1];
        // The newest file holds the last run: runsAgo 0 expects run runs - 1, runsAgo 1 the one
        // before it.
        EXPECT_TRUE(lines[1].ends_with("Test: run " + std::to_string(runs - 1 - runsAgo))) << lines[1];
    }
    EXPECT_EQ(LogFile::RunFile(folder, 0).filename(), "pibo.log");
    EXPECT_EQ(LogFile::RunFile(folder, 1).filename(), "pibo.1.log");
    EXPECT_FALSE(std::filesystem::exists(LogFile::RunFile(folder, LogFile::keptRuns)));
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++files;
    }
    EXPECT_EQ(files, static_cast<std::size_t>(LogFile::keptRuns));
}

} // namespace
} // namespace engine
