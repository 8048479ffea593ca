// SPDX-License-Identifier: MIT
#include "engine/Platform/Platform.h"
#include "engine/Platform/LocalClock.h"
#include "engine/Platform/QualitySettings.h"
#include "engine/Platform/Regex.h"
#include "engine/Platform/Screen.h"

#include "base/LogCapture.h"
#include "base/Paths.h"
#include "tests/support/LinkRecorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <thread>

namespace engine {
namespace {

// Checks the engine's host-facing helpers through their static functions, with no window or scene.
// Most checks are tables: a loop feeds each row to one function and prints the input on failure,
// so a broken row names itself. State here belongs to the whole process: environment variables,
// screen size, quality level and clock source outlive a test. Tests that change PATH, the inset
// variable or the clock therefore put them back, and must set them before the call under test.
TEST(Platform, VersionIsMajorMinorPatch)
{
    EXPECT_TRUE(Regex::IsMatch(Platform::ApplicationVersion(), R"(^\d+\.\d+\.\d+$)"))
        << Platform::ApplicationVersion();
    EXPECT_FALSE(Platform::Identifier().empty());
}

TEST(Platform, OnlyHttpAndHttpsAddressesAreOpenable)
{
    struct Case {
        const char* url;
        bool openable;
    };
    for (Case c : {Case{"https://example.com/store", true}, Case{"http://127.0.0.1:8080/a?b=c&d=$(x)", true},
                   Case{"HTTPS://Example.com", true}, Case{"file:///etc/passwd", false},
                   Case{"javascript:alert(1)", false}, Case{"ftp://example.com", false},
                   Case{"http://", false}, Case{"https:///path", false}, Case{"https://exa mple.com", false},
                   Case{"https://example.com/\nrm", false}, Case{"--help", false}, Case{"", false},
                   Case{"xhttps://example.com", false}}) {
        EXPECT_EQ(Platform::IsOpenableUrl(c.url), c.openable) << c.url;
    }
    LogCapture log;
    // Must exist before the first OpenUrl call, so that the accepted address lands in its list
    // instead of starting a program.
    test::LinkRecorder links;
    EXPECT_FALSE(Platform::OpenUrl("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains("Platform: "));
    EXPECT_TRUE(Platform::OpenUrl("https://example.com/store"));
    EXPECT_EQ(links.opened, std::vector<std::string>{"https://example.com/store"})
        << "a refused address never reaches the opener";
}

// A stand-in xdg-open early on PATH records the arguments it was given; shell syntax in the address
// must arrive as text and never run.
TEST(Platform, OpenUrlPassesTheAddressAsOneArgumentWithoutAShell)
{
    std::filesystem::path bin = Paths::DataDirectory() / "fake-bin";
    std::filesystem::remove_all(bin);
    std::filesystem::create_directories(bin);
    std::filesystem::path record = bin / "args.txt";
    // Exists only if some shell ran the touch commands hidden in the address.
    std::filesystem::path pwned = bin / "pwned";
    {
        std::ofstream script(bin / "xdg-open");
        // Writes the argument count and the first argument on a line each. The script fills a
        // temporary name and then renames it, so the wait below, which looks only for the final
        // name, cannot read a half-written file.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > " << record.string() << ".tmp\nmv "
               << record.string() << ".tmp " << record.string() << "\n";
    }
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    std::string oldPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);

    // ${IFS} stands in for the blanks, since a shell would expand it to whitespace while a literal
    // space could get the address refused. Both a command substitution and a plain ";" are tried.
    std::string url = "https://example.com/?a=1&b=$(touch${IFS}" + pwned.string() + ");touch${IFS}" +
                      pwned.string() + "|'\"`";
    EXPECT_TRUE(Platform::OpenUrl(url));
    setenv("PATH", oldPath.c_str(), 1);

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The opener runs as a separate process, so its record may appear after OpenUrl returns. If it
    // never does, the loop ends after 10 seconds and the empty count fails the check below.
    while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(record);
    std::string count, received;
    std::getline(in, count);
    std::getline(in, received);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(received, url);
    EXPECT_FALSE(std::filesystem::exists(pwned));
}

TEST(QualitySettings, NamesCurrentAndSet)
{
    ASSERT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "Medium", "High"}));
    // Expects the starting level, so nothing may call Set earlier in the same process.
    EXPECT_EQ(QualitySettings::current(), 2);
    EXPECT_TRUE(QualitySettings::Set(0));
    EXPECT_EQ(QualitySettings::current(), 0);
    // Valid levels are 0 to 2, the indices of the names; a refused value leaves the current level
    // as it was.
    EXPECT_FALSE(QualitySettings::Set(3));
    EXPECT_FALSE(QualitySettings::Set(-1));
    EXPECT_EQ(QualitySettings::current(), 0);
}

