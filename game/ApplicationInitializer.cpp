// SPDX-License-Identifier: MIT
#include "game/ApplicationInitializer.h"

#include "engine/App/Application.h"
#include "engine/Core/Log.h"
#include "framework/Management/Application/ApplicationManager.h"
#include "game/Game/PetStage.h"

void ApplicationInitializer::Start()
{
    engine::Application::targetFrameRate(frameRate);
    Orvalis::ApplicationManager::instance()->Initialize([] {
        // The house scene controller's set-up runs here once it exists; until then only the pet is
        // set up, on its stage.
        engine::Log::Info("ApplicationInitializer: start-up finished");
        PetStage::Setup({});
    });
}
