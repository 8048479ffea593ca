// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/EnumNames.h"

#include <array>
#include <string>

// The four minigames. The member's name keys their texts ("minigame_Baker_name") and names the round
// in analytics; value + 1 is the build index of the minigame's scene (the house is 0).
enum class Minigame { Highway = 0, Upstream = 1, Skyscraper = 2, Baker = 3 };

constexpr auto EnumMembers(Minigame)
{
    return std::array{
        engine::EnumMember{Minigame::Highway, "Highway"}, engine::EnumMember{Minigame::Upstream, "Upstream"},
        engine::EnumMember{Minigame::Skyscraper, "Skyscraper"}, engine::EnumMember{Minigame::Baker, "Baker"}};
}

// "Highway", "Upstream", "Skyscraper", "Baker"; empty for any other value.
inline std::string MinigameName(Minigame minigame)
{
    return std::string(engine::EnumName(minigame));
}
