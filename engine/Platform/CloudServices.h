// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "engine/Data/PendingCalls.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Stand-in for the outside cloud services: start with an environment name, then sign in anonymously.
// Nothing leaves the device. Either step can be made to fail by configuration, so start-up's failure
// paths can be tried: PIBO_CLOUD_SERVICES_FAIL="initialize", "signin" or "initialize,signin".
// Completions run on a later Poll(), on the main thread.
class CloudServices {
public:
    static constexpr std::string_view failVariable = "PIBO_CLOUD_SERVICES_FAIL";

    struct Options {
        bool failInitialize = false;
        bool failSignIn = false;
    };
    static Options OptionsFromEnvironment();

    explicit CloudServices(Options options = OptionsFromEnvironment());
    static CloudServices& Default();

    // Fails when configured to, or when the environment name is empty.
    void Initialize(std::string environmentName, std::function<void(Status)> callback);
    // Fails when configured to, or before a successful Initialize.
    void SignInAnonymously(std::function<void(Status)> callback);

    // Call once per frame.
    void Poll();

    bool initialized() const { return isInitialized; }
    bool signedIn() const { return isSignedIn; }
    const std::string& environmentName() const { return environment; }

private:
    Options options;
    std::string environment;
    bool isInitialized = false;
    bool isSignedIn = false;
    PendingCalls pending;
};

} // namespace engine
