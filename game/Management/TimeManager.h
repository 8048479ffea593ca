// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Base/IInitializable.h"
#include "framework/Base/Singleton.h"

namespace engine {
class KeyValueStore;
}

// Makes the pet's needs follow real time: at start-up it simulates the minutes since the record was
// last stamped, and during play one minute every 60 seconds, which stamps the record and asks a save.
// Keeps the start counter and the in-bed flag in the device's key-value store. A service of the house
// scene; a start-up step after GameManager.
class TimeManager : public Orvalis::Singleton<TimeManager>, public Orvalis::IInitializable {
public:
    static constexpr const char* sleepingKey = "TimeManager_IsSleeping";
    static constexpr const char* countKey = "AppOpenCount";
    static constexpr float checkInterval = 60.0f; // seconds of play per simulated minute

    // Counts the start, catches up on the closed time and answers success.
    void Initialize(Callback callback) final;

    // The bed screen says whether the pet is in bed; the next start counts the closed time as sleep
    // only when it ended in bed.
    void SetSleeping(bool value);
    // Starts counting time from now: stamps the record, saves and starts the minute tick.
    void ResetTime();
    // Starts counted before this one: 0 at the first start, 0 when the key is missing.
    int GetApplicationCount() const;

    // Simulates `time` minutes on the record's needs, writes them through GameManager's setters, stamps
    // the record and asks a save.
    void PassTime(float time, bool isSleeping);

    // The device's store unless a test gives another, which must outlive the service.
    void store(engine::KeyValueStore& value) { keyValues = &value; }

protected:
    void Update() override;

private:
    engine::KeyValueStore& keyValueStore() const;
    void Stamp();

    float checkTimer = checkInterval;
    bool isSetup = false;
    engine::KeyValueStore* keyValues = nullptr;
};
