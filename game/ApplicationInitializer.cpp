// SPDX-License-Identifier: MIT
#include "game/ApplicationInitializer.h"

#include "base/Log.h"
#include "engine/App/Application.h"
#include "framework/Management/Application/ApplicationManager.h"
#include "game/Game/PetStage.h"
#include "game/Menu/GameMenu.h"

void ApplicationInitializer::Start()
{
    engine::Application::targetFrameRate(frameRate);
    Orvalis::ApplicationManager::instance()->Initialize([] {
        // The house scene controller's set-up runs here once it exists; until then the pet is set up on
        // its stage and the status display opens over it.
        engine::Log::Info("ApplicationInitializer: start-up finished");
        PetStage::Setup({});
        if (GameMenu* status = GameMenu::instance()) {
            status->Open();
        }
    });
}
