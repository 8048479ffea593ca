// SPDX-License-Identifier: MIT
#include "game/Management/DataManager.h"

#include "base/LogCapture.h"
#include "base/Paths.h"
#include "engine/App/Application.h"
#include "engine/Data/AssetCatalogue.h"
#include "engine/Platform/Culture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Json;

// Runs the data manager's start-up over small JSON catalogues written to a folder of its own. The
// helpers here build records, the fixture writes them to files, and Start polls the catalogue
// until the manager answers, noting which catalogues each poll completed. Tests spoil or replace
// files before calling Start, then look at the answer, the log and the loaded records. Records
// refer to each other across catalogues, so the loading order is part of what is tested.
Json Vector(float x, float y, float z)
{
    return Json{{"x", x}, {"y", y}, {"z", z}};
}

// The fields shared by the item records. The label decides which catalogue a record lands in, and
// prices default to zero, which makes the item free.
Json Item(const std::string& label, int coins = 0, int gems = 0)
{
    return Json{{"labels", Json::array({label})},
                {"icon", "Icons/test"},
                {"level", 0},
                {"coins", coins},
                {"gems", gems}};
}

// The slots array is created even when no names are given, so such a room has an empty list rather
// than a missing field. Each slot gets the same position and rotation, which the loading test
// reads back as (1, 0, 2).
Json Room(std::vector<std::string> slotNames)
{
    Json room = Item("RoomAsset");
    room["type"] = "Home";
    room["slots"] = Json::array();
    for (const std::string& slot : slotNames) {
        room["slots"].push_back(Json{{"slot", slot}, {"position", Vector(1, 0, 2)}, {"rotation", 90}});
    }
    return room;
}

// The slot is given by name and is resolved against the slot catalogue during loading, so it must
// be one that some room places.
Json Furniture(const std::string& slot, int coins = 0, int gems = 0)
{
    Json piece = Item("FurnitureAsset", coins, gems);
    piece["slot"] = slot;
    piece["prefab"] = "furniture_test";
    return piece;
}

class DataManagerTest : public ::testing::Test {
protected:
    // The culture is pinned because the sorting follows it, and the old one is kept for TearDown.
    // The answer is reset here because one test runs this method repeatedly within a single
    // fixture object.
    void SetUp() override
    {
        engine::Application::Reset();
        answer.reset();
        previousCulture = engine::Culture::Current();
        engine::Culture::SetCurrent(engine::Culture::FromName("en-US"));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        manager->catalogue(catalogue);
    }
    void TearDown() override
    {
        engine::Culture::SetCurrent(previousCulture);
        engine::Application::Reset();
        std::filesystem::remove_all(folder);
    }

public:
    // Public for the cases' spoiling steps.
    void Write(const std::string& name, const Json& document)
    {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the next poll reads it. The file name without its extension becomes the record's name,
        // and writing a name again replaces that record.
        std::ofstream(folder / (name + ".json")) << document.dump();
    }
    void Remove(const std::string& name) { std::filesystem::remove(folder / (name + ".json")); }
    // Must be declared before the catalogue, which is constructed from it.
    std::filesystem::path folder = engine::Paths::DataDirectory() / "data-manager-test";

protected:
    // One valid item of every catalogue.
    void WriteCatalogues()
    {
        Write("music_a", Item("MusicAsset"));
        Write("slot_a", Item("SlotAsset"));
        Write("room_a", Room({"slot_a"}));
        Write("furniture_a", Furniture("slot_a"));
        Write("surface_a", Item("SurfaceAsset"));
        Write("skin_a", Item("SkinAsset"));
        Write("cloth_a", Item("ClothAsset"));
        Write("complement_a", Item("ComplementAsset"));
        Write("consumable_a", Item("ConsumableAsset"));
        // A coin pack does not use Item: it has a price, and its coins are an amount received
        // rather than a cost.
        Write("coinsPack_a", Json{{"labels", Json::array({"CoinsPackAsset"})}, {"coins", 100}, {"price", 1}});
    }

    // Which catalogues each frame's poll completed, and the answer.
    std::vector<std::string> Start()
    {
        // One entry per poll: the names completed by it joined with "+", or an empty string when
        // it completed none. The cap of 20 polls leaves room beyond the ten a full load takes, and
        // ends the loop if no answer comes.
        std::vector<std::string> steps;
        manager->Initialize([this](Orvalis::InitializationResponse response) { answer = response; });
        for (int frame = 0; frame < 20 && !answer; ++frame) {
            const std::vector<std::string> before = Loaded();
            catalogue.Poll();
            std::string step;
            for (const std::string& name : Loaded()) {
                if (std::find(before.begin(), before.end(), name) == before.end()) {
                    step += (step.empty() ? "" : "+") + name;
                }
            }
            steps.push_back(step);
        }
        return steps;
    }

