// SPDX-License-Identifier: MIT
#include "game/Management/TimeManager.h"

#include "base/Log.h"
#include "engine/App/Time.h"
#include "engine/Platform/LocalClock.h"
#include "engine/Storage/KeyValueStore.h"
#include "game/Data/GameDate.h"
#include "game/Management/GameManager.h"
#include "game/Management/NeedSimulation.h"

#include <chrono>
#include <cmath>

engine::KeyValueStore& TimeManager::keyValueStore() const
{
    return keyValues != nullptr ? *keyValues : engine::KeyValueStore::Default();
}

void TimeManager::Initialize(Callback callback)
{
    engine::KeyValueStore& store = keyValueStore();
    // The first start stores 0 and the second 1, so the number counts earlier starts and not this
    // one.
    const int count = store.HasKey(countKey) ? store.GetInt(countKey) + 1 : 0;
    if (engine::Status written = store.SetInt(countKey, count); !written) {
        engine::Log::Warning("TimeManager: the start counter could not be stored: {}", written.error());
    }

    // The closed time must be measured from the old stamp before anything below writes a new one.
    GameManager* game = GameManager::instance();
    if (!game->hasGameData()) {
        engine::Log::Error("TimeManager: started before the game record; nothing to simulate");
    } else if (std::optional<engine::DateTime> last = GameDate::Parse(game->gameData().lastSaveDate)) {
        const auto closed = engine::LocalClock::Now().ToLocalSeconds() - last->ToLocalSeconds();
        // A clock set back counts as time passed.
        const float minutes =
            std::abs(static_cast<float>(std::chrono::duration<double, std::ratio<60>>(closed).count()));
        // Read before the flag is cleared further down. A missing key counts as awake.
        const bool sleeping = store.HasKey(sleepingKey) && store.GetInt(sleepingKey) == 1;
        PassTime(minutes, sleeping);
        engine::Log::Info("TimeManager: {:.0f} minutes since the last save, {}; energy {} of {}", minutes,
                          sleeping ? "asleep" : "awake", game->energy(), game->maxEnergy());
        // The bed screen of that run is not open in this one: the flag has been used up.
        if (sleeping) {
            SetSleeping(false);
        }
    }
    // Also covers a record whose date could not be parsed: it has simulated nothing, but gets a
    // stamp from which the next start can measure.
    if (game->hasGameData()) {
        Stamp();
        game->Save();
    }
    // Update does nothing until this is set, so no minute tick can run ahead of the catch-up.
    isSetup = true;
    callback(Orvalis::InitializationResponse(true, "error"));
}

void TimeManager::SetSleeping(bool value)
{
    // Kept in the store because the flag must outlast the run: Initialize reads it at the next
    // start and takes only 1 as asleep.
    if (engine::Status written = keyValueStore().SetInt(sleepingKey, value ? 1 : 0); !written) {
        engine::Log::Warning("TimeManager: the sleeping flag could not be stored: {}", written.error());
    }
}

void TimeManager::ResetTime()
{
    // Stamp writes straight into the record, so one must be loaded before this is called.
    Stamp();
    GameManager::instance()->Save();
    isSetup = true;
}

int TimeManager::GetApplicationCount() const
{
    return keyValueStore().GetInt(countKey, 0);
}

void TimeManager::PassTime(float time, bool isSleeping)
{
    GameManager* game = GameManager::instance();
    if (!game->hasGameData()) {
        return;
    }
    // All five results are computed from the record before the first setter changes it, so the
    // order of the setters cannot affect the simulation.
    const NeedSimulation::Result needs = NeedSimulation::Run(game->gameData().character, time, isSleeping);
    game->fun(needs.fun);
    game->food(needs.food);
    game->energy(needs.energy);
    game->hygiene(needs.hygiene);
    game->health(needs.health);
    // Moves the start of the next measurement to now; without it the next launch would count these
    // minutes again.
    Stamp();
    game->Save();
}

void TimeManager::Stamp()
{
    GameManager::instance()->gameData().lastSaveDate = GameDate::ToText(engine::LocalClock::Now());
}

void TimeManager::Update()
{
    if (!isSetup) {
        return;
    }
    checkTimer -= engine::Time::deltaTime();
    // At most one minute is simulated per frame, and the timer restarts from the full interval.
    // With 0.01 left and a frame of 0.03 seconds it falls to -0.02, one minute passes and it
    // returns to 60.
    if (checkTimer <= 0.0f) {
        PassTime(1.0f, false);
        checkTimer = checkInterval;
    }
}
