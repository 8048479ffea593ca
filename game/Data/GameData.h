// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/Field.h"
#include "game/Data/CharacterGameData.h"
#include "game/Data/ConsumableGameData.h"
#include "game/Data/PurchaseGameData.h"
#include "game/Data/RoomGameData.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

// The saved game of the signed-in player, owned by GameManager and stored remotely as JSON in the
// field order below. The three dates are GameDate texts; "" means none.
struct GameData {
    GameData() = default;
    // A new game: level 1 with no experience, no gifts, nothing owned, no dates.
    GameData(int startCoins, int startGems, CharacterGameData pet)
        : level(1), coins(startCoins), gems(startGems), character(std::move(pet))
    {
    }

    unsigned level = 0;
    unsigned xp = 0;
    int coins = 0;
    int gems = 0;
    int gifts = 0;
    int openedGifts = 0;
    std::string lastGiftAdDate;
    CharacterGameData character;
    std::vector<PurchaseGameData> purchases;
    std::vector<ConsumableGameData> consumables;
    std::vector<RoomGameData> rooms;
    std::string lastMinigameDate;
    std::string lastSaveDate;

    static constexpr auto fields = std::tuple{
        engine::Field{"level", &GameData::level},
        engine::Field{"xp", &GameData::xp},
        engine::Field{"coins", &GameData::coins},
        engine::Field{"gems", &GameData::gems},
        engine::Field{"gifts", &GameData::gifts},
        engine::Field{"openedGifts", &GameData::openedGifts},
        engine::Field{"lastGiftAdDate", &GameData::lastGiftAdDate},
        engine::Field{"character", &GameData::character},
        engine::Field{"purchases", &GameData::purchases},
        engine::Field{"consumables", &GameData::consumables},
        engine::Field{"rooms", &GameData::rooms},
        engine::Field{"lastMinigameDate", &GameData::lastMinigameDate},
        engine::Field{"lastSaveDate", &GameData::lastSaveDate},
    };
};
