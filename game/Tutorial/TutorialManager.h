// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"
#include "engine/Scene/Handle.h"
#include "framework/Base/Singleton.h"
#include "game/Tutorial/TutorialAsset.h"
#include "game/Tutorial/TutorialData.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TutorialObject;

// Runs the first-run tutorial: one step at a time, started by key by the menus and the house scene,
// shown by TutorialMenu, chained to its next step. Holds the gates the house scene, the interstitial
// policy and the bed menu read, the registry of targets, and the remembered end of the tutorial
// ("newTutorial" in the local store). A scene singleton of the house scene.
//
// Gates: isTutorial is true from the first accepted request until CompleteTutorial, pauses and the
// time between chains included. allowTap and allowPress take the values of each step at its request
// and keep them until the next step or CompleteTutorial.
class TutorialManager : public Orvalis::Singleton<TutorialManager> {
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view key = "newTutorial";

    // Every step of the tutorial, as the scene gives them; Setup makes their run-time records.
    void tutorialAssets(std::vector<TutorialAsset> assets) { stepAssets = std::move(assets); }
    const std::vector<TutorialAsset>& tutorialAssets() const { return stepAssets; }
    const std::vector<TutorialData>& tutorials() const { return steps; }

    // Builds the records anew; the house scene calls it first in its set-up, before any request.
    void Setup();

    // Requests the step `id`. Dropped (nothing starts, the callback is never called) when the tutorial
    // is finished, a step is current (from its request until its overlay has closed) or no step has that
    // key. Otherwise the gates take the step's values at once and its overlay opens after its delay,
    // never inside this call. The callback runs once, after the last step of the chain begun here.
    void LoadTutorial(const std::string& stepKey, Callback callback = {});

    // True when the tutorial was finished or declined.
    bool HasTutorial() const;
    // Ends the tutorial for good: the gates open, isTutorial is false and the end is remembered. A step
    // that is shown stays shown.
    void CompleteTutorial();
    // Forgets the end, so the next start offers the tutorial again. The store commits before returning,
    // so quitting at once keeps the change.
    void ResetTutorials();

    // Adds a target to the registry once. Destroyed targets read as none and are dropped as new ones come.
    void SetupObject(TutorialObject* target);
    // The registry at the time of the call, entries of destroyed targets included (they read as none).
    std::vector<engine::Handle<TutorialObject>> tutorialObjects() const { return registry; }

    // The key of the step whose data names this target, empty when none does: what the code that makes
    // a target gives its TutorialObject.
    std::string TargetStep(std::string_view targetName) const;

    bool isTutorial() const { return tutorialRunning; }
    bool allowTap() const { return tapAllowed; }
    bool allowPress() const { return pressAllowed; }
    // The step from its request until its overlay has closed; null between steps.
    const TutorialData* currentTutorial() const { return current ? &*current : nullptr; }
    // The key of the latest step that started, still current or not; empty before the first.
    const std::string& lastTutorial() const { return lastStep; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Why a request was not started; a chained one hands its callback on, see Request.
    enum class Refusal { None, Finished, Busy, Unknown };

    Refusal Request(const std::string& stepKey, Callback callback);
    void ShowCurrent();
    void EndStep();
    // The chained request that was due after a transition pause.
    void LoadNext(const std::string& stepKey, Callback callback);

    std::vector<TutorialAsset> stepAssets;
    std::vector<TutorialData> steps;
    std::vector<engine::Handle<TutorialObject>> registry;
    std::optional<TutorialData> current;
    std::string lastStep;
    // What runs when the current chain has ended.
    Callback chainCallback;
    engine::Subscription interactions;
    bool tutorialRunning = false;
    bool tapAllowed = true;
    bool pressAllowed = true;
};
