// SPDX-License-Identifier: MIT
#include "engine/Ads/AdMediation.h"

#include "base/Log.h"
#include "engine/Ads/AdvertScreen.h"
#include "engine/Ads/AdvertScreenTemplate.h"
#include "engine/Ads/BannerTemplate.h"
#include "engine/App/Time.h"
#include "engine/Core/Random.h"
#include "engine/Data/EnumNames.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneManager.h"

#include <algorithm>

namespace engine {

// Plays the part of an ad SDK with one slot for each advert kind. StartLoad draws an outcome and
// sets a timer; FinishLoad then marks the slot ready or not and raises the events. Show spends a
// ready slot and opens the screen at once but reports by timer, and OnAdvertClosed clears up and
// may load the next video. Update runs the timers on a clock that stops while paused. Callbacks
// hold a Handle and check it, so one that outlives the component does nothing. Default makes a new
// object when the remembered one is gone or about to go.
AdMediation& AdMediation::Default()
{
    if (AdMediation* live = current.get(); live != nullptr && !live->destroyRequested()) {
        return *live;
    }
    GameObject* object = GameObject::Create("AdMediation");
    SceneManager::DontDestroyOnLoad(object);
    AdMediation* made = object->AddComponent<AdMediation>();
    current = made;
    return *made;
}

void AdMediation::Awake()
{
    const std::filesystem::path path = AdMediationConfig::DefaultPath();
    Result<AdMediationConfig> loaded = AdMediationConfig::Load(path);
    if (loaded) {
        settings = std::move(loaded).value();
    } else {
        Log::Warning("AdMediation: {}; every load will fill with plain adverts", loaded.error());
    }
}

// The advert and the banner sit on objects of their own that survive scene loads, so they would
// stay on screen if they were not destroyed here.
void AdMediation::OnDestroy()
{
    if (AdvertScreen* advert = shown.get()) {
        Object::Destroy(advert->gameObject());
    }
    if (GameObject* strip = bannerObject.get()) {
        Object::Destroy(strip);
    }
}

// A load under way keeps the outcome and delay it started with; later loads use the new settings.
void AdMediation::Configure(AdMediationConfig value)
{
    settings = std::move(value);
    scriptedIndex = 0;
}

void AdMediation::ValidateIntegration()
{
    Log::Info("AdMediation: integration checked; this stand-in needs no network and no adapters");
}

void AdMediation::SetManualLoadRewardedVideo(bool manual)
{
    manualRewarded = manual;
}

void AdMediation::Init(const std::string& appKey)
{
    // A repeated call must not set a second timer, which would raise the completion event twice.
    if (isInitialized || initializing) {
        return;
    }
    if (appKey.empty()) {
        // As a real SDK would: without a key it never comes up. The key itself is never logged.
        Log::Error("AdMediation: no application key; initialisation will not complete");
        return;
    }
    initializing = true;
    // initializing stays true on this path, so later calls to Init are ignored as well.
    if (!settings.completesInitialization) {
        return;
    }
    Handle<AdMediation> self(this);
    After(settings.initializationSeconds, [self] {
        AdMediation* sdk = self.get();
        if (sdk == nullptr) {
            return;
        }
        // Both flags change before the event, so a handler that starts a load finds the SDK
        // initialised.
        sdk->initializing = false;
        sdk->isInitialized = true;
        sdk->onInitializationCompleted.Raise();
        // Read after the event, so a handler can still switch to manual loading and prevent this
        // load.
        if (!sdk->manualRewarded) {
            sdk->StartLoad(Kind::Rewarded);
        }
    });
}

void AdMediation::OnApplicationPause(bool value)
{
    paused = value;
    if (AdvertScreen* advert = shown.get()) {
        advert->paused(value);
    }
}

void AdMediation::LoadInterstitial()
{
    StartLoad(Kind::Interstitial);
}

void AdMediation::ShowInterstitial(const std::string& placement)
{
    Show(Kind::Interstitial, placement);
}

void AdMediation::LoadRewardedVideo()
{
    StartLoad(Kind::Rewarded);
}

void AdMediation::ShowRewardedVideo(const std::string& placement)
{
    Show(Kind::Rewarded, placement);
}

// The result and a copy of showError travel with the timer, because another Show may overwrite
// showError before it runs. Two calls in a row give two reports: the first advert opened, the
// second failed because one was already on screen.
void AdMediation::Show(Kind kind, const std::string& placement)
{
    const bool opened = ShowAdvert(kind, placement);
    Handle<AdMediation> self(this);
    After(0.0f, [self, kind, opened, error = showError] {
        if (AdMediation* sdk = self.get()) {
            sdk->ReportShow(kind, opened, error);
        }
    });
}

// After a successful show, error may still hold an earlier failure, so it is read only when opened
// is false.
void AdMediation::ReportShow(Kind kind, bool opened, const AdError& error)
{
    if (kind == Kind::Interstitial) {
        if (!opened) {
            onInterstitialShowFailed.Raise(error);
            return;
        }
        onInterstitialOpened.Raise();
        onInterstitialShowSucceeded.Raise();
        return;
    }
    if (!opened) {
        onRewardedShowFailed.Raise(error);
        return;
    }
    onRewardedOpened.Raise();
    // The one loaded video is on screen: none is available until the next load.
    onRewardedUnavailable.Raise();
}

// Size and position are stored even when a load is under way or done, so DisplayBanner uses those
// of the last request.
void AdMediation::LoadBanner(BannerSize size, BannerPosition position, const std::string& placement)
{
    bannerSize = size;
    bannerPosition = position;
    bannerPlacement = placement;
    StartLoad(Kind::Banner);
}

void AdMediation::DisplayBanner()
{
    // Does nothing until a load has filled, or while a strip is up. The slot stays ready while the
    // banner shows, so only DestroyBanner makes room for a new load.
    if (!bannerSlot.ready || bannerObject) {
        return;
    }
    const AdvertTexts* texts = settings.TextsFor(languageCode);
    // The banner takes the first advert and the first image, where ShowAdvert picks at random.
    AdvertCopy copy = texts != nullptr && !texts->adverts.empty() ? texts->adverts.front() : AdvertCopy{};
    std::string image = settings.advertImages.empty() ? std::string() : settings.advertImages.front();
    Handle<AdMediation> self(this);
    GameObject* strip = BuildBanner(bannerSize, bannerPosition, copy, image,
                                    texts != nullptr ? texts->sponsored : "Ad", [self] {
                                        if (AdMediation* sdk = self.get()) {
                                            sdk->onBannerClicked.Raise();
                                            sdk->onBannerScreenPresented.Raise();
                                        }
                                    });
    SceneManager::DontDestroyOnLoad(strip);
    bannerObject = strip;
}

void AdMediation::DestroyBanner()
{
    if (GameObject* strip = bannerObject.get()) {
        Object::Destroy(strip);
    }
    bannerObject.reset();
    // A slot left ready would make the next LoadBanner report the old advert again instead of
    // loading one.
    bannerSlot = {};
}

AdvertScreen* AdMediation::screen() const
{
    return shown.get();
}

GameObject* AdMediation::banner() const
{
    return bannerObject.get();
}

void AdMediation::Update()
{
    if (paused) {
        return;
    }
    // Unscaled time, so slowing or stopping the game's time scale does not hold up the adverts.
    clock += Time::unscaledDeltaTime();
    // Timers due now run in the order they were set; one may set others, which wait for a later frame.
    std::vector<Timer> due;
    // Timers still to come go to the front and due ones to the back, each group in its old order.
    // At clock 2.0, due times 3.0, 1.5, 2.0 split into 3.0 and 1.5, 2.0.
    auto split = std::stable_partition(timers.begin(), timers.end(),
                                       [this](const Timer& timer) { return timer.due > clock; });
    std::move(split, timers.end(), std::back_inserter(due));
    // The due timers leave the list before any runs, because an action may call After, and adding
    // to timers during a loop over it would invalidate the iterators.
    timers.erase(split, timers.end());
    for (Timer& timer : due) {
        timer.action();
    }
}

// A negative delay counts as zero, and a zero delay falls due at the next Update that is not
// paused. At clock 4.0, a delay of 1.5 gives 5.5.
void AdMediation::After(float seconds, std::function<void()> action)
{
    timers.push_back({clock + std::max(seconds, 0.0f), std::move(action)});
}

// All kinds draw from the same script, in the order their loads start: with NoFill, Fill scripted,
// an interstitial load followed by a banner load fails the first and fills the second. Once the
// script is used up, chance decides: at a fillRate of 0.7, a value of 0.65 fills and 0.7 does not.
AdLoadOutcome AdMediation::NextOutcome()
{
    if (scriptedIndex < settings.scriptedLoads.size()) {
        return settings.scriptedLoads[scriptedIndex++];
    }
    return Random::Value() < settings.fillRate ? AdLoadOutcome::Fill : AdLoadOutcome::NoFill;
}

AdMediation::Slot& AdMediation::SlotOf(Kind kind)
{
    switch (kind) {
    case Kind::Interstitial:
        return interstitial;
    case Kind::Rewarded:
        return rewarded;
    case Kind::Banner:
        break;
    }
    return bannerSlot;
}

void AdMediation::StartLoad(Kind kind)
{
    Slot& slot = SlotOf(kind);
    // A stalled load never answers; a new request starts afresh rather than waiting on it.
    const bool stalled = slot.loading && slot.outcome == AdLoadOutcome::Stall;
    if ((slot.loading && !stalled) || slot.ready) {
        // A load under way or an advert waiting: the caller hears of it as that load ends, or at once.
        if (slot.ready) {
            // FinishLoad on a ready slot leaves it ready and raises its events again, without
            // drawing a new outcome.
            Handle<AdMediation> self(this);
            After(0.0f, [self, kind] {
                if (AdMediation* sdk = self.get()) {
                    sdk->FinishLoad(kind);
                }
            });
        }
        return;
    }
    slot.loading = true;
    // Before initialisation a load fails without using up a scripted outcome.
    slot.outcome = isInitialized ? NextOutcome() : AdLoadOutcome::NoFill;
    // loading stays true with no timer set, which is how the next request recognises the stall.
    if (slot.outcome == AdLoadOutcome::Stall) {
        return;
    }
    Handle<AdMediation> self(this);
    After(settings.loadSeconds, [self, kind] {
        if (AdMediation* sdk = self.get()) {
            sdk->FinishLoad(kind);
        }
    });
}

void AdMediation::FinishLoad(Kind kind)
{
    Slot& slot = SlotOf(kind);
    slot.loading = false;
    // ShowFail counts as filled here: the load reports success, and the failure comes out in
    // ShowAdvert.
    const bool filled = slot.outcome == AdLoadOutcome::Fill || slot.outcome == AdLoadOutcome::ShowFail;
    slot.ready = filled;
    const AdError error = isInitialized ? AdError{AdError::noFill, "no fill"}
                                        : AdError{AdError::notInitialized, "the SDK is not initialised"};
    switch (kind) {
    case Kind::Interstitial:
        filled ? onInterstitialReady.Raise() : onInterstitialLoadFailed.Raise(error);
        break;
    case Kind::Rewarded:
        if (filled) {
            onRewardedReady.Raise();
            onRewardedAvailable.Raise();
        } else {
            onRewardedLoadFailed.Raise(error);
            onRewardedUnavailable.Raise();
        }
        break;
    case Kind::Banner:
        filled ? onBannerLoaded.Raise() : onBannerLoadFailed.Raise(error);
        break;
    }
}

bool AdMediation::ShowAdvert(Kind kind, const std::string& placement)
{
    Slot& slot = SlotOf(kind);
    const bool interstitialKind = kind == Kind::Interstitial;
    auto fail = [&](AdError error) {
        showError = std::move(error);
        return false;
    };
    // Tested before the slot is touched, so a loaded advert is not spent while another is on
    // screen.
    if (shown) {
        return fail({AdError::showFailed, "another advert is on screen"});
    }
    if (!slot.ready) {
        return fail({AdError::notReady, "no advert is ready"});
    }
    // Spent before the ShowFail test, so an advert that fails to show has to be loaded anew too.
    slot.ready = false;
    if (slot.outcome == AdLoadOutcome::ShowFail) {
        return fail({AdError::showFailed, "the advert could not be shown"});
    }

    const AdvertTexts* texts = settings.TextsFor(languageCode);
    // At least 1, so the random range is not empty when no images are configured.
    const std::size_t count = std::max<std::size_t>(settings.advertImages.size(), 1);
    const std::size_t pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(count)));
    AdvertCopy copy;
    if (texts != nullptr && !texts->adverts.empty()) {
        // One pick chooses both image and text, and wraps when there are fewer texts: with three
        // images and two texts, pick 2 takes image 2 and text 0.
        copy = texts->adverts[pick % texts->adverts.size()];
    }
    std::string image = pick < settings.advertImages.size() ? settings.advertImages[pick] : std::string();
    AdvertScreen::Words words;
    std::string sponsored = "Ad";
    if (texts != nullptr) {
        words = {texts->skipIn, texts->rewardIn, texts->rewardEarned};
        sponsored = texts->sponsored;
    }
    const AdvertKind advertKind = interstitialKind ? AdvertKind::Interstitial : AdvertKind::Rewarded;
    AdvertScreen* advert = BuildAdvertScreen(advertKind, copy, image, sponsored);
    SceneManager::DontDestroyOnLoad(advert->gameObject());
    advert->Begin(advertKind, settings.advertSeconds, settings.skipAfterSeconds, std::move(words));
    // An advert opened while the application is paused must start with its countdown standing
    // still.
    advert->paused(paused);
    shown = advert;

    Handle<AdMediation> self(this);
    screenClosed = advert->onClosed.Add([self, kind, placement](bool completed) {
        if (AdMediation* sdk = self.get()) {
            sdk->OnAdvertClosed(kind, placement, completed);
        }
    });
    screenClicked = advert->onClicked.Add([self, interstitialKind] {
        if (AdMediation* sdk = self.get()) {
            interstitialKind ? sdk->onInterstitialClicked.Raise() : sdk->onRewardedClicked.Raise();
        }
    });
    // A negative rewardAfterCloseSeconds grants the reward on completion, while the advert is
    // still up. From zero upwards OnAdvertClosed grants it instead, so the two paths never both
    // pay.
    if (!interstitialKind && settings.rewardAfterCloseSeconds < 0.0f) {
        screenCompleted = advert->onCompleted.Add([self, placement] {
            if (AdMediation* sdk = self.get()) {
                sdk->onRewardedRewarded.Raise(placement);
            }
        });
    }
    return true;
}

