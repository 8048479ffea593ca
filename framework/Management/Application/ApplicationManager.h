// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Routine/Routine.h"
#include "engine/Scene/Handle.h"
#include "framework/Base/Singleton.h"
#include "framework/Management/Application/ApplicationAsset.h"
#include "framework/Management/Application/ApplicationData.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvalis {

class InitializableObject;

// Runs the application's start: the cloud services and their anonymous sign-in, then every start-up
// service in the scene's order behind the progress screen. Holds the application's configuration and
// the quit operation. An object of the house scene, alive for the whole run.
class ApplicationManager : public Singleton<ApplicationManager> {
public:
    // Built from the configuration on first read and kept.
    const ApplicationData& data();

    // Runs the whole start-up once; callback runs after the last service succeeded and the progress
    // screen has closed. The first failure (of the cloud services, their sign-in or a service) shows
    // its "Message" text in the one-button dialog, whose button quits; start-up then goes no further.
    void Initialize(std::function<void()> callback);

    // Quits the application at the end of the frame.
    void Exit();

    // Scene data: the configuration record, and the start-up services in the order they run.
    void applicationData(ApplicationAsset value) { asset = std::move(value); }
    const ApplicationAsset& applicationData() const { return asset; }
    void initializables(std::vector<engine::Handle<InitializableObject>> value)
    {
        services = std::move(value);
    }
    const std::vector<engine::Handle<InitializableObject>>& initializables() const { return services; }

private:
    engine::Routine StartUp(std::function<void()> callback);
    engine::Routine InitializeInitializables();
    // Logs and shows the failure's message, then waits for the player to quit.
    void Fail(const std::string& errorKey);
    void FailBeforeServices(const std::string& errorKey);

    ApplicationAsset asset;
    std::vector<engine::Handle<InitializableObject>> services;
    std::optional<ApplicationData> cachedData;
    bool started = false;
    bool failed = false;
};

} // namespace Orvalis
