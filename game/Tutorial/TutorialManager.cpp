// SPDX-License-Identifier: MIT
#include "game/Tutorial/TutorialManager.h"

#include "base/Log.h"
#include "engine/Routine/Routine.h"
#include "engine/Routine/Routines.h"
#include "engine/Routine/Waits.h"
#include "engine/Storage/KeyValueStore.h"
#include "game/Tutorial/TutorialMenu.h"
#include "game/Tutorial/TutorialObject.h"

#include <algorithm>

namespace {

// The parameters are taken by value so that they live in the coroutine's own frame across the
// wait; references could dangle by then. `show` may use the manager freely, because it runs only
// if the handle still resolves after the wait.
engine::Routine ShowAfter(engine::Handle<TutorialManager> manager, float seconds, std::function<void()> show)
{
    co_await engine::Seconds{seconds};
    if (manager) {
        show();
    }
}

// Both callbacks, in the order they were given; either may be empty.
std::function<void()> Then(std::function<void()> first, std::function<void()> second)
{
    // Calling an empty std::function throws, so an empty side is left out of the pair. With both
    // empty the result is empty too, and callers can still test it.
    if (!first) {
        return second;
    }
    if (!second) {
        return first;
    }
    return [first = std::move(first), second = std::move(second)] {
        first();
        second();
    };
}

} // namespace

void TutorialManager::Setup()
{
    // Clearing first keeps a second Setup from doubling the steps. A running step is not
    // disturbed, since `current` is a copy and not a pointer into this vector.
    steps.clear();
    steps.reserve(stepAssets.size());
    for (const TutorialAsset& asset : stepAssets) {
        steps.emplace_back(asset);
    }
}

void TutorialManager::LoadTutorial(const std::string& stepKey, Callback callback)
{
    (void)Request(stepKey, std::move(callback));
}

TutorialManager::Refusal TutorialManager::Request(const std::string& stepKey, Callback callback)
{
    // The checks come before any member is written, so a refused request leaves the running step,
    // its callback and the gates as they were. Their order decides the reason given: once the end
    // is remembered, even an unknown key is answered with Finished.
    if (HasTutorial()) {
        return Refusal::Finished;
    }
    if (current) {
        return Refusal::Busy;
    }
    const auto found = std::find_if(steps.begin(), steps.end(),
                                    [&stepKey](const TutorialData& step) { return step.name == stepKey; });
    if (found == steps.end()) {
        return Refusal::Unknown;
    }
    current = *found;
    lastStep = stepKey;
    chainCallback = std::move(callback);
    tutorialRunning = true;
    // The gates change here and not in ShowCurrent, so they already hold during the delay. With a
    // delayTime of 2, a step that forbids taps blocks them for those two seconds as well.
    tapAllowed = current->allowTap;
    pressAllowed = current->allowPress;
    // The inner lambda can hold a plain `this` because ShowAfter checks the handle before calling
    // it.
    engine::Routines::Start(*this, ShowAfter(engine::Handle<TutorialManager>(this), current->delayTime,
                                             [this] { ShowCurrent(); }));
    return Refusal::None;
}

void TutorialManager::ShowCurrent()
{
    TutorialMenu* menu = TutorialMenu::instance();
    if (menu == nullptr) {
        engine::Log::Error("TutorialManager: no tutorial overlay in the scene; {} ends unseen",
                           current->name);
        // Ending the step keeps the chain alive without an overlay: the next step is still
        // requested, or the chain's callback still runs.
        EndStep();
        return;
    }
    // The menu keeps this callback until its overlay has closed, and the manager may be gone by
    // then, so it holds a handle instead of `this`.
    engine::Handle<TutorialManager> self(this);
    menu->Open(*current, [self] {
        if (TutorialManager* manager = self.get()) {
            manager->EndStep();
        }
    });
}

