// SPDX-License-Identifier: MIT
#pragma once

#include "game/Data/ClothAsset.h"
#include "game/Data/ComplementAsset.h"
#include "game/Data/SkinAsset.h"
#include "game/Management/DataManager.h"

#include <string>
#include <vector>

// A small wardrobe in DataManager's catalogues, the way start-up leaves them: a cloth of every model
// the tests wear, the empty item of each slot, two skins and a complement of each type.
inline void FillPetCatalogue()
{
    // Builds one entry from its four values. The strings come by value and are moved into the
    // asset, so literals can be passed straight in.
    const auto cloth = [](std::string name, ClothSlot slot, ClothModel model, std::string texture) {
        ClothAsset asset;
        asset.name = std::move(name);
        asset.slot = slot;
        asset.model = model;
        asset.texture = std::move(texture);
        return ClothData(asset);
    };
    DataManager* data = DataManager::instance();
    // The name tells the entries apart, not the model: up_none shares Shirt with shirt, down_none
    // shares Pants with pants, and full_none shares Dress with dress. Names are also independent
    // of the texture files, so a test asks for "shirt", not "cloth_shirt_red".
    data->clothes.emplace(std::vector<ClothData>{
        cloth("shirt", ClothSlot::Up, ClothModel::Shirt, "Textures/Cloth/cloth_shirt_red.png"),
        cloth("jacket", ClothSlot::Up, ClothModel::Christmas_Jacket,
              "Textures/Cloth/cloth_christmas_jacket.png"),
        cloth("up_none", ClothSlot::Up, ClothModel::Shirt, ""),
        cloth("pants", ClothSlot::Down, ClothModel::Pants, "Textures/Cloth/cloth_pants_jeans.png"),
        cloth("down_none", ClothSlot::Down, ClothModel::Pants, ""),
        cloth("dress", ClothSlot::Full, ClothModel::Dress, "Textures/Cloth/cloth_dress_yellow.png"),
        cloth("tunic", ClothSlot::Full, ClothModel::Halloween_Tunic,
              "Textures/Cloth/cloth_halloween_tunic.png"),
        cloth("full_none", ClothSlot::Full, ClothModel::Dress, ""),
    });
    // A skin has neither slot nor type; its name and texture are all that is set.
    const auto skin = [](std::string name, std::string texture) {
        SkinAsset asset;
        asset.name = std::move(name);
        asset.texture = std::move(texture);
        return SkinData(asset);
    };
    // Two skins are the least that lets a test change from one to another.
    data->skins.emplace(std::vector<SkinData>{skin("brown", "Textures/Skin/skin_brown.png"),
                                              skin("pink", "Textures/Skin/skin_pink.png")});
    // The prefab is only a name here; nothing in this function creates the object it stands for.
    const auto complement = [](std::string name, ComplementType type, std::string prefab) {
        ComplementAsset asset;
        asset.name = std::move(name);
        asset.type = type;
        asset.prefab = std::move(prefab);
        return ComplementData(asset);
    };
    // Hat has two named models, so one can replace the other, and an empty item besides. Face and
    // Back have a single entry each and no empty one.
    data->complements.emplace(
        std::vector<ComplementData>{complement("cap", ComplementType::Hat, "test_cap"),
                                    complement("crown", ComplementType::Hat, "test_crown"),
                                    complement("hat_none", ComplementType::Hat, ""),
                                    complement("glasses", ComplementType::Face, "test_glasses"),
                                    complement("wings", ComplementType::Back, "test_wings")});
}