    std::vector<std::string> Loaded() const
    {
        // Listed in loading order, because the failure test takes the last loaded name as the
        // point where start-up stopped. Purchasables therefore sit between complements and
        // consumables.
        const std::pair<const char*, bool> fields[] = {
            {"musics", manager->musics.has_value()},
            {"slots", manager->slots.has_value()},
            {"rooms", manager->rooms.has_value()},
            {"furnitures", manager->furnitures.has_value()},
            {"surfaces", manager->surfaces.has_value()},
            {"skins", manager->skins.has_value()},
            {"clothes", manager->clothes.has_value()},
            {"complements", manager->complements.has_value()},
            {"purchasables", manager->purchasables.has_value()},
            {"consumables", manager->consumables.has_value()},
            {"coinsPacks", manager->coinsPacks.has_value()},
        };
        std::vector<std::string> names;
        for (const auto& [name, loaded] : fields) {
            if (loaded) {
                names.emplace_back(name);
            }
        }
        return names;
    }

    engine::AssetCatalogue catalogue{folder};
    DataManager* manager = nullptr;
    std::optional<Orvalis::InitializationResponse> answer;
    engine::Culture previousCulture = engine::Culture::FromName("en-US");
};

TEST_F(DataManagerTest, LoadsOneCatalogueAfterTheOtherInItsOrder)
{
    WriteCatalogues();
    const std::vector<std::string> steps = Start();
    // Ten polls fill eleven catalogues: purchasables have no files of their own and are complete
    // in the same poll as complements.
    const std::vector<std::string> expected = {
        "musics",      "slots",     "rooms",   "furnitures",
        "surfaces",    "skins",     "clothes", "complements+purchasables",
        "consumables", "coinsPacks"};
    EXPECT_EQ(steps, expected);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->success);
    EXPECT_EQ(answer->error, "error");

    const RoomData* room = manager->rooms->Get("room_a");
    ASSERT_NE(room, nullptr);
    ASSERT_NE(room->GetSlot("slot_a"), nullptr);
    // Compares pointers, so the room's slot has to refer to the record held by the slot catalogue
    // and not to an equal copy.
    EXPECT_EQ(room->GetSlot("slot_a")->slot, manager->slots->Get("slot_a"));
    EXPECT_EQ(room->GetSlot("slot_a")->position, engine::Vector3(1, 0, 2));
    EXPECT_EQ(room->GetSlot("slot_b"), nullptr);
    EXPECT_EQ(manager->furnitures->Get("furniture_a")->slot, manager->slots->Get("slot_a"));
    EXPECT_EQ(manager->coinsPacks->Get("coinsPack_a")->coins, 100);
}

TEST_F(DataManagerTest, StopsAtTheFirstCatalogueThatFails)
{
    // Each case spoils a valid set of files in one way. An empty lastLoaded means that not even
    // the first catalogue was completed.
    struct Case {
        const char* what;
        std::function<void(DataManagerTest&)> spoil;
        const char* lastLoaded;
        const char* logged;
    };
    const Case cases[] = {
        {"a catalogue with no asset", [](DataManagerTest& t) { t.Remove("room_a"); }, "slots",
         "DataManager: the RoomAsset catalogue failed to load"},
        {"a file that does not parse",
         [](DataManagerTest& t) { std::ofstream(t.folder / "broken.json") << "{"; }, "",
         "DataManager: the MusicAsset catalogue failed to load"},
        {"a room placing an unknown slot",
         [](DataManagerTest& t) {
             // Replaces the valid room. The slot catalogue still loads, so the unknown name is
             // found only when the rooms are checked.
             t.Write("room_a", Room({"slot_a", "slot_gone"}));
         },
         "slots", "DataManager: room_a places the slot slot_gone, which the slot catalogue does not hold"},
        {"a piece whose slot no room places",
         [](DataManagerTest& t) {
             // The new slot is a valid record, but room_a places only slot_a. The rooms therefore
             // load, and it is the furniture that stops start-up.
             t.Write("slot_b", Item("SlotAsset"));
             t.Write("furniture_b", Furniture("slot_b"));
         },
         "rooms", "DataManager: furniture_b names the slot slot_b, which no room places"},
        {"a negative coin price", [](DataManagerTest& t) { t.Write("skin_b", Item("SkinAsset", -100)); },
         "surfaces", "DataManager: skin_b has a negative price (-100 coins, 0 gems)"},
        {"a negative gem price",
         [](DataManagerTest& t) { t.Write("consumable_b", Item("ConsumableAsset", 5, -1)); }, "purchasables",
         "DataManager: consumable_b has a negative price (5 coins, -1 gems)"},
        {"a coin pack with a negative price",
         [](DataManagerTest& t) {
             t.Write("coinsPack_b",
                     Json{{"labels", Json::array({"CoinsPackAsset"})}, {"coins", 100}, {"price", -5}});
         },
         "consumables", "DataManager: coinsPack_b has a negative amount"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Gives each case an empty folder and a new manager. TearDown has to come first: it
        // restores the saved culture, which SetUp then saves again. SetUp alone would save en-US
        // over the original.
        TearDown();
        SetUp();
        WriteCatalogues();
        test.spoil(*this);
        // Created anew for each case, so a message from an earlier case cannot satisfy this one.
        engine::LogCapture log;
        Start();
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->success);
        EXPECT_EQ(answer->error, "error");
        EXPECT_TRUE(log.Contains(test.logged));
        const std::vector<std::string> loaded = Loaded();
        EXPECT_EQ(loaded.empty() ? "" : loaded.back(), test.lastLoaded);
    }
}