void TutorialManager::EndStep()
{
    if (!current) {
        return;
    }
    // The callback leaves the member here and travels with the chain: into the routine when a next
    // step is named, otherwise straight to its call. During the pause the member is therefore free
    // for a chain that something else starts.
    Callback callback = std::move(chainCallback);
    chainCallback = {};
    if (!current->nextStep.empty()) {
        engine::Handle<TutorialManager> self(this);
        std::string next = current->nextStep;
        // The key is captured as a copy because the current step is cleared before the pause is
        // over. The handle needs no second check inside the lambda, as ShowAfter has just made it.
        engine::Routines::Start(*this, ShowAfter(self, current->transitionTime,
                                                 [self, next, callback = std::move(callback)]() mutable {
                                                     self->LoadNext(next, std::move(callback));
                                                 }));
    } else if (callback) {
        callback();
    }
    current.reset();
}

void TutorialManager::LoadNext(const std::string& stepKey, Callback callback)
{
    // A dropped link must not take the chain's callback with it: the last chain's callback is what ends
    // the tutorial, and without it swipes and interstitials would stay blocked for the whole launch.
    switch (Request(stepKey, callback)) {
    // Request received a copy of the callback, so the local one is still intact in the cases
    // below. When the step started, the manager already holds its copy; when the tutorial is
    // finished, both are dropped uncalled.
    case Refusal::None:
    case Refusal::Finished:
        return;
    // For example, chain A pauses, a menu starts step B with callback b, and then A's next step
    // falls due. It is refused, and when B's chain ends b runs first and A's callback second. A's
    // remaining steps are not shown.
    case Refusal::Busy:
        // A menu started another step during the pause: the chain's callback waits for that one's chain.
        chainCallback = Then(std::move(chainCallback), std::move(callback));
        return;
    case Refusal::Unknown:
        engine::Log::Error("TutorialManager: the next step {} does not exist; its chain ends here", stepKey);
        if (callback) {
            callback();
        }
        return;
    }
}

bool TutorialManager::HasTutorial() const
{
    // Only the key's presence counts; the value stored with it is not read.
    return engine::KeyValueStore::Default().HasKey(key);
}

void TutorialManager::CompleteTutorial()
{
    // `current` is left alone, so a shown step still closes through EndStep. If it names a next
    // step, that request is refused as Finished once the end is stored.
    tutorialRunning = false;
    tapAllowed = true;
    pressAllowed = true;
    if (engine::Status saved = engine::KeyValueStore::Default().SetInt(key, 1); !saved) {
        engine::Log::Error("TutorialManager: the end of the tutorial could not be remembered: {}",
                           saved.error());
    }
}

void TutorialManager::ResetTutorials()
{
    engine::KeyValueStore& store = engine::KeyValueStore::Default();
    // With no key there is nothing to forget, and the store is not written.
    if (!store.HasKey(key)) {
        return;
    }
    if (engine::Status deleted = store.DeleteKey(key); !deleted) {
        engine::Log::Error("TutorialManager: the tutorial could not be reset: {}", deleted.error());
    }
}

void TutorialManager::SetupObject(TutorialObject* target)
{
    const engine::Handle<TutorialObject> handle(target);
    if (std::find(registry.begin(), registry.end(), handle) != registry.end()) {
        return;
    }
    // Entries of destroyed targets are dropped just before a new one is added, which keeps the
    // registry from growing as scene objects come and go.
    std::erase_if(registry, [](const engine::Handle<TutorialObject>& entry) { return !entry; });
    registry.push_back(handle);
}

std::string TutorialManager::TargetStep(std::string_view targetName) const
{
    // The search goes over the assets and not the run-time records, so it works as soon as the
    // assets are given, even before Setup. If two steps list the same target name, the earlier
    // step wins.
    for (const TutorialAsset& step : stepAssets) {
        for (const TutorialAsset::Target& target : step.targets) {
            if (target.name == targetName) {
                return step.name;
            }
        }
    }
    return {};
}

void TutorialManager::OnEnable()
{
    // The subscription is held only while the manager is enabled. The lambda captures nothing and
    // looks the menu up at each report, so a report that arrives with no overlay in the scene is
    // dropped.
    interactions = TutorialObject::OnInteract.Add([](TutorialObject* target, int interactionId) {
        if (TutorialMenu* menu = TutorialMenu::instance()) {
            menu->Interact(target, interactionId);
        }
    });
}

void TutorialManager::OnDisable()
{
    interactions.Reset();
}
