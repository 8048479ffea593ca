// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Platform/AnalyticsSink.h"
#include "framework/Base/IInitializable.h"
#include "framework/Base/Singleton.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Starts the analytics collection at start-up and records the game's one custom event, "minigame",
// when a round's result is shown.
class AnalyticsManager final : public Orvalis::Singleton<AnalyticsManager>, public Orvalis::IInitializable {
public:
    // The "minigame" event: each parameter is set once through its property, in the order the sink
    // is to list them.
    class GameEvent {
    public:
        static constexpr std::string_view name = "minigame";

        void game(std::string value) { Set("game", std::move(value)); }
        void score(int value) { Set("score", value); }
        void coins(int value) { Set("coins", value); }
        void gems(int value) { Set("gems", value); }

        const std::vector<engine::AnalyticsParameter>& parameters() const { return values; }

    private:
        void Set(std::string parameter, engine::AnalyticsValue value);

        std::vector<engine::AnalyticsParameter> values;
    };

    // Answers success at once: analytics failures are the sink's concern.
    void Initialize(Callback callback) final;

    // `game` is the minigame's member name ("Baker"). Nothing is awaited or reported back.
    void SetGameEvent(std::string game, int score, int coins, int gems);

    // The sink events go to; the default one unless a test gives its own (which must outlive this).
    void sink(engine::AnalyticsSink& target) { output = &target; }

private:
    engine::AnalyticsSink* output = &engine::AnalyticsSink::Default();
};
