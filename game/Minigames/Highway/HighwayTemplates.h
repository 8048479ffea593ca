// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// The Highway road's templates: the rows (grass, the safe one; pavement; a lane of cars each way), the
// cars and the coin, with their tuning. Registered under the names below before the road is built.
class HighwayTemplates {
public:
    static constexpr std::string_view grassRow = "HighwayGrassRow";
    static constexpr std::string_view pavementRow = "HighwayPavementRow";
    static constexpr std::string_view laneRightRow = "HighwayLaneRightRow";
    static constexpr std::string_view laneLeftRow = "HighwayLaneLeftRow";
    static constexpr std::string_view coin = "HighwayCoin";
    static constexpr std::string_view sedan = "HighwayCarSedan";
    static constexpr std::string_view van = "HighwayCarVan";
    static constexpr std::string_view truck = "HighwayCarTruck";

    // The layer the coins are on, for the pet's pick-up ray.
    static constexpr int coinLayer = 9;
    // Where the pet may stand across a row, and so where coins lie.
    static constexpr float columnStep = 3.0f;
    static constexpr float roadHalfWidth = 6.0f;

    // Registers every template; safe to call again (a restarted round builds its scene anew).
    static void Register();
};
