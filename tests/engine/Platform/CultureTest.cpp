// SPDX-License-Identifier: MIT
#include "engine/Platform/Culture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

// Formats each date and parses the text again with the same culture, so no culture may drop a
// field or write something its own parser refuses. The exact wording is left open here.
TEST(Culture, DateTextReadsBackUnderTheSameCulture)
{
    const std::vector<DateTime> dates = {
        {2024, 6, 15, 13, 45, 30}, {2024, 2, 29, 23, 59, 59}, {2000, 1, 1, 0, 0, 0},
        {1999, 12, 31, 12, 0, 1},  {2031, 3, 30, 2, 30, 0}, // inside a daylight-saving gap in much of Europe
    };
    for (const char* name : {"en-US", "es-ES", "en-GB", "de-DE", "ja-JP", "tr-TR", "ar-EG"}) {
        Culture culture = Culture::FromName(name);
        for (const DateTime& date : dates) {
            std::string text = culture.FormatDateTime(date);
            ASSERT_FALSE(text.empty()) << name;
            std::optional<DateTime> back = culture.ParseDateTime(text);
            // An empty optional must end the test here, because the next line dereferences it.
            ASSERT_TRUE(back.has_value()) << name << ": " << text;
            EXPECT_EQ(*back, date) << name << ": " << text;
        }
    }
}

// The day and the month are both 12 or less, so mixing them up would still give a valid date, and
// only the order in the text reveals it. Neither is padded with a zero.
TEST(Culture, DateTextIsShortDateThenTimeToTheSecond)
{
    DateTime date{2024, 6, 5, 13, 45, 30};
    std::string en = Culture::FromName("en-US").FormatDateTime(date);
    std::string es = Culture::FromName("es-ES").FormatDateTime(date);
    EXPECT_EQ(en.substr(0, 8), "6/5/2024") << en;
    // The time is searched for instead of compared at a fixed place, which leaves the separator
    // after the date open.
    EXPECT_NE(en.find("1:45:30"), std::string::npos) << en;
    EXPECT_NE(en.find("PM"), std::string::npos) << en;
    EXPECT_EQ(es.substr(0, 8), "5/6/2024") << es;
    EXPECT_NE(es.find("13:45:30"), std::string::npos) << es;
}

TEST(Culture, EmptyOrGarbageDateTextReadsAsAbsent)
{
    Culture en = Culture::FromName("en-US");
    Culture es = Culture::FromName("es-ES");
    std::string enText = en.FormatDateTime({2024, 6, 15, 13, 45, 30});
    // Parsing has to use up the whole text and find both parts: the added word is refused, and so
    // are the first 9 characters, which are just the date 6/15/2024. Month 13 and 30 February have
    // the right shape but do not exist.
    for (const std::string& text :
         {std::string(), std::string("garbage"), std::string("   "), std::string("2024-06-15T13:45:30"),
          enText + " tomorrow", enText.substr(0, 9), std::string("13/45/2024, 1:45:30 PM"),
          std::string("2/30/2024, 1:00:00 PM")}) {
        EXPECT_FALSE(en.ParseDateTime(text).has_value()) << "\"" << text << "\"";
    }
    EXPECT_FALSE(es.ParseDateTime(enText).has_value()) << "month 15 does not exist in a day-first culture";
}

TEST(Culture, SortingFollowsTheCulturesCollation)
{
    struct Case {
        const char* culture;
        std::vector<std::string> input;
        std::vector<std::string> sorted;
    };
    // In the last case coté comes before Côte because the first difference in accents, o against
    // ô, decides before the capital C is considered.
    std::vector<Case> cases = {
        // Spanish: ñ is a letter of its own, after n.
        {"es-ES", {"oca", "Ñandú", "nzz", "nabo"}, {"nabo", "nzz", "Ñandú", "oca"}},
        // English: ñ is an accented n.
        {"en-US", {"oca", "Ñandú", "nzz", "nabo"}, {"nabo", "Ñandú", "nzz", "oca"}},
        // Accents weigh before case, and neither is byte order.
        {"en-US",
         {"coté", "Côte", "cote", "côté", "Banana", "apple"},
         {"apple", "Banana", "cote", "coté", "Côte", "côté"}},
    };
    for (const Case& c : cases) {
        Culture culture = Culture::FromName(c.culture);
        std::vector<std::string> sorted = c.input;
        // Less serves as the comparator, so it must be a strict ordering; names that compare equal
        // would keep their input order.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](const std::string& a, const std::string& b) { return culture.Less(a, b); });
        EXPECT_EQ(sorted, c.sorted) << c.culture;
    }
    EXPECT_EQ(Culture::FromName("en-US").Compare("same", "same"), 0);
}

