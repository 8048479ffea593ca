// SPDX-License-Identifier: MIT
#include "game/Data/CharacterGameData.h"

#include "engine/Core/Random.h"

#include <utility>

namespace {

CharacterStatGameData RandomFullNeed()
{
    return CharacterStatGameData(
        engine::Random::Range(CharacterGameData::lowestMax, CharacterGameData::highestMax + 1));
}

} // namespace

// The draws are separate statements so that they happen in the order health, fun, energy, food,
// hygiene: a seeded generator then gives the same pet everywhere.
CharacterGameData::CharacterGameData(std::string petName) : name(std::move(petName)), body(defaultSkin)
{
    health = RandomFullNeed();
    fun = RandomFullNeed();
    energy = RandomFullNeed();
    food = RandomFullNeed();
    hygiene = RandomFullNeed();
}
