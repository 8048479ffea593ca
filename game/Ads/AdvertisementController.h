// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Platform/DateTime.h"
#include "framework/Base/Singleton.h"

#include <functional>
#include <string>

// The game's gate in front of interstitials: none while the tutorial runs, none within
// secondsBetweenAds of the end of the last allowed attempt, and none while the busy overlay is up (the
// advert would open behind it). An allowed one is shown behind the busy overlay. A scene singleton.
class AdvertisementController : public Orvalis::Singleton<AdvertisementController> {
public:
    static constexpr int defaultSecondsBetweenAds = 300;

    int secondsBetweenAds = defaultSecondsBetweenAds;
    // The end of the last allowed attempt, on the device's local clock; not saved, so every start of
    // the game allows the first request.
    engine::DateTime lastAdTime;

    // The callback runs exactly once: at once when refused, after the advert (or its failure) and the
    // overlay's closing otherwise. Callers call it while the busy overlay is closed.
    void ShowInterstitial(std::string placement, std::function<void()> callback);

protected:
    void Awake() override;
    // The scene may have set another interval since Awake.
    void Start() override;

private:
    void AllowFirstRequest();
    void Finish(std::function<void()> callback);

    bool attempted = false;
};
