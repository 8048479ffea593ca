// SPDX-License-Identifier: MIT
#include "framework/Management/Advertisement/AdvertisementManager.h"

#include "base/Log.h"
#include "engine/Ads/AdMediation.h"
#include "engine/Routine/Routines.h"
#include "engine/Routine/Waits.h"
#include "framework/Management/Localization/LocalizationManager.h"

#include <algorithm>
#include <utility>

namespace Orvalis {

// A handler of one flow's SDK event: runs only while the manager lives and that flow is under way.
template <typename Flow>
auto AdvertisementManager::WhileRunning(engine::Handle<AdvertisementManager> self,
                                        std::optional<Flow> AdvertisementManager::*flow,
                                        void (*run)(AdvertisementManager&))
{
    // Takes and drops whatever arguments the event carries, so one signature for run fits events
    // of different shapes. The handle gives null once the manager is gone, and manager->*flow
    // tests whether the chosen optional holds a flow.
    return [self, flow, run](auto&&...) {
        if (AdvertisementManager* manager = self.get(); manager != nullptr && manager->*flow) {
            run(*manager);
        }
    };
}

engine::AdMediation& AdvertisementManager::Sdk()
{
    return engine::AdMediation::Default();
}

void AdvertisementManager::Log(const char* handler)
{
    engine::Log::Debug("AdvertisementManager: {}", handler);
}

void AdvertisementManager::Awake()
{
    // Overwrites both keys, so a value set before Awake is lost. Initialize reads androidKey and
    // must therefore run after this.
    androidKey = Sdk().config().androidKey;
    iosKey = Sdk().config().iosKey;
}

void AdvertisementManager::Initialize(Callback callback)
{
    // A set initialization means that start-up is still unanswered. The completion handler and the
    // timeout both test it, and whichever comes first empties it, so the caller gets one answer.
    initialization = std::move(callback);
    engine::Handle<AdvertisementManager> self(this);
    // Answers the first completion only and stops listening, so a second report cannot answer twice.
    initializationHandler = Sdk().onInitializationCompleted.Add([self] {
        AdvertisementManager* manager = self.get();
        if (manager == nullptr || !manager->initialization) {
            return;
        }
        manager->initializationHandler.Reset();
        manager->initializationTimeout.Stop();
        // std::exchange empties the member before the call, so the callback already finds start-up
        // answered.
        std::exchange(manager->initialization, {})(InitializationResponse(true, "error"));
    });
    // The completion listener above is in place before Init, so a completion reported from inside
    // Init is still heard.
    Sdk().ValidateIntegration();
    // ShowRewarded asks for each video itself with LoadRewardedVideo, so loading is set to manual
    // before Init.
    Sdk().SetManualLoadRewardedVideo(true);
    Sdk().Init(androidKey);
    // If Init has already completed start-up, this wait still begins, but it finds initialization
    // empty when it ends and does nothing.
    initializationTimeout = engine::Routines::Start(*this, AnswerFailureAfterTimeout());
}

engine::Routine AdvertisementManager::AnswerFailureAfterTimeout()
{
    co_await engine::SecondsRealtime{initializationTimeoutSeconds};
    if (!initialization) {
        co_return;
    }
    engine::Log::Warning("AdvertisementManager: the ad SDK did not report its start within {} s",
                         initializationTimeoutSeconds);
    // Stops listening before answering, so a start the SDK reports after the timeout is ignored:
    // the caller has already been told of the failure.
    initializationHandler.Reset();
    std::exchange(initialization, {})(InitializationResponse(false, "error"));
}

void AdvertisementManager::OnApplicationPause(bool paused)
{
    Sdk().OnApplicationPause(paused);
}

// Starts a flow and returns; the SDK events then drive it. Ready shows the advert, while a load
// failure, a show failure, a close or the load timeout ends it through EndInterstitial.
void AdvertisementManager::ShowInterstitial(std::string placement, std::function<void()> callback)
{
    if (interstitial) {
        engine::Log::Warning(
            "AdvertisementManager: an interstitial is already under way; this one is not shown");
        // The refused caller is answered inside this call and cannot tell it from an advert that
        // ran. The flow under way keeps its own callback.
        if (callback) {
            callback();
        }
        return;
    }
    // Set anew for each request, so a language changed since the last advert is taken up. The
    // localization service must exist by now.
    Sdk().language(LocalizationManager::instance()->localeCode());
    // The id comes from a counter shared with rewarded flows, so no two flows have the same one
    // and a late timer can tell its own flow from a newer one.
    interstitial = InterstitialFlow{++lastFlow, std::move(placement), std::move(callback), {}, {}};
    engine::Handle<AdvertisementManager> self(this);
    // Takes a plain function pointer, so the lambdas passed to it cannot capture; they reach the
    // flow through the manager they are handed.
    auto on = [self](void (*run)(AdvertisementManager&)) {
        return WhileRunning(self, &AdvertisementManager::interstitial, run);
    };
    engine::AdMediation& sdk = Sdk();
    std::vector<engine::Subscription>& handlers = interstitial->handlers;
    handlers.push_back(sdk.onInterstitialReady.Add(on([](AdvertisementManager& manager) {
        // The time limit covers loading only. Without this stop, an advert still on screen 15 s
        // after the request would be ended as one that never loaded.
        manager.interstitial->loadWait.Stop();
        Sdk().ShowInterstitial(manager.interstitial->placement);
        Log("InterstitialOnAdReadyEvent");
    })));
    handlers.push_back(sdk.onInterstitialLoadFailed.Add(on([](AdvertisementManager& manager) {
        // Ends the flow and runs the caller's callback, which may start the next interstitial.
        // Nothing after this line may rely on the old flow.
        manager.EndInterstitial();
        Log("InterstitialOnAdLoadFailed");
    })));
    handlers.push_back(
        sdk.onInterstitialOpened.Add(on([](AdvertisementManager&) { Log("InterstitialOnAdOpenedEvent"); })));
    handlers.push_back(sdk.onInterstitialClicked.Add(
        on([](AdvertisementManager&) { Log("InterstitialOnAdClickedEvent"); })));
    handlers.push_back(sdk.onInterstitialShowSucceeded.Add(
        on([](AdvertisementManager&) { Log("InterstitialOnAdShowSucceededEvent"); })));
    handlers.push_back(sdk.onInterstitialShowFailed.Add(on([](AdvertisementManager& manager) {
        manager.EndInterstitial();
        Log("InterstitialOnAdShowFailedEvent");
    })));
    handlers.push_back(sdk.onInterstitialClosed.Add(on([](AdvertisementManager& manager) {
        manager.EndInterstitial();
        Log("InterstitialOnAdClosedEvent");
    })));
    // Set before LoadInterstitial: if the SDK answers inside that call, the handlers must find the
    // wait to stop it, and the flow may already be over when the call returns.
    interstitial->loadWait =
        engine::Routines::Start(*this, GiveUpLoadingAfter(loadTimeoutSeconds, false, interstitial->id));
    sdk.LoadInterstitial();
}

// The single exit of an interstitial flow; interstitial must hold one. The flow is moved to a
// local and the member emptied before the callback runs, so the callback may call ShowInterstitial
// again without being refused, and the old listeners are gone by then.
void AdvertisementManager::EndInterstitial()
{
    InterstitialFlow flow = std::move(*interstitial);
    interstitial.reset();
    flow.handlers.clear();
    flow.loadWait.Stop();
    if (flow.callback) {
        flow.callback();
    }
}

// Works like ShowInterstitial, but the result hangs on the reward event: true comes from
// onRewardedRewarded, and every other way out answers false. Closing the video does not end the
// flow at once, it starts a last wait for the reward.
void AdvertisementManager::ShowRewarded(std::string placement, std::function<void(bool)> callback)
{
    if (rewarded) {
        engine::Log::Warning(
            "AdvertisementManager: a rewarded video is already under way; this one is not shown");
        if (callback) {
            callback(false);
        }
        return;
    }
    Sdk().language(LocalizationManager::instance()->localeCode());
    rewarded = RewardedFlow{++lastFlow, std::move(placement), std::move(callback), {}, false, {}, {}};
    engine::Handle<AdvertisementManager> self(this);
    auto on = [self](void (*run)(AdvertisementManager&)) {
        return WhileRunning(self, &AdvertisementManager::rewarded, run);
    };
    engine::AdMediation& sdk = Sdk();
    std::vector<engine::Subscription>& handlers = rewarded->handlers;
    handlers.push_back(sdk.onRewardedReady.Add(on([](AdvertisementManager& manager) {
        // Ends the load limit, so the time spent watching does not count against it.
        manager.rewarded->loadWait.Stop();
        Sdk().ShowRewardedVideo(manager.rewarded->placement);
        Log("RewardedOnAdReadyEvent");
    })));
    handlers.push_back(sdk.onRewardedOpened.Add(on([](AdvertisementManager& manager) {
        manager.rewarded->showing = true;
        Log("RewardedVideoOnAdOpenedEvent");
    })));
    // Added without WhileRunning, which would drop the event's argument; the same two checks are
    // therefore made by hand.
    handlers.push_back(sdk.onRewardedClosed.Add([self](bool rewardToCome) {
        AdvertisementManager* manager = self.get();
        if (manager == nullptr || !manager->rewarded) {
            return;
        }
        Log("RewardedVideoOnAdClosedEvent");
        // The reward may follow the close. A video watched to its end waits long enough for a network
        // that confirms rewards on its servers; one closed early gets only the brief grace.
        const float wait = rewardToCome ? promisedRewardSeconds : rewardGraceSeconds;
        // With rewardToCome true the flow stays open for up to 30 s, otherwise for 1 s. A reward
        // within that time ends it with true, and EndRewarded stops this wait.
        manager->rewarded->closedWait =
            engine::Routines::Start(*manager, manager->EndRewardedAfter(wait, manager->rewarded->id));
    }));
    handlers.push_back(
        sdk.onRewardedAvailable.Add(on([](AdvertisementManager&) { Log("RewardedVideoOnAdAvailable"); })));
    handlers.push_back(sdk.onRewardedUnavailable.Add(on([](AdvertisementManager& manager) {
        Log("RewardedVideoOnAdUnavailable");
        // Once the video is on screen, "unavailable" speaks of the next one: the player is still
        // watching this one and keeps its reward.
        if (!manager.rewarded->showing) {
            manager.EndRewarded(false);
        }
    })));
    handlers.push_back(sdk.onRewardedShowFailed.Add(on([](AdvertisementManager& manager) {
        Log("RewardedVideoOnAdShowFailedEvent");
        manager.EndRewarded(false);
    })));
    handlers.push_back(sdk.onRewardedRewarded.Add(on([](AdvertisementManager& manager) {
        Log("RewardedVideoOnAdRewardedEvent");
        // A reward that comes before the close ends the flow here, and its listeners go with it,
        // so the later close starts no wait.
        manager.EndRewarded(true);
    })));
    handlers.push_back(
        sdk.onRewardedClicked.Add(on([](AdvertisementManager&) { Log("RewardedVideoOnAdClickedEvent"); })));
    handlers.push_back(sdk.onRewardedLoadFailed.Add(on([](AdvertisementManager& manager) {
        Log("RewardedOnAdLoadFailedEvent");
        manager.EndRewarded(false);
    })));
    // In place before the load request for the same reason as in ShowInterstitial: the answer may
    // come inside the call.
    rewarded->loadWait =
        engine::Routines::Start(*this, GiveUpLoadingAfter(loadTimeoutSeconds, true, rewarded->id));
    sdk.LoadRewardedVideo();
}

// Serves both kinds; rewardedKind picks which optional to look at. The id must match as well: a
// wait begun for flow 3 must not end flow 4 of the same kind.
engine::Routine AdvertisementManager::GiveUpLoadingAfter(float seconds, bool rewardedKind, std::uint64_t flow)
{
    co_await engine::SecondsRealtime{seconds};
    if (rewardedKind ? (rewarded && rewarded->id == flow) : (interstitial && interstitial->id == flow)) {
        engine::Log::Warning(
            "AdvertisementManager: no advert loaded within {} s; the request ends without one", seconds);
        rewardedKind ? EndRewarded(false) : EndInterstitial();
    }
}

// Answers false if the reward has not come in time. The id check keeps a leftover wait from ending
// a newer video's flow.
engine::Routine AdvertisementManager::EndRewardedAfter(float seconds, std::uint64_t flow)
{
    co_await engine::Seconds{seconds};
    if (rewarded && rewarded->id == flow) {
        EndRewarded(false);
    }
}

// The single exit of a rewarded flow; rewarded must hold one. As in EndInterstitial, the member is
// emptied and the listeners and both waits are stopped before the callback, so the callback may
// ask for another video at once.
void AdvertisementManager::EndRewarded(bool rewardedResult)
{
    RewardedFlow flow = std::move(*rewarded);
    rewarded.reset();
    flow.handlers.clear();
    flow.loadWait.Stop();
    flow.closedWait.Stop();
    if (flow.callback) {
        flow.callback(rewardedResult);
    }
}

void AdvertisementManager::ShowBanner(std::string placement, engine::BannerSize size,
                                      engine::BannerPosition position)
{
    // A new banner replaces the current one instead of being refused as the other kinds are. This
    // also stops a pending retry, which would otherwise load a second time.
    HideBanner();
    banner = BannerFlow{std::move(placement), size, position, {}, 0, {}};
    LoadBanner();
}

// Makes one try for the banner described in the flow. ShowBanner and RetryBannerAfter call it with
// banner set and its handlers empty; listeners left from an earlier try would handle each event
// twice.
void AdvertisementManager::LoadBanner()
{
    engine::Handle<AdvertisementManager> self(this);
    auto on = [self](void (*run)(AdvertisementManager&)) {
        return WhileRunning(self, &AdvertisementManager::banner, run);
    };
    engine::AdMediation& sdk = Sdk();
    std::vector<engine::Subscription>& handlers = banner->handlers;
    handlers.push_back(sdk.onBannerLoaded.Add(on([](AdvertisementManager& manager) {
        Sdk().DisplayBanner();
        manager.banner->handlers.clear();
        manager.banner->failures = 0;
        Log("BannerOnAdLoadedEvent");
    })));
    handlers.push_back(sdk.onBannerLoadFailed.Add(on([](AdvertisementManager& manager) {
        manager.OnBannerFailed();
        Log("BannerOnAdLoadFailedEvent");
    })));
    handlers.push_back(
        sdk.onBannerClicked.Add(on([](AdvertisementManager&) { Log("BannerOnAdClickedEvent"); })));
    handlers.push_back(sdk.onBannerLeftApplication.Add(
        on([](AdvertisementManager&) { Log("BannerOnAdLeftApplicationEvent"); })));
    handlers.push_back(sdk.onBannerScreenPresented.Add(
        on([](AdvertisementManager&) { Log("BannerOnAdScreenPresentedEvent"); })));
    sdk.LoadBanner(banner->size, banner->position, banner->placement);
}

void AdvertisementManager::OnBannerFailed()
{
    // The next try adds its own listeners, so those of the failed one go first.
    banner->handlers.clear();
    // Waits that double from try to try: a network with nothing to show is not asked again at once.
    float wait = firstBannerRetrySeconds;
    // Failures 0, 1, 2, 3 and 4 give waits of 5, 10, 20, 40 and 80 s, and later ones stay at 80.
    // The second condition ends the loop there, so a long run of failures costs no extra turns and
    // cannot overflow the wait.
    for (int i = 0; i < banner->failures && wait < lastBannerRetrySeconds; ++i) {
        wait *= 2.0f;
    }
    // Counted after the wait is worked out, so the first failure waits the shortest time.
    ++banner->failures;
    banner->retry = engine::Routines::Start(*this, RetryBannerAfter(std::min(wait, lastBannerRetrySeconds)));
}

engine::Routine AdvertisementManager::RetryBannerAfter(float seconds)
{
    co_await engine::SecondsRealtime{seconds};
    // The banner may have been hidden during the wait, and LoadBanner needs a flow to work on.
    if (banner) {
        LoadBanner();
    }
}

void AdvertisementManager::HideBanner()
{
    if (banner) {
        // Stopped before the flow that holds its handle is dropped, so a hidden banner does not
        // come back with the next retry.
        banner->retry.Stop();
        banner.reset();
    }
    // Called even when no flow exists, so hiding twice or before the first banner still reaches
    // the SDK.
    Sdk().DestroyBanner();
}

} // namespace Orvalis
