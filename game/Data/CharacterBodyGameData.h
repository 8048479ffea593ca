// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/Field.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

// What the pet wears in the saved game; every entry is a catalogue item's name.
struct CharacterBodyGameData {
    struct Cloth {
        std::string value;

        static constexpr auto fields = std::tuple{engine::Field{"value", &Cloth::value}};
    };

    struct Complement {
        std::string type; // the ComplementType member's name: "Hat", "Face" or "Back"
        std::string value;

        static constexpr auto fields =
            std::tuple{engine::Field{"type", &Complement::type}, engine::Field{"value", &Complement::value}};
    };

    CharacterBodyGameData() = default;
    explicit CharacterBodyGameData(std::string skinName) : skin(std::move(skinName)) {}

    std::string skin;
    std::vector<Cloth> cloth;
    std::vector<Complement> complements;

    static constexpr auto fields =
        std::tuple{engine::Field{"skin", &CharacterBodyGameData::skin},
                   engine::Field{"cloth", &CharacterBodyGameData::cloth},
                   engine::Field{"complements", &CharacterBodyGameData::complements}};
};
