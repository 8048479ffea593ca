// SPDX-License-Identifier: MIT
#include "game/Management/AnalyticsManager.h"

#include "base/Log.h"

#include <algorithm>
#include <utility>

void AnalyticsManager::GameEvent::Set(std::string parameter, engine::AnalyticsValue value)
{
    // Setting a parameter twice keeps its first place with the newer value, as a property would.
    auto found =
        std::find_if(values.begin(), values.end(),
                     [&parameter](const engine::AnalyticsParameter& kept) { return kept.name == parameter; });
    if (found != values.end()) {
        found->value = std::move(value);
        return;
    }
    values.push_back({std::move(parameter), std::move(value)});
}

void AnalyticsManager::Initialize(Callback callback)
{
    output->StartDataCollection();
    callback(Orvalis::InitializationResponse(true, "error"));
}

void AnalyticsManager::SetGameEvent(std::string game, int score, int coins, int gems)
{
    GameEvent event;
    event.game(std::move(game));
    event.score(score);
    event.coins(coins);
    event.gems(gems);
    engine::Status recorded = output->RecordEvent(GameEvent::name, event.parameters());
    if (!recorded.ok()) {
        // Only noted: the result screen neither waits for nor checks analytics.
        engine::Log::Debug("AnalyticsManager: the minigame event was not recorded: {}", recorded.error());
    }
}
