// SPDX-License-Identifier: MIT
#include "game/ApplicationInitializer.h"

#include "base/Log.h"
#include "engine/App/Application.h"
#include "framework/Management/Application/ApplicationManager.h"

void ApplicationInitializer::Start()
{
    engine::Application::targetFrameRate(frameRate);
    Orvalis::ApplicationManager::instance()->Initialize([] {
        // The house scene controller's set-up runs here once it exists; until then the house scene
        // stays as it was built, empty.
        engine::Log::Info("ApplicationInitializer: start-up finished");
    });
}
