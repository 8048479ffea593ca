// SPDX-License-Identifier: MIT
#include "engine/Data/AssetCatalogue.h"

#include "base/LogCapture.h"
#include "base/Paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace engine {
namespace {

// A catalogue folder written by the test, files created in the given order (not sorted order, so a
// loader that follows the directory's own order shows).
std::filesystem::path WriteCatalogue(const std::string& name,
                                     const std::vector<std::pair<std::string, std::string>>& files)
{
    std::filesystem::path root = Paths::DataDirectory() / "catalogues" / name;
    // Removes what an earlier run left behind, since a stale file would join the load and change
    // its result.
    std::filesystem::remove_all(root);
    for (const auto& [path, content] : files) {
        std::filesystem::create_directories((root / path).parent_path());
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before a catalogue reads the folder.
        std::ofstream(root / path) << content;
    }
    return root;
}

// Starts a load and polls once. An empty outer optional means the callback did not run, while the
// inner Result tells whether the load succeeded. The callback writes to a local of this function,
// so delivery has to happen within that one Poll.
std::optional<Result<std::vector<Asset>>> LoadAll(AssetCatalogue& catalogue, const std::string& label)
{
    std::optional<Result<std::vector<Asset>>> delivered;
    catalogue.LoadAll(label,
                      [&](Result<std::vector<Asset>> assets) { delivered.emplace(std::move(assets)); });
    EXPECT_FALSE(delivered.has_value()) << "delivery must wait for a poll";
    catalogue.Poll();
    return delivered;
}

std::vector<std::string> Names(const std::vector<Asset>& assets)
{
    std::vector<std::string> names;
    for (const Asset& asset : assets) {
        names.push_back(asset.name);
    }
    return names;
}

TEST(AssetCatalogue, DeliversEveryAssetUnderALabelInTheSameOrderEachRun)
{
    std::filesystem::path root = WriteCatalogue(
        "order",
        {{"Furniture/sofa.json", R"({"name": "furniture_sofa", "labels": ["FurnitureAsset"], "coins": 5})"},
         {"Furniture/bed.json", R"({"labels": ["FurnitureAsset", "Other"]})"},
         {"Skins/skin_brown.json", R"({"name": "skin_brown", "labels": ["SkinAsset"]})"},
         {"Furniture/Kitchen/oven.json", R"({"name": "furniture_oven", "labels": ["FurnitureAsset"]})"},
         {"Furniture/armchair.json", R"({"name": "furniture_armchair", "labels": ["FurnitureAsset"]})"},
         {"Localization/Menu.en.json", R"({"play": "Play"})"},
         {"notes.txt", "not json"}});
    // The order is by path, not by name or creation: "Kitchen" precedes "armchair" because
    // capitals sort before small letters. The file without a name field takes its file stem,
    // "bed". The JSON file without labels and the text file must not make the load fail.
    const std::vector<std::string> expected = {"furniture_oven", "furniture_armchair", "bed",
                                               "furniture_sofa"};
    for (int run = 0; run < 2; ++run) {
        // A fresh catalogue reads the folder again in each run, so nothing remembered from the
        // first run can hide an unstable order.
        AssetCatalogue catalogue(root);
        auto delivered = LoadAll(catalogue, "FurnitureAsset");
        ASSERT_TRUE(delivered && delivered->ok()) << (delivered ? delivered->error() : "nothing delivered");
        EXPECT_EQ(Names(delivered->value()), expected);
        EXPECT_EQ(delivered->value()[3].document["coins"], 5);
        // The path is relative to the catalogue root, and generic_string gives forward slashes on
        // every platform.
        EXPECT_EQ(delivered->value()[0].path.generic_string(), "Furniture/Kitchen/oven.json");
    }
}

TEST(AssetCatalogue, ReportsFailures)
{
    LogCapture log;
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        const char* label;
    };
    // A label that matches nothing is a failure, not an empty list. In the second case a.json
    // matches, yet the unparsable b.json fails the whole load. In the third, labels is a single
    // text where an array is required.
    std::vector<Case> cases = {
        {"unknown-label", {{"a.json", R"({"labels": ["SkinAsset"]})"}}, "RoomAsset"},
        {"broken-file",
         {{"a.json", R"({"labels": ["SkinAsset"]})"}, {"b.json", R"({"labels": [)"}},
         "SkinAsset"},
        {"labels-not-texts", {{"a.json", R"({"labels": "SkinAsset"})"}}, "SkinAsset"},
    };
    for (const Case& c : cases) {
        AssetCatalogue catalogue(WriteCatalogue(c.name, c.files));
        auto delivered = LoadAll(catalogue, c.label);
        ASSERT_TRUE(delivered.has_value()) << c.name;
        EXPECT_FALSE(delivered->ok()) << c.name;
    }
    // Constructing a catalogue on a folder that does not exist raises nothing; the error arrives
    // through the callback like the others.
    AssetCatalogue missing(Paths::DataDirectory() / "no-such-folder");
    auto delivered = LoadAll(missing, "SkinAsset");
    ASSERT_TRUE(delivered.has_value());
    EXPECT_FALSE(delivered->ok());
    EXPECT_TRUE(log.Contains("AssetCatalogue: "));
}

TEST(AssetCatalogue, CallbackMayStartAnotherLoadWhichWaitsForTheNextPoll)
{
    AssetCatalogue catalogue(
        WriteCatalogue("chain", {{"a.json", R"({"labels": ["SkinAsset", "MusicAsset"]})"}}));
    int completions = 0;
    catalogue.LoadAll("SkinAsset", [&](Result<std::vector<Asset>> first) {
        ++completions;
        EXPECT_TRUE(first.ok());
        // This load starts while Poll is still running the outer callback, so the catalogue must
        // accept new requests during delivery.
        catalogue.LoadAll("MusicAsset", [&](Result<std::vector<Asset>> second) {
            ++completions;
            EXPECT_TRUE(second.ok());
        });
    });
    // The first Poll delivers only the outer load, the second delivers the nested one, and the
    // third finds nothing left, so no callback runs twice.
    catalogue.Poll();
    EXPECT_EQ(completions, 1);
    catalogue.Poll();
    EXPECT_EQ(completions, 2);
    catalogue.Poll();
    EXPECT_EQ(completions, 2);
}

} // namespace
} // namespace engine
