// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/AssetCatalogue.h"
#include "engine/Data/Field.h"
#include "engine/Platform/DateTime.h"
#include "game/Data/EventType.h"

#include <string>
#include <tuple>

// One seasonal event: its kind, the images its screens and the sky show, and the yearly window it is
// in force. Read from an "EventAsset" asset of the catalogue; `name` is the asset's name, the key of
// its texts in the "Event" table.
struct EventAsset {
    // A day of the year, without a year.
    struct Date {
        int day = 1;
        int month = 1; // 1..12

        // A day that exists in some year: month 1 to 12, day within that month of a leap year.
        bool valid() const;

        static constexpr auto fields =
            std::tuple{engine::Field{"day", &Date::day}, engine::Field{"month", &Date::month}};
    };

    std::string name;
    EventType eventType = EventType::None;
    std::string logo;
    std::string illustration;
    std::string sky;
    Date from;
    Date to;

    static constexpr auto fields = std::tuple{engine::Field{"eventType", &EventAsset::eventType},
                                              engine::Field{"logo", &EventAsset::logo},
                                              engine::Field{"illustration", &EventAsset::illustration},
                                              engine::Field{"sky", &EventAsset::sky},
                                              engine::Field{"from", &EventAsset::from},
                                              engine::Field{"to", &EventAsset::to}};

    // Missing or wrong fields keep their defaults and are logged.
    static EventAsset Read(const engine::Asset& asset);

    // Today (the local clock) lies in the window: from the first instant of `from` to the first instant of
    // `to`, across the new year when `from` comes later in the year than `to`.
    bool IsEvent() const;
    bool IsEvent(const engine::DateTime& now) const;
};
