// SPDX-License-Identifier: MIT
#include "engine/Platform/CloudServices.h"

#include "base/Log.h"

#include <cstdlib>

namespace engine {

// Simulates a two-step start-up whose outcome is fixed beforehand by options, read here from the
// environment unless the caller supplies others. Initialize and SignInAnonymously only queue a
// closure in pending; the closure decides the result, updates the flags and then reports to the
// callback when Poll() runs the queue. Sign-in depends on the flag that a successful start sets.
CloudServices::Options CloudServices::OptionsFromEnvironment()
{
    Options options;
    // getenv needs a null-terminated string, which a string_view does not promise, hence the
    // temporary copy.
    const char* value = std::getenv(std::string(failVariable).c_str());
    std::string_view text = value != nullptr ? value : "";
    while (!text.empty()) {
        std::size_t comma = text.find(',');
        std::string_view step = text.substr(0, comma);
        // Or-ing keeps earlier matches: "initialize,signin" sets this flag on the first pass and
        // the next one on the second. Words must match exactly; others set nothing.
        options.failInitialize |= step == "initialize";
        options.failSignIn |= step == "signin";
        // Without a comma the text must be emptied here: npos + 1 wraps to 0 and would repeat the
        // same text forever.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return options;
}

CloudServices::CloudServices(Options chosen) : options(chosen)
{
}

CloudServices& CloudServices::Default()
{
    static CloudServices services;
    return services;
}

void CloudServices::Initialize(std::string environmentName, std::function<void(Status)> callback)
{
    // The closure owns the name and callback because it runs after this call returns. It holds a
    // plain pointer to this object, which must not move or die while calls are pending.
    pending.Post([this, environmentName = std::move(environmentName), callback = std::move(callback)] {
        Status status = Status::Ok();
        if (options.failInitialize) {
            status = Status::Fail("cloud services are configured to fail to start");
        } else if (environmentName.empty()) {
            status = Status::Fail("no environment name");
        }
        if (status) {
            environment = environmentName;
            isInitialized = true;
            Log::Info("CloudServices: started for environment \"{}\"", environment);
        } else {
            Log::Warning("CloudServices: start failed: {}", status.error());
        }
        if (callback) {
            callback(status);
        }
    });
}

void CloudServices::SignInAnonymously(std::function<void(Status)> callback)
{
    pending.Post([this, callback = std::move(callback)] {
        Status status = Status::Ok();
        // Checked when the closure runs, not when it was queued, so a start completed in between
        // counts.
        if (options.failSignIn) {
            status = Status::Fail("anonymous sign-in is configured to fail");
        } else if (!isInitialized) {
            status = Status::Fail("cloud services are not started");
        }
        // Each attempt overwrites the flag, so a failure after an earlier success clears it.
        isSignedIn = status.ok();
        if (!status) {
            Log::Warning("CloudServices: anonymous sign-in failed: {}", status.error());
        }
        if (callback) {
            callback(status);
        }
    });
}

void CloudServices::Poll()
{
    pending.RunAll();
}

} // namespace engine
