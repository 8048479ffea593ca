// SPDX-License-Identifier: MIT
#include "game/Management/DataManager.h"

#include "base/Log.h"
#include "engine/Data/AssetCatalogue.h"
#include "engine/Platform/Culture.h"
#include "engine/Scene/Handle.h"
#include "framework/Base/EntityAssetReader.h"
#include "game/Data/ClothAsset.h"
#include "game/Data/CoinsPackAsset.h"
#include "game/Data/ComplementAsset.h"
#include "game/Data/ConsumableAsset.h"
#include "game/Data/FurnitureAsset.h"
#include "game/Data/MusicAsset.h"
#include "game/Data/RoomAsset.h"
#include "game/Data/SkinAsset.h"
#include "game/Data/SlotAsset.h"
#include "game/Data/SurfaceAsset.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Fills the item catalogues one after another from labelled assets. LoadFrom walks a table of
// steps; a loading step has LoadCatalogue read the assets under one label, build and check a
// record for each, sort them, store them in a field and report through `done`, and a true report
// starts the next step. Steps share the service's fields: rooms are built from the stored slots,
// furnitures from the stored rooms, and the purchasables list points into six catalogues.
// Completions reach the service through a Handle, so one that arrives after its destruction does
// nothing.
constexpr const char* owner = "DataManager";

// The sort is stable, so records whose names compare equal keep their earlier order. The order
// follows the current culture's rules rather than raw character codes, and one culture serves the
// whole sort.
template <typename T> void SortByName(std::vector<T>& records)
{
    const engine::Culture& culture = engine::Culture::Current();
    std::stable_sort(records.begin(), records.end(),
                     [&culture](const T& a, const T& b) { return culture.Less(a.name, b.name); });
}

// Free and coin-priced items first by coins, then gem-priced ones by gems; an item priced in both
// currencies counts by its gems only.
template <typename T> void SortByPrice(std::vector<T>& records)
{
    const engine::Culture& culture = engine::Culture::Current();
    std::stable_sort(records.begin(), records.end(), [&culture](const T& a, const T& b) {
        // Gems decide first, whatever the coins. With A at 50 coins, B free and C at 900 coins and
        // 2 gems, the order is B, A, C, because C's 2 gems outrank any coin price.
        if (a.gems != b.gems) {
            return a.gems < b.gems;
        }
        // Both items have the same gems here, so both take the same branch. Two items at 0 gems
        // compare by coins; two at 5 gems compare 5 with 5 and fall through to the name, even if
        // their coins differ.
        const int priceA = a.gems <= 0 ? a.coins : a.gems;
        const int priceB = b.gems <= 0 ? b.coins : b.gems;
        if (priceA != priceB) {
            return priceA < priceB;
        }
        return culture.Less(a.name, b.name);
    });
}

// A negative price would credit the player on every purchase.
bool PricesAreSound(const PurchasableEntityData& record, const std::string& label)
{
    // Zero is accepted in both currencies, which makes an item free. One bad record is enough for
    // the caller to refuse the whole catalogue.
    if (record.coins >= 0 && record.gems >= 0) {
        return true;
    }
    engine::Log::Error(
        "DataManager: {} has a negative price ({} coins, {} gems); the {} catalogue is refused", record.name,
        record.coins, record.gems, label);
    return false;
}

// Loads every asset under `label`, builds one record per asset in arrival order with `make`, refuses the
// catalogue when `check` refuses a record, sorts it with `sort` and stores it in `field` through
// `store`; then answers through `done`. The service may be gone by then: the handle says so.
template <typename AssetT, typename DataT, typename Make, typename Check, typename Sort, typename Store>
void LoadCatalogue(engine::AssetCatalogue& catalogue, engine::Handle<DataManager> self, std::string label,
                   Make make, Check check, Sort sort, Store store, std::function<void(bool)> done)
{
    // The completion owns copies of the label and the handle and takes over the functions, because
    // it may run after this call has returned.
    catalogue.LoadAll(label, [self, label, make = std::move(make), check = std::move(check),
                              sort = std::move(sort), store = std::move(store),
                              done = std::move(done)](engine::Result<std::vector<engine::Asset>> loaded) {
        // Checked before anything else, since `make` and `store` both work on the live service.
        // When it is gone, `done` is not called either, so the chain of steps stops here without
        // an answer.
        DataManager* service = self.get();
        if (service == nullptr) {
            return;
        }
        if (!loaded) {
            engine::Log::Error("DataManager: the {} catalogue failed to load: {}", label, loaded.error());
            done(false);
            return;
        }
        // The records stay local until all of them have passed, so a refused catalogue leaves its
        // field untouched and no reader can meet half a list.
        std::vector<DataT> records;
        records.reserve(loaded->size());
        for (const engine::Asset& entry : *loaded) {
            const AssetT asset = Orvalis::EntityAssetReader::Read<AssetT>(entry, owner);
            records.push_back(make(*service, asset));
            // The check receives the asset as well as the record: a reference that did not resolve
            // is null in the record, and the asset still has the name to log.
            if (!check(asset, records.back())) {
                done(false);
                return;
            }
        }
        // Sorting moves records to other positions, so it has to come before the catalogue is
        // stored and other steps take the addresses of its records.
        sort(records);
        // Stored before `done(true)`, because that call starts the next step at once and that step
        // may read this field.
        store(*service, Orvalis::EntityDataArray<DataT>(std::move(records)));
        done(true);
    });
}

