// SPDX-License-Identifier: MIT
// The shipped catalogues, checked as data: what a typo in an asset would otherwise break at run time.
#include "base/Paths.h"
#include "engine/App/Application.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioDevice.h"
#include "engine/Data/AssetCatalogue.h"
#include "engine/Data/JsonRecord.h"
#include "game/Data/ClothAsset.h"
#include "game/Data/CoinsPackAsset.h"
#include "game/Data/ComplementAsset.h"
#include "game/Data/ConsumableAsset.h"
#include "game/Data/EventAsset.h"
#include "game/Data/FurnitureAsset.h"
#include "game/Data/MusicAsset.h"
#include "game/Data/RoomAsset.h"
#include "game/Data/SkinAsset.h"
#include "game/Data/SlotAsset.h"
#include "game/Data/SurfaceAsset.h"
#include "game/Management/DataManager.h"

#include <SDL_mixer.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Returns the catalogue's entries for one label. The assertion inside the callback leaves only the
// callback, so after a failed load the function still returns, with an empty list and the failure
// recorded.
std::vector<engine::Asset> Assets(const std::string& label)
{
    engine::AssetCatalogue catalogue(engine::Paths::AssetsDirectory());
    std::vector<engine::Asset> found;
    bool answered = false;
    catalogue.LoadAll(label, [&](engine::Result<std::vector<engine::Asset>> loaded) {
        answered = true;
        ASSERT_TRUE(loaded) << label << ": " << loaded.error();
        found = std::move(*loaded);
    });
    // The callback writes to locals of this function, so it has to run before the return. One Poll
    // must be enough to bring the answer, and the check below reports it when it is not.
    catalogue.Poll();
    EXPECT_TRUE(answered);
    return found;
}

// Table("Slot", "es") reads Localization/Slot.es.json. Parsing runs with exceptions off, so a
// missing or malformed file gives a discarded value, which is no object and contains no key;
// callers see failed checks instead of a throw.
engine::Json Table(const std::string& table, const std::string& code)
{
    std::ifstream in(engine::Paths::AssetsDirectory() / "Localization" / (table + "." + code + ".json"));
    return engine::Json::parse(in, nullptr, false);
}

// Every field of every asset has the right type, and every enumeration text names a member.
template <typename AssetT> std::vector<AssetT> ReadClean(const std::string& label)
{
    std::vector<AssetT> read;
    for (const engine::Asset& entry : Assets(label)) {
        AssetT asset;
        engine::ReadReport report = engine::JsonRecord::FromJson(entry.document, asset);
        // A wrong field is reported but does not stop the loop: the asset is still added, so one
        // typo does not set off false failures in the counts and references checked later.
        EXPECT_TRUE(report.clean()) << entry.path << ": "
                                    << fmt::format("{}", fmt::join(report.wrongFields, ", "));
        // The name comes from the catalogue entry and not from the document's fields. References
        // between assets, text keys and the duplicate checks all go by it.
        asset.name = entry.name;
        read.push_back(std::move(asset));
    }
    return read;
}

// The extension may be left out of the name. It is appended and replaces nothing, so "a.b" becomes
// "a.b.png". An empty name ends up asking for a file called just ".png", so a forgotten image is
// reported as missing.
bool ImageExists(const std::string& name)
{
    std::filesystem::path path = engine::Paths::AssetsDirectory() / name;
    if (path.extension() != ".png") {
        path += ".png";
    }
    return std::filesystem::is_regular_file(path);
}

// A level achievement's value is the player's level, so it completes at the level of its maximum.
constexpr std::string_view levelAchievementPrefix = "achievement_level_";

// What every buyable item must hold: a drawable icon, prices of 0 or more, a lock that names a shipped
// achievement, and its display name in the catalogue's table in both languages. An item locked by a
// level achievement asks for the level that completes it: shown as available at one level, it must not
// stay locked until a later one.
template <typename AssetT>
void CheckItems(const std::vector<AssetT>& items, const std::string& table,
                const std::map<std::string, int>& achievements)
{
    const engine::Json english = Table(table, "en");
    const engine::Json spanish = Table(table, "es");
    // Returns from this function only; the caller goes on to its next catalogue.
    ASSERT_TRUE(english.is_object() && spanish.is_object()) << table;
    for (const AssetT& item : items) {
        SCOPED_TRACE(item.name);
        EXPECT_TRUE(ImageExists(item.icon)) << item.icon;
        EXPECT_GE(item.coins, 0);
        EXPECT_GE(item.gems, 0);
        EXPECT_GE(item.level, 0);
        EXPECT_TRUE(item.achievement.empty() || achievements.contains(item.achievement)) << item.achievement;
        // The lookup is repeated because the check above does not stop on failure, and at() throws
        // for an unknown name. With an achievement whose maximum is 5, the item's level must be
        // exactly 5.
        if (item.achievement.starts_with(levelAchievementPrefix) && achievements.contains(item.achievement)) {
            EXPECT_EQ(item.level, achievements.at(item.achievement))
                << "shown from level " << item.level << " but locked by " << item.achievement;
        }
        for (const engine::Json* texts : {&english, &spanish}) {
            // The order of the three conditions matters: indexing a const object needs the key to
            // be there, and get<std::string>() throws on a value that is not text. Each test
            // guards the next.
            EXPECT_TRUE(texts->contains(item.name) && (*texts)[item.name].is_string() &&
                        !(*texts)[item.name].template get<std::string>().empty())
                << table;
        }
    }
}

