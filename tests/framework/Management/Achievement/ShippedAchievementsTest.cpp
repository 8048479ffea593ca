// SPDX-License-Identifier: MIT
#include "base/Paths.h"
#include "engine/Data/AssetCatalogue.h"
#include "engine/Data/JsonRecord.h"
#include "framework/Base/EntityAssetReader.h"
#include "framework/Management/Achievement/AchievementAsset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

namespace Orvalis {
namespace {

// Every achievement the game advances or locks items with, by group and count.
const std::map<std::string, int> groups = {{"bath", 4},       {"sleep", 4}, {"food", 4},    {"furniture", 4},
                                           {"tv", 4},         {"cloth", 3}, {"highway", 4}, {"upstream", 4},
                                           {"skyscraper", 4}, {"baker", 4}, {"level", 6},   {"minigame", 4}};

// A table that fails to parse is reported under its language code and replaced by an empty object,
// so the caller can go on and its lookups fail one by one.
engine::Json Table(const std::string& code)
{
    std::ifstream in(engine::Paths::AssetsDirectory() / "Localization" / ("Achievement." + code + ".json"));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::Result<engine::Json> table = engine::JsonRecord::ParseObject(text);
    EXPECT_TRUE(table) << code;
    return table ? table.value() : engine::Json::object();
}

TEST(ShippedAchievements, EveryNamedAchievementShipsWithMaximumIconAndTexts)
{
    engine::AssetCatalogue catalogue(engine::Paths::AssetsDirectory());
    std::optional<engine::Result<std::vector<engine::Asset>>> loaded;
    // The answer comes through a callback, so the optional tells no answer at all from an answer
    // that carries an error; the assertion after Poll reports the two differently.
    catalogue.LoadAll(std::string(AchievementAsset::label), [&](auto result) { loaded = std::move(result); });
    catalogue.Poll();
    ASSERT_TRUE(loaded && *loaded) << (loaded ? loaded->error() : "no answer");
    std::map<std::string, AchievementAsset> shipped;
    for (const engine::Asset& asset : loaded->value()) {
        // emplace keeps the first record of a name, so two records that share a name count once in
        // the size checked at the end.
        shipped.emplace(asset.name, EntityAssetReader::Read<AchievementAsset>(asset, "Test"));
    }
    const engine::Json tables[] = {Table("en"), Table("es")};

    // Counts the names the groups call for: ten groups of 4, one of 3 and one of 6 make 49.
    std::size_t named = 0;
    for (const auto& [group, count] : groups) {
        // Starting at zero also demands that the first achievement of a group has a positive
        // maximum.
        int previousMaximum = 0;
        for (int n = 1; n <= count; ++n, ++named) {
            const std::string name = "achievement_" + group + "_" + std::to_string(n);
            SCOPED_TRACE(name);
            auto found = shipped.find(name);
            // This must stop the test, since the lines below read through the iterator.
            ASSERT_NE(found, shipped.end());
            // Later achievements of a group ask for more, so they never complete before earlier ones.
            EXPECT_GT(found->second.maxValue, previousMaximum);
            previousMaximum = found->second.maxValue;
            EXPECT_TRUE(std::filesystem::is_regular_file(engine::Paths::AssetsDirectory() /
                                                         (found->second.icon + ".png")));
            for (const engine::Json& table : tables) {
                EXPECT_TRUE(table.contains(name + "_name") && table.contains(name + "_description"));
            }
        }
    }
    // The names are distinct and each was found above, so equal counts leave no room for a record
    // outside the groups.
    EXPECT_EQ(shipped.size(), named) << "an achievement ships that the game never names";
}

} // namespace
} // namespace Orvalis