// The short form for catalogues whose records need nothing but their own asset and whose only
// check is the price. `field` is a pointer to the member that receives the result. Rooms and
// furnitures call LoadCatalogue directly because they resolve references into earlier catalogues.
template <typename AssetT, typename DataT>
void LoadPurchasables(engine::AssetCatalogue& catalogue, engine::Handle<DataManager> self, std::string label,
                      std::optional<Orvalis::EntityDataArray<DataT>> DataManager::*field,
                      void (*sort)(std::vector<DataT>&), std::function<void(bool)> done)
{
    LoadCatalogue<AssetT, DataT>(
        catalogue, self, label, [](DataManager&, const AssetT& asset) { return DataT(asset); },
        [label](const AssetT&, const DataT& record) { return PricesAreSound(record, label); }, sort,
        [field](DataManager& service, Orvalis::EntityDataArray<DataT> loaded) {
            service.*field = std::move(loaded);
        },
        std::move(done));
}

// Each entry points at the record inside its catalogue and owns nothing, so that catalogue must
// not be replaced or resized while the list is in use. The catalogue must already be loaded:
// dereferencing an empty optional is undefined.
template <typename T>
void AppendTo(std::vector<PurchasableRef>& all, std::optional<Orvalis::EntityDataArray<T>>& catalogue)
{
    for (T& record : catalogue->values()) {
        all.push_back({record.name, &record});
    }
}

} // namespace

// Resolved again at each loading step, so a catalogue given before Initialize is used from the
// first label on, and the default one is only asked for when none was given.
engine::AssetCatalogue& DataManager::assetCatalogue()
{
    return assets != nullptr ? *assets : engine::AssetCatalogue::Default();
}

void DataManager::Initialize(Callback callback)
{
    LoadFrom(0, std::move(callback));
}

void DataManager::LoadFrom(std::size_t step, Callback callback)
{
    // The order matters: rooms place slots, furniture names rooms' slots, purchasables gather the rest.
    static constexpr void (DataManager::*steps[])(Done) = {
        &DataManager::GetMusics,      &DataManager::GetSlots,       &DataManager::GetRooms,
        &DataManager::GetFurnitures,  &DataManager::GetSurfaces,    &DataManager::GetSkins,
        &DataManager::GetCosmetics,   &DataManager::GetComplements, &DataManager::GetPurchasables,
        &DataManager::GetConsumables, &DataManager::GetCoinsPacks,
    };
    // The table has 11 steps at indexes 0 to 10, so the call with 11 means that all of them
    // succeeded.
    if (step == std::size(steps)) {
        engine::Log::Info("DataManager: catalogues loaded");
        callback(Orvalis::InitializationResponse(true, "error"));
        return;
    }
    // Each completion starts the next step. The completion holds the callback and nothing holds the
    // completion but the load it waits on, so a chain that ends anywhere leaves nothing behind.
    (this->*steps[step])([self = engine::Handle<DataManager>(this), step, callback](bool loaded) {
        DataManager* service = self.get();
        if (service == nullptr) {
            return;
        }
        // A failure answers here and starts no further step. Fields filled by earlier steps keep
        // their records.
        if (!loaded) {
            callback(Orvalis::InitializationResponse(false, "error"));
            return;
        }
        // The callback is copied along, because each step's completion keeps its own. A step that
        // answers within its own call, as GetPurchasables does, makes this call run nested inside
        // the previous LoadFrom.
        service->LoadFrom(step + 1, callback);
    });
}

// Musics carry prices and are checked for them, yet they are listed by name. They depend on no
// other catalogue, but GetPurchasables needs them.
void DataManager::GetMusics(Done done)
{
    LoadPurchasables<MusicAsset, MusicData>(assetCatalogue(), engine::Handle<DataManager>(this), "MusicAsset",
                                            &DataManager::musics, &SortByName<MusicData>, std::move(done));
}

// Has to finish before GetRooms, which dereferences `slots` without testing it.
void DataManager::GetSlots(Done done)
{
    LoadPurchasables<SlotAsset, SlotData>(assetCatalogue(), engine::Handle<DataManager>(this), "SlotAsset",
                                          &DataManager::slots, &SortByName<SlotData>, std::move(done));
}