// Collects the names as a set and reports one that occurs twice within the same catalogue.
// Comparing across catalogues is left to the caller.
template <typename AssetT> std::set<std::string> Names(const std::vector<AssetT>& items)
{
    std::set<std::string> names;
    for (const AssetT& item : items) {
        EXPECT_TRUE(names.insert(item.name).second) << item.name << " twice";
    }
    return names;
}

class ShippedCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The catalogues are read again before each test, so a wrong field in an asset is reported
        // by every test of this fixture. An achievement that states no maxValue counts with a
        // maximum of 1.
        for (const engine::Asset& achievement : Assets("AchievementAsset")) {
            achievements[achievement.name] = achievement.document.value("maxValue", 1);
        }
        rooms = ReadClean<RoomAsset>("RoomAsset");
        slots = ReadClean<SlotAsset>("SlotAsset");
        furnitures = ReadClean<FurnitureAsset>("FurnitureAsset");
        surfaces = ReadClean<SurfaceAsset>("SurfaceAsset");
        skins = ReadClean<SkinAsset>("SkinAsset");
        clothes = ReadClean<ClothAsset>("ClothAsset");
        complements = ReadClean<ComplementAsset>("ComplementAsset");
        consumables = ReadClean<ConsumableAsset>("ConsumableAsset");
        musics = ReadClean<MusicAsset>("MusicAsset");
        coinsPacks = ReadClean<CoinsPackAsset>("CoinsPackAsset");
    }

    std::map<std::string, int> achievements; // name to maximum
    std::vector<RoomAsset> rooms;
    std::vector<SlotAsset> slots;
    std::vector<FurnitureAsset> furnitures;
    std::vector<SurfaceAsset> surfaces;
    std::vector<SkinAsset> skins;
    std::vector<ClothAsset> clothes;
    std::vector<ComplementAsset> complements;
    std::vector<ConsumableAsset> consumables;
    std::vector<MusicAsset> musics;
    std::vector<CoinsPackAsset> coinsPacks;
};

TEST_F(ShippedCatalogueTest, EveryItemHasItsIconPricesLockAndTexts)
{
    // Without this stop, an empty achievement list would make each locked item look like a wrong
    // reference.
    ASSERT_FALSE(achievements.empty());
    CheckItems(slots, "Slot", achievements);
    CheckItems(furnitures, "Furniture", achievements);
    CheckItems(surfaces, "Surface", achievements);
    CheckItems(skins, "Skin", achievements);
    CheckItems(clothes, "Cloth", achievements);
    CheckItems(complements, "Complement", achievements);
    CheckItems(consumables, "Consumable", achievements);
    CheckItems(musics, "Music", achievements);
    const engine::Json english = Table("Purchase", "en");
    const engine::Json spanish = Table("Purchase", "es");
    // Coins packs are checked apart from CheckItems because they carry a price and an amount to
    // give. Both must be above 0, whereas an item's coins and gems may be 0.
    for (const CoinsPackAsset& pack : coinsPacks) {
        EXPECT_TRUE(ImageExists(pack.icon)) << pack.name;
        EXPECT_GT(pack.coins, 0) << pack.name;
        EXPECT_GT(pack.price, 0) << pack.name;
        EXPECT_TRUE(english.contains(pack.name) && spanish.contains(pack.name)) << pack.name;
    }
    for (const SurfaceAsset& surface : surfaces) {
        EXPECT_TRUE(ImageExists(surface.texture)) << surface.name;
    }
    for (const SkinAsset& skin : skins) {
        EXPECT_TRUE(ImageExists(skin.texture)) << skin.name;
    }
    for (const ClothAsset& cloth : clothes) {
        // Only clothes may leave the texture out: a garment without one is the empty item of its
        // slot.
        EXPECT_TRUE(cloth.texture.empty() || ImageExists(cloth.texture)) << cloth.name;
    }
    // Names are identities across catalogues: the gift box finds an item's table by its name alone.
    std::set<std::string> all;
    // Names reports repeats inside one catalogue, and the insert below reports repeats between
    // two. A new catalogue has to be added to this list to be covered.
    for (const std::set<std::string>& names :
         {Names(rooms), Names(slots), Names(furnitures), Names(surfaces), Names(skins), Names(clothes),
          Names(complements), Names(consumables), Names(musics), Names(coinsPacks)}) {
        for (const std::string& name : names) {
            EXPECT_TRUE(all.insert(name).second) << name << " is in two catalogues";
        }
    }
}

