// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Ads/AdBanner.h"
#include "engine/Core/Subscription.h"
#include "engine/Routine/Routine.h"
#include "engine/Routine/RoutineHandle.h"
#include "framework/Base/IInitializable.h"
#include "framework/Base/Singleton.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AdMediation;
}

namespace Orvalis {

// The advertising service: starts the ad-mediation SDK at start-up and runs one flow per request, an
// interstitial, a rewarded video or a banner by placement. A flow listens to its kind's SDK events,
// loads, shows when ready and, at its end, drops every listener it added before it calls back once.
// One flow of each kind at a time: a request while one of its kind runs is answered at once as no
// advert. Every log line is "AdvertisementManager: " and the SDK event handled.
class AdvertisementManager : public Singleton<AdvertisementManager>, public IInitializable {
public:
    // Start-up answers failure when the SDK has not reported its start by then.
    static constexpr float initializationTimeoutSeconds = 10.0f;
    // A load the SDK never answers ends its flow as a failure then, so no caller waits for ever.
    static constexpr float loadTimeoutSeconds = 15.0f;
    // How long a rewarded video closed before its end waits for a reward all the same.
    static constexpr float rewardGraceSeconds = 1.0f;
    // How long one watched to its end waits for the reward the SDK said is coming.
    static constexpr float promisedRewardSeconds = 30.0f;
    // The waits between tries of a banner that keeps failing: doubling from the first to the last.
    static constexpr float firstBannerRetrySeconds = 5.0f;
    static constexpr float lastBannerRetrySeconds = 80.0f;

    // The SDK's application keys, from its configuration record; Initialize passes androidKey.
    std::string androidKey;
    std::string iosKey;

    void Initialize(Callback callback) final;

    // The callback runs once when the flow ends, whether an advert was shown or not.
    void ShowInterstitial(std::string placement, std::function<void()> callback);
    // The callback gets true only when the SDK reported the reward.
    void ShowRewarded(std::string placement, std::function<void(bool)> callback);
    void ShowBanner(std::string placement, engine::BannerSize size, engine::BannerPosition position);
    void HideBanner();

    bool interstitialRunning() const { return interstitial.has_value(); }
    bool rewardedRunning() const { return rewarded.has_value(); }

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    struct InterstitialFlow {
        std::uint64_t id = 0;
        std::string placement;
        std::function<void()> callback;
        std::vector<engine::Subscription> handlers;
        engine::RoutineHandle loadWait;
    };
    struct RewardedFlow {
        std::uint64_t id = 0;
        std::string placement;
        std::function<void(bool)> callback;
        std::vector<engine::Subscription> handlers;
        // Opened: availability notices are about the next video from then on, not this one.
        bool showing = false;
        engine::RoutineHandle loadWait;
        engine::RoutineHandle closedWait;
    };
    struct BannerFlow {
        std::string placement;
        engine::BannerSize size = engine::BannerSize::Banner;
        engine::BannerPosition position = engine::BannerPosition::Bottom;
        std::vector<engine::Subscription> handlers;
        int failures = 0;
        engine::RoutineHandle retry;
    };

    template <typename Flow>
    static auto WhileRunning(engine::Handle<AdvertisementManager> self,
                             std::optional<Flow> AdvertisementManager::*flow,
                             void (*run)(AdvertisementManager&));
    static void Log(const char* handler);
    static engine::AdMediation& Sdk();
    void EndInterstitial();
    void EndRewarded(bool rewardedResult);
    void LoadBanner();
    void OnBannerFailed();
    engine::Routine AnswerFailureAfterTimeout();
    engine::Routine EndRewardedAfter(float seconds, std::uint64_t flow);
    engine::Routine GiveUpLoadingAfter(float seconds, bool rewardedKind, std::uint64_t flow);
    engine::Routine RetryBannerAfter(float seconds);

    Callback initialization;
    engine::Subscription initializationHandler;
    engine::RoutineHandle initializationTimeout;
    std::optional<InterstitialFlow> interstitial;
    std::optional<RewardedFlow> rewarded;
    std::optional<BannerFlow> banner;
    std::uint64_t lastFlow = 0;
};

} // namespace Orvalis