TEST(Screen, SafeAreaIsTheWindowLessTheSimulatedInset)
{
    Screen::SetSize(1080, 2340);
    struct Case {
        const char* inset;
        ScreenRect area;
    };
    // The inset lists top, right, bottom, left, and the area's origin is the bottom left.
    // "10,20,30,40" gives x 40, y 30, width 1080 - 40 - 20 = 1020 and height 2340 - 10 - 30 =
    // 2300. Anything but four non-negative numbers is ignored as a whole, never applied in part.
    for (Case c : {Case{nullptr, {0, 0, 1080, 2340}}, Case{"120,0,0,0", {0, 0, 1080, 2220}},
                   Case{"10,20,30,40", {40, 30, 1020, 2300}}, Case{"garbage", {0, 0, 1080, 2340}},
                   Case{"1,2,3", {0, 0, 1080, 2340}}, Case{"1,2,3,4,5", {0, 0, 1080, 2340}},
                   Case{"-5,0,0,0", {0, 0, 1080, 2340}}}) {
        if (c.inset != nullptr) {
            setenv(std::string(Screen::insetVariable).c_str(), c.inset, 1);
        } else {
            unsetenv(std::string(Screen::insetVariable).c_str());
        }
        EXPECT_EQ(Screen::safeArea(), c.area) << (c.inset ? c.inset : "none");
    }
    unsetenv(std::string(Screen::insetVariable).c_str());
}

TEST(Regex, MatchesWithoutEverThrowing)
{
    const char* nickname = "^[A-Za-z0-9._-]{2,}$";
    const char* email = R"(^\S+@\S+\.\S+$)";
    const char* password = "^(?=.*?[A-Z])(?=.*?[a-z])(?=.*?[0-9]).{8,}$";
    struct Case {
        const char* pattern;
        const char* text;
        bool match;
    };
    // "Abcdef1" has only 7 characters and "Abcdefgh" no digit. The last row shows that a pattern
    // without anchors may match anywhere in the text.
    for (Case c :
         {Case{nickname, "ab", true}, Case{nickname, "a", false}, Case{nickname, "a b", false},
          Case{nickname, "ñandu", false}, Case{email, "a@b.c", true}, Case{email, "a@bc", false},
          Case{email, "a @b.c", false}, Case{password, "Abcdefg1", true}, Case{password, "Abcdef1", false},
          Case{password, "Abcdefgh", false}, Case{"b", "abc", true}}) {
        EXPECT_EQ(Regex::IsMatch(c.text, c.pattern), c.match) << c.pattern << " / " << c.text;
    }
    LogCapture log;
    // A malformed pattern counts as no match and is logged, so callers need no try block.
    EXPECT_FALSE(Regex::IsMatch("text", "(unclosed"));
    EXPECT_FALSE(Regex::IsMatch("text", "[z-a]"));
    EXPECT_TRUE(log.Contains("Regex: "));
}

TEST(LocalClock, PinnedSourceAndSystemTime)
{
    LocalClock::Source previous = LocalClock::SetSource([] { return DateTime{2024, 12, 24, 20, 0, 0}; });
    EXPECT_EQ(LocalClock::Now(), (DateTime{2024, 12, 24, 20, 0, 0}));
    // SetSource hands back the source it replaced; without restoring it the rest of the process
    // would stay at the pinned time.
    LocalClock::SetSource(previous);

    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    DateTime system = LocalClock::Now();
    // tm_year counts from 1900. Only the year is compared, so a second ticking over between the
    // two readings does no harm.
    EXPECT_EQ(system.year, local.tm_year + 1900);
    EXPECT_TRUE(system.valid());
}

} // namespace
} // namespace engine