TEST_F(ShippedCatalogueTest, EveryReferenceResolvesAndTheFixedNamesExist)
{
    const std::set<std::string> slotNames = Names(slots);
    // Filled while walking the rooms. emplace keeps the first room and refuses a second one, so a
    // slot placed twice is reported; the later pass over the slots finds those placed nowhere.
    // Together they require exactly one place for each slot.
    std::map<std::string, std::string> roomOfSlot;
    std::set<RoomType> roomTypes;
    for (const RoomAsset& room : rooms) {
        EXPECT_TRUE(roomTypes.insert(room.type).second) << room.name << ": a second room of its type";
        for (const RoomSlotAsset& placed : room.slots) {
            EXPECT_TRUE(slotNames.contains(placed.slot)) << room.name << " places " << placed.slot;
            EXPECT_TRUE(roomOfSlot.emplace(placed.slot, room.name).second) << placed.slot << " placed twice";
        }
    }
    // With the check for repeated types above, this means four rooms of four different types.
    EXPECT_EQ(roomTypes.size(), 4u);
    for (const SlotAsset& slot : slots) {
        EXPECT_TRUE(roomOfSlot.contains(slot.name)) << slot.name << " is placed in no room";
    }
    // Every slot has a free piece, so a new game finds one to show in each.
    std::set<std::string> furnished;
    for (const FurnitureAsset& piece : furnitures) {
        EXPECT_TRUE(roomOfSlot.contains(piece.slot)) << piece.name << " names " << piece.slot;
        EXPECT_FALSE(piece.prefab.empty()) << piece.name;
        // Levels 0 and 1 both count as available from the start. A piece that costs nothing but
        // asks for level 2, or for an achievement, does not furnish its slot here.
        if (piece.coins == 0 && piece.gems == 0 && piece.achievement.empty() && piece.level <= 1) {
            furnished.insert(piece.slot);
        }
    }
    // Equality works in both directions: a slot without a starting piece fails, and so does a free
    // piece that names an unknown slot.
    EXPECT_EQ(furnished, slotNames);
    // The rule for free pieces applied to coverings, with a wall and a floor each needing one of
    // their own.
    for (SurfaceType type : {SurfaceType::Wall, SurfaceType::Floor}) {
        EXPECT_TRUE(std::any_of(surfaces.begin(), surfaces.end(), [type](const SurfaceAsset& s) {
            return s.type == type && s.coins == 0 && s.gems == 0 && s.level <= 1 && s.achievement.empty();
        })) << "a free covering for every surface type";
    }

    // These names are written out as text, so renaming one of the slots in the assets has to be
    // matched here and wherever else the name is used.
    const std::set<std::string> tutorialSlots = {
        "slot_kitchen_fridge", "slot_bathroom_bath", "slot_bathroom_mirror", "slot_bedroom_closet",
        "slot_bedroom_chest",  "slot_bedroom_bed",   "slot_home_tv",         "slot_home_entry"};
    for (const std::string& slot : tutorialSlots) {
        EXPECT_TRUE(slotNames.contains(slot)) << slot;
    }
    EXPECT_TRUE(Names(rooms).contains("room_home"));
    const auto brown =
        std::find_if(skins.begin(), skins.end(), [](const SkinAsset& s) { return s.name == "skin_brown"; });
    // Stops before the iterator is dereferenced; the same holds for the hat and the tree below.
    ASSERT_NE(brown, skins.end());
    EXPECT_TRUE(brown->coins == 0 && brown->gems == 0 && brown->achievement.empty())
        << "a new game's skin is free";
    // The Christmas gifts are granted only while not owned, so neither may be free.
    const auto hat = std::find_if(complements.begin(), complements.end(), [](const ComplementAsset& c) {
        return c.name == "complement_christmas_hat";
    });
    ASSERT_NE(hat, complements.end());
    // Prices of 0 or more are required by the item checks, so a sum above 0 means that at least
    // one of the two is charged.
    EXPECT_GT(hat->coins + hat->gems, 0);
    const auto tree = std::find_if(furnitures.begin(), furnitures.end(), [](const FurnitureAsset& f) {
        return f.name == "activity_christmasTree";
    });
    ASSERT_NE(tree, furnitures.end());
    EXPECT_GT(tree->coins + tree->gems, 0);

    // Clothes for every slot and model, and an empty item in each slot; complements of every type.
    std::set<ClothSlot> emptySlots;
    std::set<ClothModel> models;
    for (const ClothAsset& cloth : clothes) {
        models.insert(cloth.model);
        // An empty texture marks the empty garment. Collecting the slots of those items and
        // comparing the count with 3 shows that each of three slots has one.
        if (cloth.texture.empty()) {
            emptySlots.insert(cloth.slot);
        }
    }
    EXPECT_EQ(emptySlots.size(), 3u);
    // The expected counts are literals: a new model, slot or type that ships with items needs its
    // number raised here.
    EXPECT_EQ(models.size(), 6u);
    std::set<ComplementType> complementTypes;
    for (const ComplementAsset& complement : complements) {
        complementTypes.insert(complement.type);
    }
    EXPECT_EQ(complementTypes.size(), 3u);
    std::set<ConsumableType> consumableTypes;
    for (const ConsumableAsset& consumable : consumables) {
        consumableTypes.insert(consumable.type);
        EXPECT_NE(
            consumable.health + consumable.fun + consumable.energy + consumable.food + consumable.hygiene, 0)
            << consumable.name << " changes no need";
    }
    EXPECT_EQ(consumableTypes.size(), 2u);
}

