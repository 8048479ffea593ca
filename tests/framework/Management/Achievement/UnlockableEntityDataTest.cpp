// SPDX-License-Identifier: MIT
#include "framework/Base/UnlockableEntityData.h"

#include "base/LogCapture.h"
#include "framework/Base/EntityAssetReader.h"
#include "framework/Base/UnlockableEntityAsset.h"
#include "tests/framework/Management/Achievement/AchievementFixture.h"

namespace Orvalis::test {
namespace {

struct ItemAsset : UnlockableEntityAsset {};

struct ItemData : UnlockableEntityData {
    explicit ItemData(const ItemAsset& asset) : UnlockableEntityData(asset) {}
};

// Builds the item from a record held in memory, through the reader that the shipped assets test
// uses too, so field reading is covered along with the lock.
ItemData Item(const std::string& name, const std::string& achievement)
{
    engine::Asset entry{name, name + ".json",
                        engine::Json::object({{"icon", "Icons/" + name}, {"achievement", achievement}})};
    return ItemData(EntityAssetReader::Read<ItemAsset>(entry, "Test"));
}

using UnlockableEntityDataTest = AchievementFixture;

TEST_F(UnlockableEntityDataTest, AnAchievementLocksItsItemsUntilCompleted)
{
    SignIn("unlock");
    // The progress is set one short of the 5 that completes the achievement at the end of the
    // test.
    BackendSet("ach_a_five", 4);
    ASSERT_TRUE(Start().success);
    engine::LogCapture log;

    struct Case {
        std::string achievement;
        bool unlocked;
    };
    // Only an achievement that exists and is not completed locks its item. An empty name, a name
    // that differs in case and an unknown name each leave the item unlocked with no record
    // attached.
    const Case cases[] = {{"", true}, {"ach_a_five", false}, {"ACH_A_FIVE", true}, {"ach_missing", true}};
    std::vector<ItemData> items;
    for (const Case& c : cases) {
        items.push_back(Item("item_" + c.achievement, c.achievement));
        SCOPED_TRACE(c.achievement);
        EXPECT_EQ(items.back().IsUnlocked(), c.unlocked);
        EXPECT_EQ(items.back().achievement != nullptr, c.achievement == "ach_a_five");
    }
    EXPECT_EQ(items[1].name, "item_ach_a_five");
    EXPECT_EQ(items[1].icon, "Icons/item_ach_a_five");
    EXPECT_TRUE(log.Contains(
        "UnlockableEntityData: item_ach_missing names the achievement ach_missing, which does not exist"));
    // The item without an achievement is called item_ with nothing after it, and naming none is no
    // mistake worth a log line.
    EXPECT_FALSE(log.Contains("UnlockableEntityData: item_ names"));

    // The item holds the service's own record: completing it unlocks the item with no rebuild.
    ASSERT_TRUE(SetAndWait("ach_a_five", 5));
    EXPECT_TRUE(items[1].IsUnlocked());
}

} // namespace
} // namespace Orvalis::test
