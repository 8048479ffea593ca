// SPDX-License-Identifier: MIT
#include "engine/Data/StringTables.h"

#include "base/LogCapture.h"
#include "base/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace engine {
namespace {

// The variable must be set before the tests run: getenv returns a null pointer for an unset name,
// and a path cannot be built from that.
std::filesystem::path FixtureFolder()
{
    return std::filesystem::path(std::getenv("PIBO_SOURCE_DIR")) / "tests/engine/Data/Localization";
}

// Starts the load, checks it does not finish inside the call, and polls once.
std::optional<Status> Initialize(StringTables& tables, std::string preferred)
{
    // Stays empty until the callback runs, which lets callers tell a load that never completed
    // from one that failed.
    std::optional<Status> result;
    tables.Initialize(std::move(preferred), [&](Status status) { result = status; });
    EXPECT_FALSE(result.has_value()) << "completion must wait for a poll";
    tables.Poll();
    return result;
}

TEST(StringTables, ListsLocalesInOrderAndTranslatesTheSelectedOne)
{
    StringTables tables(FixtureFolder());
    // Before a load no locale is selected, and a lookup returns the table and key between hash
    // signs instead of failing.
    EXPECT_EQ(tables.selectedLocale(), -1);
    EXPECT_EQ(tables.Translate("Menu", "play"), "#Menu/play#");

    // The system-style culture name must match the listed Spanish locale although it carries a
    // region and an encoding.
    std::optional<Status> loaded = Initialize(tables, "es_MX.UTF-8");
    ASSERT_TRUE(loaded && loaded->ok()) << (loaded ? loaded->error() : "no completion");
    ASSERT_EQ(tables.locales().size(), 2u);
    EXPECT_EQ(tables.locales()[0].displayName, "English");
    EXPECT_EQ(tables.locales()[1].displayName, "Español");
    EXPECT_EQ(tables.selectedLocale(), 1);
    EXPECT_EQ(tables.Translate("Menu", "play"), "Jugar");

    tables.SelectLocale(0);
    EXPECT_EQ(tables.Translate("Menu", "play"), "Play");
    tables.SelectLocale(5); // out of range: ignored
    EXPECT_EQ(tables.selectedLocale(), 0);
}

TEST(StringTables, MissingEntriesShowTheMissingEntryText)
{
    StringTables tables(FixtureFolder());
    // A load that never completes counts as a failure here, because value_or puts a failed status
    // in its place.
    ASSERT_TRUE(Initialize(tables, "fr").value_or(Status::Fail("none")));
    EXPECT_EQ(tables.selectedLocale(), 0) << "an unlisted culture falls to the first locale";
    struct Case {
        int locale;
        const char* table;
        const char* key;
        const char* text;
    };
    // Locale 1 lacks the error entry that locale 0 has, and the expected placeholder shows that
    // lookups do not fall back to the first locale. The last case shows that table names are
    // case-sensitive.
    for (Case c : {Case{0, "Menu", "nope", "#Menu/nope#"}, Case{0, "Nope", "play", "#Nope/play#"},
                   Case{0, "Message", "error", "Something went wrong."},
                   Case{1, "Message", "error", "#Message/error#"}, Case{1, "menu", "play", "#menu/play#"}}) {
        tables.SelectLocale(c.locale);
        EXPECT_EQ(tables.Translate(c.table, c.key), c.text) << c.table << "/" << c.key;
    }
}

TEST(StringTables, UnreadableTablesReportFailure)
{
    std::filesystem::path broken = Paths::DataDirectory() / "tables-broken";
    std::filesystem::remove_all(broken);
    // The folder starts empty, so the first load fails for want of a locale list.
    std::filesystem::create_directories(broken);
    LogCapture log;
    StringTables noList(broken);
    EXPECT_FALSE(Initialize(noList, "en").value_or(Status::Ok()));

    // With a valid list in place, the second failure can only come from the tables, and the Menu
    // file below is cut off in mid-object.
    std::filesystem::copy_file(FixtureFolder() / "locales.json", broken / "locales.json");
    std::ofstream(broken / "Menu.en.json") << "{\"play\": ";
    StringTables badTable(broken);
    EXPECT_FALSE(Initialize(badTable, "en").value_or(Status::Ok()));
    // A failed load leaves no locale selected, just as before loading.
    EXPECT_EQ(badTable.selectedLocale(), -1);
    EXPECT_TRUE(log.Contains("StringTables: "));
}

TEST(StringTables, ShippedLocalesAreEnglishThenSpanish)
{
    // Default is called repeatedly and must give the same object each time, since the locales
    // loaded here are read through later calls.
    std::optional<Status> loaded = Initialize(StringTables::Default(), "en");
    ASSERT_TRUE(loaded && loaded->ok()) << (loaded ? loaded->error() : "no completion");
    ASSERT_EQ(StringTables::Default().locales().size(), 2u);
    EXPECT_EQ(StringTables::Default().locales()[0].code, "en");
    EXPECT_EQ(StringTables::Default().locales()[1].code, "es");
}

} // namespace
} // namespace engine