// placement is taken by value because the caller passes the string held in the onClosed callback,
// which may be destroyed when screenClosed is reset below.
void AdMediation::OnAdvertClosed(Kind kind, std::string placement, bool completed)
{
    if (AdvertScreen* advert = shown.get()) {
        Object::Destroy(advert->gameObject());
    }
    // The handle and subscriptions are cleared before any event is raised, so a handler can show
    // another advert at once, and the new one's subscriptions are not reset by this call.
    shown.reset();
    screenClosed.Reset();
    screenClicked.Reset();
    screenCompleted.Reset();
    if (kind == Kind::Interstitial) {
        onInterstitialClosed.Raise();
        return;
    }
    // With a delay of 2, a video watched to its end closes with true and the reward follows 2
    // seconds later; with a negative delay it closes with false, since nothing is left to report.
    const bool rewardToCome = completed && settings.rewardAfterCloseSeconds >= 0.0f;
    onRewardedClosed.Raise(rewardToCome);
    if (rewardToCome) {
        Handle<AdMediation> self(this);
        After(settings.rewardAfterCloseSeconds, [self, placement] {
            if (AdMediation* sdk = self.get()) {
                sdk->onRewardedRewarded.Raise(placement);
            }
        });
    }
    // Comes after the close event; if a handler has already started a load, StartLoad does not
    // start a second one beside it.
    if (!manualRewarded) {
        StartLoad(Kind::Rewarded);
    }
}

} // namespace engine