TEST_F(ShippedCatalogueTest, EveryLevelHasSomethingNewToEarn)
{
    std::set<int> levels;
    // A generic lambda, because the vectors hold different asset types that share only the level
    // field used here. Slots and consumables are not counted as something new to earn.
    const auto collect = [&levels](const auto& items) {
        for (const auto& item : items) {
            levels.insert(item.level);
        }
    };
    collect(furnitures);
    collect(surfaces);
    collect(skins);
    collect(clothes);
    collect(complements);
    collect(musics);
    // The set is sorted, so its last element is the highest level; this needs at least one item to
    // have been loaded.
    const int highest = *levels.rbegin();
    EXPECT_GE(highest, 8);
    // Looks for gaps below the highest level. With items at 1, 2 and 4, the highest is 4 and level
    // 3 fails. Level 0 is allowed but not asked for.
    for (int level = 1; level <= highest; ++level) {
        EXPECT_TRUE(levels.contains(level)) << "nothing unlocks at level " << level;
    }
}

// The models the house and the pet load by name: each furniture piece's and each complement's (the empty
// complements name none). A renamed or forgotten model would leave a slot bare or the pet undressed.
TEST_F(ShippedCatalogueTest, EveryModelNamedByAnItemIsShipped)
{
    const std::filesystem::path models = engine::Paths::AssetsDirectory() / "Models";
    for (const FurnitureAsset& piece : furnitures) {
        // Furniture models lie in their own subfolder, while complement models lie directly under
        // Models. The prefab field holds the file name without its extension in both cases.
        EXPECT_TRUE(std::filesystem::is_regular_file(models / "Furniture" / (piece.prefab + ".glb")))
            << piece.name << " names the missing model " << piece.prefab;
    }
    for (const ComplementAsset& complement : complements) {
        if (!complement.prefab.empty()) {
            EXPECT_TRUE(std::filesystem::is_regular_file(models / (complement.prefab + ".glb")))
                << complement.name << " names the missing model " << complement.prefab;
        }
    }
}