TEST(Culture, LowerCasesByCulture)
{
    struct Case {
        const char* culture;
        const char* text;
        const char* lower;
    };
    // Turkish has a dotless ı as the lower case of I, so the same title gives different text per
    // culture. That letter takes two bytes in UTF-8, so the result can be longer than the input.
    for (Case c : {Case{"en-US", "TITLE Ñandú", "title ñandú"}, Case{"tr-TR", "TITLE", "tıtle"},
                   Case{"es-ES", "ÁRBOL", "árbol"}, Case{"en-US", "", ""}}) {
        EXPECT_EQ(Culture::FromName(c.culture).ToLower(c.text), c.lower) << c.culture << " " << c.text;
    }
}

TEST(Culture, NamesComeFromPosixOrBcp47TextAndTheEnvironment)
{
    struct Case {
        const char* input;
        const char* name;
        const char* language;
    };
    // The encoding after the dot and the modifier after the @ are dropped, and the underscore
    // becomes a hyphen. C, POSIX and empty text name no language and fall back to en-US.
    for (Case c :
         {Case{"es_ES.UTF-8", "es-ES", "es"}, Case{"es-MX", "es-MX", "es"}, Case{"C", "en-US", "en"},
          Case{"POSIX", "en-US", "en"}, Case{"", "en-US", "en"}, Case{"de_DE.UTF-8@euro", "de-DE", "de"}}) {
        Culture culture = Culture::FromName(c.input);
        EXPECT_EQ(culture.name(), c.name) << c.input;
        EXPECT_EQ(culture.language(), c.language) << c.input;
    }

    setenv("LC_ALL", "es_ES.UTF-8", 1);
    EXPECT_EQ(Culture::FromEnvironment().name(), "es-ES");
    // By POSIX rules LC_ALL outranks LANG, so it has to go before LANG can be seen to work.
    unsetenv("LC_ALL");
    setenv("LANG", "en_GB.UTF-8", 1);
    EXPECT_EQ(Culture::FromEnvironment().name(), "en-GB");

    Culture::SetCurrent(Culture::FromName("es-ES"));
    EXPECT_EQ(Culture::Current().name(), "es-ES");
}

TEST(DateTime, DayOfYearAndLocalArithmetic)
{
    struct Case {
        DateTime date;
        int day;
    };
    // 1 March shows the leap day: 31 + 29 + 1 = 61 in 2024, but 31 + 28 + 1 = 60 in 2023. The last
    // case shows that the time of day does not count.
    for (Case c : {Case{{2024, 1, 1}, 1}, Case{{2024, 3, 1}, 61}, Case{{2023, 3, 1}, 60},
                   Case{{2024, 12, 31}, 366}, Case{{2023, 12, 31, 23, 59, 59}, 365}}) {
        EXPECT_EQ(c.date.DayOfYear(), c.day) << c.date.year << "-" << c.date.month << "-" << c.date.day;
    }
    DateTime before{2023, 12, 31, 23, 30, 0};
    // Adding 45 minutes to 23:30 carries through the hour, day, month and year in one go.
    DateTime after = DateTime::FromLocalSeconds(before.ToLocalSeconds() + std::chrono::minutes(45));
    EXPECT_EQ(after, (DateTime{2024, 1, 1, 0, 15, 0}));
    // A DateTime can hold a date that does not exist; valid() is what tells, here for 29 February
    // in a common year.
    EXPECT_FALSE((DateTime{2023, 2, 29}).valid());
}

} // namespace
} // namespace engine
