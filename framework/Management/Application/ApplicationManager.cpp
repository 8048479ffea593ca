// SPDX-License-Identifier: MIT
#include "framework/Management/Application/ApplicationManager.h"

#include "base/Log.h"
#include "engine/App/Application.h"
#include "engine/Core/Promise.h"
#include "engine/Platform/CloudServices.h"
#include "engine/Platform/Platform.h"
#include "engine/Routine/Routines.h"
#include "engine/Routine/Waits.h"
#include "framework/Base/IInitializable.h"
#include "framework/Base/InitializableObject.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Management/Settings/SettingsManager.h"
#include "framework/Menu/InitialLoadingMenu.h"
#include "framework/Menu/MessageMenu.h"

#include <algorithm>
#include <optional>

namespace Orvalis {

namespace {

// Awaiters are named locals in the routines below: GCC 12 mishandles the lifetime of a temporary
// awaiter that holds captures when it is awaited inside a branch.
template <typename T> engine::Until Completion(engine::Promise<T> promise)
{
    // The lambda keeps its own copy of the promise, and copies share one result, so the wait sees
    // a completion made through another copy.
    return engine::Until{[promise] { return promise.isComplete(); }};
}

// A one-shot result that a callback completes, whatever it is handed.
template <typename T> std::function<void(T)> Completer(engine::Promise<T> promise)
{
    // Completes its own copy of the promise; the routine that kept the original reads the value
    // there.
    return [promise](T value) mutable { promise.Complete(std::move(value)); };
}

// The language the settings service would select, ahead of it; nothing when no service or no record.
void ApplyStoredLocale()
{
    SettingsManager* settings = SettingsManager::instance();
    LocalizationManager* localization = LocalizationManager::instance();
    if (settings == nullptr || localization == nullptr) {
        return;
    }
    const std::optional<int> stored = settings->StoredLocale();
    // The cast comes before the subtraction, so an empty list gives -1 rather than a huge unsigned
    // number.
    const int last = static_cast<int>(localization->locales().size()) - 1;
    if (stored && last >= 0) {
        // An index saved under a longer list is pulled into range: with 3 locales, a stored 7
        // selects 2 and a stored -1 selects 0.
        localization->locale(std::clamp(*stored, 0, last));
    }
}

} // namespace

const ApplicationData& ApplicationManager::data()
{
    // The copy is made once, and StartUp already reads it in its first step. A record set through
    // applicationData after that no longer changes what this returns.
    if (!cachedData) {
        cachedData.emplace(asset, engine::Platform::Identifier());
    }
    return *cachedData;
}

void ApplicationManager::Initialize(std::function<void()> callback)
{
    // The flag is never cleared, not even after a failed start, and the callback of a refused
    // second call is dropped without being run.
    if (started) {
        engine::Log::Error("ApplicationManager: start-up was asked to run a second time; ignored");
        return;
    }
    started = true;
    engine::Routines::Start(*this, StartUp(std::move(callback)));
}

void ApplicationManager::Exit()
{
    engine::Log::Info("ApplicationManager: quitting");
    engine::Application::Quit();
}

// Runs the stages strictly in order, each one waiting for the stage before. Any failure ends the
// routine early, and callback is then never run.
engine::Routine ApplicationManager::StartUp(std::function<void()> callback)
{
    engine::CloudServices& cloud = engine::CloudServices::Default();

    engine::Promise<engine::Status> cloudStarted;
    cloud.Initialize(EnvironmentName(data().environment), Completer(cloudStarted));
    // A callback that ran inside the call has already completed the promise, so the routine goes
    // on without waiting.
    if (!cloudStarted.isComplete()) {
        engine::Until cloudReady = Completion(cloudStarted);
        co_await cloudReady;
    }
    if (!cloudStarted.value()) {
        engine::Log::Error("ApplicationManager: the cloud services did not start: {}",
                           cloudStarted.value().error());
        // Nothing has loaded the texts yet at this stage, so the failure goes through here and not
        // straight to Fail.
        FailBeforeServices("error");
        co_return;
    }

    engine::Promise<engine::Status> signedIn;
    cloud.SignInAnonymously(Completer(signedIn));
    if (!signedIn.isComplete()) {
        engine::Until signInDone = Completion(signedIn);
        co_await signInDone;
    }
    if (!signedIn.value()) {
        engine::Log::Error("ApplicationManager: the anonymous sign-in failed: {}", signedIn.value().error());
        FailBeforeServices("error");
        co_return;
    }

    // Holds the services back until the progress screen has opened. With no such screen it is
    // completed by hand, or the wait below would never end.
    engine::Promise<void> opened;
    if (InitialLoadingMenu* progress = InitialLoadingMenu::instance()) {
        progress->Open([opened]() mutable { opened.Complete(); });
    } else {
        engine::Log::Error("ApplicationManager: there is no progress screen; starting without it");
        opened.Complete();
    }
    if (!opened.isComplete()) {
        engine::Until openingDone = Completion(opened);
        co_await openingDone;
    }

    co_await InitializeInitializables();
    // The routine awaited above hands back no result; a service's failure reaches this point
    // through the flag that Fail sets.
    if (failed) {
        co_return;
    }

    // Looked up again because the services ran in between, and the screen found earlier may no
    // longer exist.
    if (InitialLoadingMenu* progress = InitialLoadingMenu::instance()) {
        progress->Close(std::move(callback));
    } else if (callback) {
        callback();
    }
}

// Starts the services one at a time: the next one begins only after the one before has answered
// with success, so a service may rely on those listed ahead of it.
engine::Routine ApplicationManager::InitializeInitializables()
{
    // A copy: the list is scene data that must not change under a running start-up.
    const std::vector<engine::Handle<InitializableObject>> order = services;
    const std::size_t count = order.size();
    for (std::size_t i = 0; i < count; ++i) {
        InitializableObject* marker = order[i].get();
        // Copied now, so the messages below can still name the service if its object is destroyed
        // while the answer is awaited.
        const std::string name =
            marker != nullptr ? marker->gameObject()->name() : "a destroyed start-up object";
        IInitializable* service = marker != nullptr ? marker->initializable() : nullptr;

        engine::Promise<InitializationResponse> answer;
        if (service == nullptr) {
            engine::Log::Error("ApplicationManager: {} has no start-up service on it", name);
            // A gap in the list counts as a failed service: it takes the same path as a real
            // failure below and stops the start-up.
            answer.Complete(InitializationResponse(false, "error"));
        } else {
            // Holds the promise and the name by value, since a service may call back long after
            // this turn of the loop has ended.
            service->Initialize([answer, name](InitializationResponse response) mutable {
                if (answer.isComplete()) {
                    engine::Log::Error(
                        "ApplicationManager: {} answered its start-up a second time; the answer is ignored",
                        name);
                    return;
                }
                answer.Complete(std::move(response));
            });
        }
        // An answer given inside Initialize goes on in this frame.
        if (!answer.isComplete()) {
            engine::Until answered = Completion(answer);
            co_await answered;
        }

        if (InitialLoadingMenu* progress = InitialLoadingMenu::instance()) {
            progress->SetValue(static_cast<float>(i) / static_cast<float>(count));
        }
        // Checked before the loop moves on, so the services after the failed one are never
        // started.
        if (!answer.value().success) {
            engine::Log::Error("ApplicationManager: Initialization failed at {}", name);
            Fail(answer.value().error);
            co_return;
        }
    }
}

void ApplicationManager::FailBeforeServices(const std::string& errorKey)
{
    // No service has run, so nothing has loaded the string tables: load them first, and select the
    // language the player stored, so that the message reads in it. This is the run's one call of the
    // service's Initialize.
    failed = true;
    const engine::Handle<ApplicationManager> self(this);
    // The response is not looked at: the failure must be shown even if the texts did not load. The
    // handle covers a manager destroyed before the answer comes.
    LocalizationManager::instance()->Initialize([self, errorKey](InitializationResponse) {
        ApplyStoredLocale();
        if (ApplicationManager* manager = self.get()) {
            manager->Fail(errorKey);
        }
    });
}

void ApplicationManager::Fail(const std::string& errorKey)
{
    // Set before anything is shown, so StartUp stops as soon as it resumes, whether or not the
    // player has pressed the button.
    failed = true;
    MessageMenu* message = MessageMenu::instance();
    // Without a dialog the player would have no button to quit with, so the application quits by
    // itself.
    if (message == nullptr) {
        engine::Log::Error("ApplicationManager: there is no message dialog to show \"{}\"; quitting",
                           errorKey);
        Exit();
        return;
    }
    message->Open(errorKey, [] { ApplicationManager::instance()->Exit(); });
}

} // namespace Orvalis