// A track names its clip without the extension; the shipped clips are OGG Vorbis. Each must decode and
// be long enough to leave on: a track that ends in seconds loops into a jingle.
TEST_F(ShippedCatalogueTest, EveryMusicClipDecodesAndPlaysForAMinuteOrMore)
{
    // The device is opened before any clip is loaded, since the samples examined below are in the
    // device's format. The null driver does so without sound hardware.
    ASSERT_TRUE(engine::AudioDevice::Open(engine::AudioDevice::Driver::Null));
    std::set<std::string> clips;
    for (const MusicAsset& music : musics) {
        SCOPED_TRACE(music.name);
        EXPECT_TRUE(clips.insert(music.clip).second) << music.clip << " is the clip of two tracks";
        engine::Result<std::shared_ptr<engine::AudioClip>> clip =
            engine::AudioClip::Load(music.clip + ".ogg");
        // Fatal, because the rest of the loop body reads through the clip.
        ASSERT_TRUE(clip) << music.clip << ": " << clip.error();
        EXPECT_GE(clip.value()->length(), 60.0f);

        // The device holds 16-bit stereo frames. Looping joins the last frame to the first: that step
        // must be no larger than the music's own steps, or every loop clicks. A full-scale sample clips.
        const Mix_Chunk* chunk = clip.value()->chunk();
        const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        // alen counts bytes and a sample takes two, so this is the number of samples of both
        // channels together: 8 bytes are 4 samples, or 2 stereo frames.
        const std::size_t count = chunk->alen / sizeof(std::int16_t);
        // More than four samples guarantee at least two entries in steps, so the percentile below
        // points at a real element.
        ASSERT_GT(count, 4u);
        std::vector<int> steps;
        int peak = 0;
        for (std::size_t i = 2; i < count; i += 2) { // the left channel; the tracks are mono
            // Left and right alternate, so the previous left sample is two places back. The
            // subtraction is done in int: even from -32768 to 32767 the step of 65535 does not
            // overflow.
            steps.push_back(std::abs(samples[i] - samples[i - 2]));
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        }
        // Rank of the 99th percentile: with 1000 steps it is index 990. Using it instead of the
        // largest step keeps a few sharp attacks in the music from excusing a click at the seam.
        const auto percentile = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
        // Puts the ranked value in its place without sorting the rest, which matters for tracks of
        // a minute or more. The vector is reordered, so the order of the steps is lost from here
        // on.
        std::nth_element(steps.begin(), percentile, steps.end());
        // samples[count - 2] is the left sample of the last frame and samples[0] that of the
        // first, the two that meet when the track loops.
        EXPECT_LE(std::abs(samples[0] - samples[count - 2]), *percentile) << "the loop seam jumps";
        EXPECT_LT(peak, 32767) << "the track clips";
    }
    engine::AudioDevice::Close();
}

TEST_F(ShippedCatalogueTest, EventsAreRealCalendarDaysWithTheirTexts)
{
    const std::vector<EventAsset> events = ReadClean<EventAsset>("EventAsset");
    const engine::Json english = Table("Event", "en");
    const engine::Json spanish = Table("Event", "es");
    std::set<EventType> types;
    for (const EventAsset& event : events) {
        SCOPED_TRACE(event.name);
        types.insert(event.eventType);
        EXPECT_TRUE(event.from.valid());
        EXPECT_TRUE(event.to.valid());
        // 29 February exists only in leap years; the window must hold every year.
        EXPECT_FALSE(event.from.day == 29 && event.from.month == 2);
        EXPECT_FALSE(event.to.day == 29 && event.to.month == 2);
        for (const std::string& image : {event.logo, event.illustration, event.sky}) {
            EXPECT_TRUE(ImageExists(image)) << image;
        }
        // The text keys are built from the asset's name, so an event called "x" needs "x_name" and
        // "x_description" in both languages.
        for (const std::string& key : {event.name + "_name", event.name + "_description"}) {
            EXPECT_TRUE(english.contains(key) && spanish.contains(key)) << key;
        }
    }
    // Set equality demands at least one event of each of the two types and none of another type.
    // Several events may share a type.
    EXPECT_EQ(types, (std::set<EventType>{EventType::Halloween, EventType::Christmas}));
}

TEST_F(ShippedCatalogueTest, TheDataManagerLoadsItWhole)
{
    engine::Application::Reset();
    // The catalogue is a local that the manager is given to load from, so it has to outlive the
    // loading; the second Reset runs while it still exists.
    engine::AssetCatalogue catalogue(engine::Paths::AssetsDirectory());
    auto* manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    manager->catalogue(catalogue);
    std::optional<Orvalis::InitializationResponse> answer;
    manager->Initialize([&answer](Orvalis::InitializationResponse response) { answer = response; });
    // Loading is driven by Poll. The limit of 20 rounds turns an answer that never comes into a
    // failed assertion instead of an endless loop.
    for (int frame = 0; frame < 20 && !answer; ++frame) {
        catalogue.Poll();
    }
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->success);
    EXPECT_EQ(manager->rooms->values().size(), rooms.size());
    // The purchasables are the sum of six catalogues; slots, consumables and coins packs are not
    // among them. An item dropped or added twice on the way changes the count.
    EXPECT_EQ(manager->purchasables->values().size(), furnitures.size() + surfaces.size() + skins.size() +
                                                          clothes.size() + complements.size() +
                                                          musics.size());
    engine::Application::Reset();
}

} // namespace
