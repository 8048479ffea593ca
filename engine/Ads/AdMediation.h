// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Ads/AdBanner.h"
#include "engine/Ads/AdError.h"
#include "engine/Ads/AdMediationConfig.h"
#include "engine/Core/Event.h"
#include "engine/Core/Subscription.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AdvertScreen;
class GameObject;

// Stand-in for an ad-mediation SDK: the same operations and events, with adverts of its own drawn over
// everything (AdvertScreen) and fill, delays and lengths from an AdMediationConfig. A component on an
// object of its own that survives scene loads; Default() finds or makes it. Its clocks run on the frame
// clock and stop while the application is paused. Every event is raised on the main thread, from a
// later frame than the call that led to it, never from inside that call.
class AdMediation : public Component {
public:
    static AdMediation& Default();

    // Replaces the configuration; the scripted outcomes start again from the first.
    void Configure(AdMediationConfig value);
    const AdMediationConfig& config() const { return settings; }
    // The language the advert screens speak ("en", "es"); the first listed texts when not listed.
    void language(std::string code) { languageCode = std::move(code); }

    void ValidateIntegration();
    // Manual loading: a rewarded video loads only when asked. Otherwise one is kept loaded after Init
    // and after each show, and its availability is reported.
    void SetManualLoadRewardedVideo(bool manual);
    // Completes after the configured delay; an empty key never completes.
    void Init(const std::string& appKey);
    bool initialized() const { return isInitialized; }
    // Clocks and a running advert's countdown stand still while paused.
    void OnApplicationPause(bool paused);

    void LoadInterstitial();
    bool IsInterstitialReady() const { return interstitial.ready; }
    void ShowInterstitial(const std::string& placement);

    void LoadRewardedVideo();
    bool IsRewardedVideoAvailable() const { return rewarded.ready; }
    void ShowRewardedVideo(const std::string& placement);

    void LoadBanner(BannerSize size, BannerPosition position, const std::string& placement);
    void DisplayBanner();
    void DestroyBanner();

    // The advert on screen now, or null.
    AdvertScreen* screen() const;
    GameObject* banner() const;

    Event<> onInitializationCompleted;

    Event<> onInterstitialReady;
    Event<AdError> onInterstitialLoadFailed;
    Event<> onInterstitialOpened;
    Event<> onInterstitialClicked;
    Event<> onInterstitialShowSucceeded;
    Event<AdError> onInterstitialShowFailed;
    Event<> onInterstitialClosed;

    Event<> onRewardedReady;
    Event<> onRewardedOpened;
    // True when the video was watched to its end and its reward is still to be reported.
    Event<bool> onRewardedClosed;
    Event<> onRewardedAvailable;
    Event<> onRewardedUnavailable;
    Event<AdError> onRewardedShowFailed;
    // The placement the reward was earned in.
    Event<std::string> onRewardedRewarded;
    Event<> onRewardedClicked;
    Event<AdError> onRewardedLoadFailed;

    Event<> onBannerLoaded;
    Event<AdError> onBannerLoadFailed;
    Event<> onBannerClicked;
    Event<> onBannerLeftApplication;
    Event<> onBannerScreenPresented;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Kind { Interstitial, Rewarded, Banner };
    struct Slot {
        bool loading = false;
        bool ready = false;
        AdLoadOutcome outcome = AdLoadOutcome::Fill;
    };
    struct Timer {
        double due = 0.0;
        std::function<void()> action;
    };

    void After(float seconds, std::function<void()> action);
    AdLoadOutcome NextOutcome();
    void StartLoad(Kind kind);
    void FinishLoad(Kind kind);
    Slot& SlotOf(Kind kind);
    void Show(Kind kind, const std::string& placement);
    void ReportShow(Kind kind, bool opened, const AdError& error);
    // False, with showError set, when nothing could be shown.
    bool ShowAdvert(Kind kind, const std::string& placement);
    void OnAdvertClosed(Kind kind, std::string placement, bool completed);

    AdMediationConfig settings;
    std::size_t scriptedIndex = 0;
    std::string languageCode = "en";
    bool isInitialized = false;
    bool initializing = false;
    bool manualRewarded = false;
    bool paused = false;
    // The stand-in's own clock: frame time that passed while not paused.
    double clock = 0.0;
    std::vector<Timer> timers;
    Slot interstitial;
    Slot rewarded;
    Slot bannerSlot;
    BannerSize bannerSize = BannerSize::Banner;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    std::string bannerPlacement;
    Handle<AdvertScreen> shown;
    AdError showError;
    Subscription screenClosed;
    Subscription screenClicked;
    Subscription screenCompleted;
    Handle<GameObject> bannerObject;
    inline static Handle<AdMediation> current;
};

} // namespace engine
