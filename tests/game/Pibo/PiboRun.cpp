// SPDX-License-Identifier: MIT
#include "tests/game/Pibo/PiboRun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

// Starts the game as a child process, collects its exit code and output, and measures whether
// areas of its screenshots look like text on a plain background. The child inherits this process's
// environment, read through environ, plus the variables a test adds. Its log and the screenshots
// share the XDG_DATA_HOME directory, and each run overwrites the log, so runs must not overlap.
extern char** environ;

namespace pibo::test {

PiboRun RunPibo(std::vector<std::string> arguments, const std::map<std::string, std::string>& environment)
{
    const std::filesystem::path binary = std::filesystem::path(std::getenv("PIBO_BINARY_DIR")) / "pibo";
    const std::filesystem::path logFile =
        std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "pibo-run.log";
    // Opening the log can create the file but not its directories.
    std::filesystem::create_directories(logFile.parent_path());

    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        variables.emplace_back(*entry);
    }
    for (const auto& [name, value] : environment) {
        variables.push_back(name + "=" + value);
    }
    arguments.insert(arguments.begin(), binary.string());
    // posix_spawn wants null-terminated arrays of mutable C strings. The pointers refer into the
    // strings, so neither list may change from here until the spawn.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output becomes a duplicate of standard error, so both share one file position and
    // append in turn instead of overwriting each other.
    posix_spawn_file_actions_addopen(&actions, 2, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 2, 1);
    pid_t child = 0;
    PiboRun run;
    if (posix_spawn(&child, binary.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by a signal has no exit status and reports -1, as does one that could not
        // be started.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(logFile);
    run.log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

// Ranges from 0 for equal colours to 765 for black against white; alpha is ignored.
int Distance(engine::Color32 a, engine::Color32 b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The area must not be empty and must lie within the shot. One pass finds the most common colour,
// a second counts the pixels far from it.
void ExpectReadable(const engine::Bitmap& shot, const Area& area)
{
    std::map<std::uint32_t, int> counts;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            const engine::Color32 c = shot.Get(x, y);
            // Packs a colour into one key, red highest: (1, 2, 3) becomes 0x010203.
            ++counts[(static_cast<std::uint32_t>(c.r) << 16) | (static_cast<std::uint32_t>(c.g) << 8) | c.b];
        }
    }
    std::uint32_t common = 0;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        // On a tie the smaller key stays, since the map is ordered, so the result is repeatable.
        if (count > most) {
            most = count;
            common = colour;
        }
    }
    const engine::Color32 background{static_cast<std::uint8_t>(common >> 16),
                                     static_cast<std::uint8_t>(common >> 8),
                                     static_cast<std::uint8_t>(common), 255};
    int differing = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            differing += Distance(shot.Get(x, y), background) > 120 ? 1 : 0;
        }
    }
    // For an area of 220 x 55 = 12100 pixels, more than 242 and fewer than 7260 must differ.
    const double share = static_cast<double>(differing) / (area.width * area.height);
    EXPECT_GT(share, 0.02) << area.what << ": nothing drawn over the background";
    EXPECT_LT(share, 0.6) << area.what << ": no plain background behind it";
}

std::filesystem::path ShotPath(const char* name)
{
    return std::filesystem::path(std::getenv("XDG_DATA_HOME")) / name;
}

} // namespace pibo::test
