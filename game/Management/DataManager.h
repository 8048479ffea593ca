// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Base/EntityDataArray.h"
#include "framework/Base/IInitializable.h"
#include "framework/Base/Singleton.h"
#include "game/Data/ClothData.h"
#include "game/Data/CoinsPackData.h"
#include "game/Data/ComplementData.h"
#include "game/Data/ConsumableData.h"
#include "game/Data/FurnitureData.h"
#include "game/Data/MusicData.h"
#include "game/Data/PurchasableRef.h"
#include "game/Data/RoomData.h"
#include "game/Data/SkinData.h"
#include "game/Data/SlotData.h"
#include "game/Data/SurfaceData.h"

#include <functional>
#include <optional>

namespace engine {
class AssetCatalogue;
}

// Owns the item catalogues: loaded at start-up from the asset catalogue, one label after the other,
// sorted, and never changed afterwards. A start-up service after the achievement service, since every
// unlockable record looks its achievement up while it is built. Each field stays empty until its
// catalogue is loaded; nothing reads them before start-up has answered.
class DataManager final : public Orvalis::Singleton<DataManager>, public Orvalis::IInitializable {
public:
    std::optional<Orvalis::EntityDataArray<RoomData>> rooms;
    std::optional<Orvalis::EntityDataArray<SlotData>> slots;
    std::optional<Orvalis::EntityDataArray<FurnitureData>> furnitures;
    std::optional<Orvalis::EntityDataArray<SurfaceData>> surfaces;
    std::optional<Orvalis::EntityDataArray<SkinData>> skins;
    std::optional<Orvalis::EntityDataArray<ClothData>> clothes;
    std::optional<Orvalis::EntityDataArray<ComplementData>> complements;
    // Every surface, furniture, skin, cloth, complement and music record, by name: the same records as
    // in their own catalogues.
    std::optional<Orvalis::EntityDataArray<PurchasableRef>> purchasables;
    std::optional<Orvalis::EntityDataArray<ConsumableData>> consumables;
    std::optional<Orvalis::EntityDataArray<MusicData>> musics;
    std::optional<Orvalis::EntityDataArray<CoinsPackData>> coinsPacks;

    // Loads musics, slots, rooms, furnitures, surfaces, skins, clothes, complements, builds purchasables,
    // then consumables and coin packs, and answers. The first catalogue that fails to load, holds a
    // negative price or a reference that does not resolve ends start-up with "error"; the later ones
    // are not loaded.
    void Initialize(Callback callback) final;

    // Where the assets are read: the shipped catalogue unless a test gives another, which must outlive
    // the service.
    void catalogue(engine::AssetCatalogue& value) { assets = &value; }

private:
    using Done = std::function<void(bool)>;

    // Runs the loading steps from `step` on, one after the other, and answers through `callback` at the
    // end or at the first step that fails. A service destroyed on the way answers nothing.
    void LoadFrom(std::size_t step, Callback callback);

    void GetMusics(Done done);
    void GetSlots(Done done);
    void GetRooms(Done done);
    void GetFurnitures(Done done);
    void GetSurfaces(Done done);
    void GetSkins(Done done);
    void GetCosmetics(Done done);
    void GetComplements(Done done);
    // Gathers the records loaded so far; answers at once.
    void GetPurchasables(Done done);
    void GetConsumables(Done done);
    void GetCoinsPacks(Done done);

    engine::AssetCatalogue& assetCatalogue();

    engine::AssetCatalogue* assets = nullptr;
};
