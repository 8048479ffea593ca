// SPDX-License-Identifier: MIT
#include "framework/Base/Version.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace Orvalis {
namespace {

// Checks parsing a version from text and comparing two versions, each by a table of cases. An
// empty expected value means that the text must be refused as a whole. Failure messages carry the
// input, so the failing row can be told from the output.
struct ParseCase {
    std::string text;
    std::optional<std::array<int, 3>> expected;
};

// Spaces around a part and a single sign are accepted, so " 1 .+2 . -3 " gives 1, 2, -3. Text
// after a third dot is ignored, but "1.2.3a" spoils the third part itself, and a number too large
// for int is refused.
TEST(Version, ParsesThreeIntegersOrNothing)
{
    const ParseCase cases[] = {
        {"1.4.2", std::array{1, 4, 2}},
        {"1.2.3.9", std::array{1, 2, 3}},
        {"1.2.3.x", std::array{1, 2, 3}},
        {" 1 .+2 . -3 ", std::array{1, 2, -3}},
        {"0.0.0", std::array{0, 0, 0}},
        {"1.2", std::nullopt},
        {"1.x.0", std::nullopt},
        {"1.2.", std::nullopt},
        {"", std::nullopt},
        {"1..2", std::nullopt},
        {"1.2.3a", std::nullopt},
        {"1.+-2.3", std::nullopt},
        {"1.2.99999999999", std::nullopt},
    };
    for (const ParseCase& c : cases) {
        const std::optional<Version> version = Version::Parse(c.text);
        // Fatal on a mismatch, so the expected value is read below only when there is one.
        ASSERT_EQ(version.has_value(), c.expected.has_value()) << '"' << c.text << '"';
        if (version) {
            EXPECT_EQ((std::array{version->major, version->minor, version->patch}), *c.expected)
                << '"' << c.text << '"';
        }
    }
}

// The result describes the target as seen from this version: 1.4.2 against 1.5.0 gives Greater.
// Parts compare as numbers, so 2.9.9 is Less for 2.10.0.
TEST(Version, ComparesTargetAgainstThisComponentByComponent)
{
    struct Case {
        Version own;
        Version target;
        Version::Comparison expected;
    };
    const Case cases[] = {
        {{1, 4, 2}, {1, 5, 0}, Version::Comparison::Greater},
        {{1, 4, 2}, {1, 4, 1}, Version::Comparison::Less},
        {{1, 4, 2}, {2, 0, 0}, Version::Comparison::Greater},
        {{2, 10, 0}, {2, 9, 9}, Version::Comparison::Less},
        {{1, 0, 0}, {1, 0, 0}, Version::Comparison::Equal},
        {{1, 0, 9}, {1, 0, 10}, Version::Comparison::Greater},
        {{3, 0, 0}, {2, 99, 99}, Version::Comparison::Less},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.own.Compare(c.target), c.expected)
            << c.own.major << '.' << c.own.minor << '.' << c.own.patch << " vs " << c.target.major << '.'
            << c.target.minor << '.' << c.target.patch;
    }
}

} // namespace
} // namespace Orvalis
