// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/Field.h"
#include "game/Data/CharacterBodyGameData.h"
#include "game/Data/CharacterStatGameData.h"

#include <string>
#include <tuple>

// The pet in the saved game: its name (kept, never read), its five needs and its appearance.
struct CharacterGameData {
    // A new pet draws each maximum from here, both ends included.
    static constexpr int lowestMax = 80;
    static constexpr int highestMax = 120;
    static constexpr const char* defaultSkin = "skin_brown";

    CharacterGameData() = default;
    // A new pet: each need, in the order health, fun, energy, food, hygiene, full at a random maximum
    // from the shared generator; brown skin, nothing worn.
    explicit CharacterGameData(std::string petName);

    std::string name;
    CharacterStatGameData health;
    CharacterStatGameData fun;
    CharacterStatGameData energy;
    CharacterStatGameData food;
    CharacterStatGameData hygiene;
    CharacterBodyGameData body;

    static constexpr auto fields = std::tuple{engine::Field{"name", &CharacterGameData::name},
                                              engine::Field{"health", &CharacterGameData::health},
                                              engine::Field{"fun", &CharacterGameData::fun},
                                              engine::Field{"energy", &CharacterGameData::energy},
                                              engine::Field{"food", &CharacterGameData::food},
                                              engine::Field{"hygiene", &CharacterGameData::hygiene},
                                              engine::Field{"body", &CharacterGameData::body}};
};