void DataManager::GetRooms(Done done)
{
    LoadCatalogue<RoomAsset, RoomData>(
        assetCatalogue(), engine::Handle<DataManager>(this), "RoomAsset",
        [](DataManager& service, const RoomAsset& asset) { return RoomData(asset, *service.slots); },
        [](const RoomAsset& asset, const RoomData& room) {
            // The same index is used in the record and in the asset, so RoomData must keep one
            // entry per asset slot in the same order; otherwise the message would name the wrong
            // slot. A room without slots passes this loop and is judged by its prices alone.
            for (std::size_t i = 0; i < room.slots.size(); ++i) {
                if (room.slots[i].slot == nullptr) {
                    engine::Log::Error(
                        "DataManager: {} places the slot {}, which the slot catalogue does not hold",
                        room.name, asset.slots[i].slot);
                    return false;
                }
            }
            return PricesAreSound(room, "RoomAsset");
        },
        &SortByName<RoomData>,
        [](DataManager& service, Orvalis::EntityDataArray<RoomData> loaded) {
            service.rooms = std::move(loaded);
        },
        std::move(done));
}

// Dereferences `rooms` while building each piece, so it must run after GetRooms. A slot that
// exists in the slot catalogue but is placed by no room is still refused here.
void DataManager::GetFurnitures(Done done)
{
    LoadCatalogue<FurnitureAsset, FurnitureData>(
        assetCatalogue(), engine::Handle<DataManager>(this), "FurnitureAsset",
        [](DataManager& service, const FurnitureAsset& asset) {
            return FurnitureData(asset, service.rooms->values());
        },
        [](const FurnitureAsset& asset, const FurnitureData& piece) {
            if (piece.slot == nullptr) {
                engine::Log::Error("DataManager: {} names the slot {}, which no room places", piece.name,
                                   asset.slot);
                return false;
            }
            return PricesAreSound(piece, "FurnitureAsset");
        },
        &SortByPrice<FurnitureData>,
        [](DataManager& service, Orvalis::EntityDataArray<FurnitureData> loaded) {
            service.furnitures = std::move(loaded);
        },
        std::move(done));
}

void DataManager::GetSurfaces(Done done)
{
    LoadPurchasables<SurfaceAsset, SurfaceData>(assetCatalogue(), engine::Handle<DataManager>(this),
                                                "SurfaceAsset", &DataManager::surfaces,
                                                &SortByPrice<SurfaceData>, std::move(done));
}

void DataManager::GetSkins(Done done)
{
    LoadPurchasables<SkinAsset, SkinData>(assetCatalogue(), engine::Handle<DataManager>(this), "SkinAsset",
                                          &DataManager::skins, &SortByPrice<SkinData>, std::move(done));
}

// Fills `clothes` from the ClothAsset label; the method's name differs from both.
void DataManager::GetCosmetics(Done done)
{
    LoadPurchasables<ClothAsset, ClothData>(assetCatalogue(), engine::Handle<DataManager>(this), "ClothAsset",
                                            &DataManager::clothes, &SortByPrice<ClothData>, std::move(done));
}

void DataManager::GetComplements(Done done)
{
    LoadPurchasables<ComplementAsset, ComplementData>(assetCatalogue(), engine::Handle<DataManager>(this),
                                                      "ComplementAsset", &DataManager::complements,
                                                      &SortByPrice<ComplementData>, std::move(done));
}

// Reads six catalogues without testing them, so its place in the step table, after all of their
// loads, is what makes the dereferences valid. It loads nothing, cannot fail and reports before
// returning.
void DataManager::GetPurchasables(Done done)
{
    std::vector<PurchasableRef> all;
    AppendTo(all, surfaces);
    AppendTo(all, furnitures);
    AppendTo(all, skins);
    AppendTo(all, clothes);
    AppendTo(all, complements);
    AppendTo(all, musics);
    // Reorders the references only; the catalogues keep their own order by price or name. The
    // order of the appends shows just where names tie: a surface comes before a music of the same
    // name.
    SortByName(all);
    purchasables = Orvalis::EntityDataArray<PurchasableRef>(std::move(all));
    done(true);
}

// Runs after GetPurchasables, and consumables are not part of that list.
void DataManager::GetConsumables(Done done)
{
    LoadPurchasables<ConsumableAsset, ConsumableData>(assetCatalogue(), engine::Handle<DataManager>(this),
                                                      "ConsumableAsset", &DataManager::consumables,
                                                      &SortByPrice<ConsumableData>, std::move(done));
}

void DataManager::GetCoinsPacks(Done done)
{
    LoadCatalogue<CoinsPackAsset, CoinsPackData>(
        assetCatalogue(), engine::Handle<DataManager>(this), "CoinsPackAsset",
        [](DataManager&, const CoinsPackAsset& asset) { return CoinsPackData(asset); },
        [](const CoinsPackAsset&, const CoinsPackData& pack) {
            // A pack's cost is in `price`, which PricesAreSound does not read, so the test is
            // written out here. Zero is accepted for both amounts.
            if (pack.coins >= 0 && pack.price >= 0) {
                return true;
            }
            engine::Log::Error(
                "DataManager: {} has a negative amount ({} coins for {} gems); the CoinsPackAsset "
                "catalogue is refused",
                pack.name, pack.coins, pack.price);
            return false;
        },
        &SortByName<CoinsPackData>,
        [](DataManager& service, Orvalis::EntityDataArray<CoinsPackData> loaded) {
            service.coinsPacks = std::move(loaded);
        },
        std::move(done));
}
