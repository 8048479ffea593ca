// SPDX-License-Identifier: MIT
#pragma once

// The advertising service over the mediation stand-in on the manual clock: short adverts and loads,
// the stand-in's outcomes scripted request by request, and the service started as start-up would.

#include "base/LogCapture.h"
#include "engine/Ads/AdMediation.h"
#include "engine/Ads/AdvertScreen.h"
#include "framework/Management/Advertisement/AdvertisementManager.h"
#include "tests/support/MenuScene.h"

#include <cmath>
#include <functional>
#include <vector>

namespace Orvalis::testing {

class AdvertisementFixture : public MenuScene {
public:
    static constexpr float loadSeconds = 0.5f;
    static constexpr float advertSeconds = 4.0f;
    static constexpr float skipAfterSeconds = 1.0f;

protected:
    engine::AdMediation& sdk() { return engine::AdMediation::Default(); }
    AdvertisementManager& manager() { return *AdvertisementManager::instance(); }

    // Scripts the stand-in; past the scripted loads nothing fills.
    void Script(std::vector<engine::AdLoadOutcome> loads, float rewardAfterCloseSeconds = -1.0f,
                bool completesInitialization = true)
    {
        engine::AdMediationConfig config = sdk().config();
        config.initializationSeconds = 0.25f;
        config.completesInitialization = completesInitialization;
        config.loadSeconds = loadSeconds;
        config.advertSeconds = advertSeconds;
        config.skipAfterSeconds = skipAfterSeconds;
        config.rewardAfterCloseSeconds = rewardAfterCloseSeconds;
        config.fillRate = 0.0f;
        config.scriptedLoads = std::move(loads);
        sdk().Configure(std::move(config));
    }

    // Starts the service as start-up does and waits for its answer.
    void Start()
    {
        bool answered = false;
        manager().Initialize([&](InitializationResponse response) {
            answered = true;
            EXPECT_TRUE(response.success);
        });
        StepSeconds(0.5f);
        ASSERT_TRUE(answered);
    }

    void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / frame))); }

    // Steps until `done` holds or `seconds` have passed; true when it held.
    bool StepUntil(const std::function<bool()>& done, float seconds)
    {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / frame)); ++i) {
            if (done()) {
                return true;
            }
            Step();
        }
        return done();
    }

    engine::LogCapture log;
};

} // namespace Orvalis::testing
