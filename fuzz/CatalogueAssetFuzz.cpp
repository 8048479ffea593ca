// SPDX-License-Identifier: MIT
// One catalogue file as the game reads it: the asset under each label, then the item record built
// from it, the way DataManager and AchievementManager build theirs.
#include "fuzz/FuzzSupport.h"

#include "engine/Data/AssetCatalogue.h"
#include "framework/Base/EntityAssetReader.h"
#include "framework/Base/EntityDataArray.h"
#include "framework/Management/Achievement/AchievementAsset.h"
#include "framework/Management/Achievement/AchievementData.h"
#include "game/Data/ClothAsset.h"
#include "game/Data/ClothData.h"
#include "game/Data/CoinsPackAsset.h"
#include "game/Data/CoinsPackData.h"
#include "game/Data/ComplementAsset.h"
#include "game/Data/ComplementData.h"
#include "game/Data/ConsumableAsset.h"
#include "game/Data/ConsumableData.h"
#include "game/Data/EventAsset.h"
#include "game/Data/FurnitureAsset.h"
#include "game/Data/FurnitureData.h"
#include "game/Data/MusicAsset.h"
#include "game/Data/MusicData.h"
#include "game/Data/RoomAsset.h"
#include "game/Data/RoomData.h"
#include "game/Data/SkinAsset.h"
#include "game/Data/SkinData.h"
#include "game/Data/SlotAsset.h"
#include "game/Data/SlotData.h"
#include "game/Data/SurfaceAsset.h"
#include "game/Data/SurfaceData.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Feeds one input to the catalogue reader once per label and builds a record from each asset
// found. AssetUnder does the lookup, Build adds the record for types that stand alone, and the
// entry point builds by hand those that need other records. No property is asserted, so a finding
// is a crash, an uncaught exception or a sanitizer report.
std::optional<engine::Asset> AssetUnder(std::string_view text, const std::string& label)
{
    engine::Result<std::optional<engine::Asset>> read =
        engine::AssetCatalogue::Read(text, "fuzz.json", label);
    // Text that can't be read and text without this label both come back empty, so callers have
    // one case to skip.
    return read ? read.value() : std::nullopt;
}

// For record types whose constructor needs only the asset; the record is dropped at once, since
// constructing it is what gets exercised.
template <typename AssetT, typename DataT> void Build(std::string_view text, const std::string& label)
{
    if (std::optional<engine::Asset> asset = AssetUnder(text, label)) {
        DataT record(Orvalis::EntityAssetReader::Read<AssetT>(*asset, "Fuzz"));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The view borrows libFuzzer's buffer, which is valid only during this call, so nothing built
    // here may be kept for the next input.
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Build<ClothAsset, ClothData>(text, "ClothAsset");
    Build<CoinsPackAsset, CoinsPackData>(text, "CoinsPackAsset");
    Build<ComplementAsset, ComplementData>(text, "ComplementAsset");
    Build<ConsumableAsset, ConsumableData>(text, "ConsumableAsset");
    Build<MusicAsset, MusicData>(text, "MusicAsset");
    Build<SkinAsset, SkinData>(text, "SkinAsset");
    Build<SurfaceAsset, SurfaceData>(text, "SurfaceAsset");
    Build<Orvalis::AchievementAsset, Orvalis::AchievementData>(text,
                                                               std::string(Orvalis::AchievementAsset::label));

    // Rooms refer to slots and furniture to rooms: each is built over what the same text gives.
    std::vector<SlotData> slots;
    // At most one slot is added, and without a slot asset the list stays empty and the room is
    // still tried.
    if (std::optional<engine::Asset> slot = AssetUnder(text, "SlotAsset")) {
        slots.emplace_back(Orvalis::EntityAssetReader::Read<SlotAsset>(*slot, "Fuzz"));
    }
    std::vector<RoomData> rooms;
    if (std::optional<engine::Asset> room = AssetUnder(text, "RoomAsset")) {
        // The slots are moved into the room's array, so the local list must not be used after
        // this.
        rooms.emplace_back(Orvalis::EntityAssetReader::Read<RoomAsset>(*room, "Fuzz"),
                           Orvalis::EntityDataArray<SlotData>(std::move(slots)));
    }
    // Furniture gets zero or one room, which covers references that find nothing as well as ones
    // that match.
    if (std::optional<engine::Asset> furniture = AssetUnder(text, "FurnitureAsset")) {
        FurnitureData record(Orvalis::EntityAssetReader::Read<FurnitureAsset>(*furniture, "Fuzz"), rooms);
    }
    // Events stop at the asset: no record is built from them here.
    if (std::optional<engine::Asset> event = AssetUnder(text, "EventAsset")) {
        EventAsset::Read(*event);
    }
    return 0;
}