// The service may go (a scene unloaded mid-start-up) while a catalogue is loading: what is still on its
// way finds it gone, answers nobody and leaves nothing behind (the sanitized suite reports a leak).
TEST_F(DataManagerTest, AServiceDestroyedWhileLoadingAnswersNothingAndLeavesNothing)
{
    WriteCatalogues();
    manager->Initialize([this](Orvalis::InitializationResponse response) { answer = response; });
    // One poll completes the music catalogue only, which leaves the manager in the middle of
    // loading when it is destroyed.
    catalogue.Poll();
    ASSERT_TRUE(manager->musics);
    engine::Object::Destroy(manager->gameObject());
    engine::Application::StepFrame(1.0f / 30.0f);
    // Nine polls would have finished the load, so twelve are enough for an answer to show up if
    // one were still coming. The manager pointer must not be used from here on.
    for (int frame = 0; frame < 12; ++frame) {
        catalogue.Poll();
    }
    EXPECT_FALSE(answer);
}

TEST_F(DataManagerTest, SortsByPriceThenNameInTheCultureOrder)
{
    WriteCatalogues();
    // Takes the default piece out so that the order checked below holds only the seven pieces
    // written here.
    Remove("furniture_a");
    // name, coins, gems; written in an order that is none of the expected ones.
    const std::tuple<const char*, int, int> pieces[] = {
        {"furniture_gems3", 0, 3},    {"furniture_coins200", 200, 0}, {"furniture_both", 100, 2},
        {"furniture_coins50", 50, 0}, {"furniture_free", 0, 0},       {"furniture_Ábaco", 50, 0},
        {"furniture_abeja", 50, 0},
    };
    for (const auto& [name, coins, gems] : pieces) {
        Write(name, Furniture("slot_a", coins, gems));
    }
    // By name, culture-aware: accents and case do not sort by character code.
    Remove("music_a");
    for (const char* name : {"music_zeta", "music_Ábaco", "music_abeja", "music_Beta"}) {
        Write(name, Item("MusicAsset"));
    }
    Start();
    ASSERT_TRUE(answer && answer->success);

    std::vector<std::string> furnitureOrder;
    for (const FurnitureData& piece : manager->furnitures->values()) {
        furnitureOrder.push_back(piece.name);
    }
    // Gems weigh more than coins, and coins more than the name. The piece costing 100 coins and 2
    // gems therefore follows the one costing 200 coins, and 3 gems with no coins comes last. The
    // three pieces at 50 coins are ordered by name.
    EXPECT_EQ(furnitureOrder, (std::vector<std::string>{
                                  "furniture_free", "furniture_Ábaco", "furniture_abeja", "furniture_coins50",
                                  "furniture_coins200", "furniture_both", "furniture_gems3"}));
    std::vector<std::string> musicOrder;
    for (const MusicData& music : manager->musics->values()) {
        musicOrder.push_back(music.name);
    }
    // Plain byte order would give Beta, abeja, zeta, Ábaco instead.
    EXPECT_EQ(musicOrder,
              (std::vector<std::string>{"music_Ábaco", "music_abeja", "music_Beta", "music_zeta"}));
}

TEST_F(DataManagerTest, PurchasablesHoldEveryBuyableRecordOnceByName)
{
    WriteCatalogues();
    Start();
    ASSERT_TRUE(answer && answer->success);

    std::vector<std::string> names;
    for (const PurchasableRef& entry : manager->purchasables->values()) {
        names.push_back(entry.name);
        // The entry carries a name of its own, which has to match that of the record it points to.
        EXPECT_EQ(entry->name, entry.name);
    }
    // Slots, rooms, consumables and coin packs are loaded too but do not appear here. The order is
    // by name across catalogues, not by catalogue.
    EXPECT_EQ(names, (std::vector<std::string>{"cloth_a", "complement_a", "furniture_a", "music_a", "skin_a",
                                               "surface_a"}));
    // The very records of their own catalogues, not copies.
    EXPECT_EQ(manager->purchasables->Get("skin_a")->record, manager->skins->Get("skin_a"));
    EXPECT_EQ(manager->purchasables->Get("furniture_a")->record, manager->furnitures->Get("furniture_a"));
}

} // namespace
