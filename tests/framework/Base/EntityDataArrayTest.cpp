// SPDX-License-Identifier: MIT
#include "framework/Base/EntityDataArray.h"

#include "framework/Base/EntityAsset.h"
#include "framework/Base/EntityData.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace Orvalis {
namespace {

// Checks how a catalogue of EntityData records finds them by name and shares their ownership.
// Records are made from assets built in memory, so no files are read. Each test fills its own
// catalogue and compares addresses as well as contents.
struct ThingAsset : EntityAsset {};

EntityData Thing(const std::string& name)
{
    // The asset dies on return, while the tests go on reading the name and icon from the record.
    ThingAsset asset;
    asset.name = name;
    asset.icon = "Icons/" + name;
    return EntityData(asset);
}

TEST(EntityDataArray, GetFindsTheExactNameOnly)
{
    EntityDataArray<EntityData> catalogue({Thing("room_home"), Thing("room_kitchen"), Thing("Room_Bath")});
    struct Case {
        std::string name;
        std::optional<std::size_t> index;
    };
    const Case cases[] = {{"room_home", 0},
                          {"room_kitchen", 1},
                          {"Room_Bath", 2},
                          {"ROOM_HOME", std::nullopt},
                          {"room_bath", std::nullopt},
                          {"", std::nullopt},
                          {"room", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntityData* found = catalogue.Get(c.name);
        // Comparing pointers proves that Get hands out the stored record and not a copy.
        EXPECT_EQ(found, c.index ? &catalogue.Get()[*c.index] : nullptr);
    }
    EXPECT_EQ(&catalogue.values(), &catalogue.Get());
}

TEST(EntityDataArray, SharedRecordOutlivesTheCatalogue)
{
    std::shared_ptr<EntityData> kept;
    {
        EntityDataArray<EntityData> catalogue({Thing("skin_brown")});
        kept = catalogue.Share("skin_brown");
        EXPECT_EQ(kept.get(), catalogue.Get("skin_brown"));
        EXPECT_EQ(catalogue.Share("skin_white"), nullptr);
    }
    // The catalogue has been destroyed by now, so this shared pointer is what keeps the record
    // alive.
    EXPECT_EQ(kept->name, "skin_brown");
    EXPECT_EQ(kept->icon, "Icons/skin_brown");
}

} // namespace
} // namespace Orvalis
