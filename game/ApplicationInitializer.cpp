// SPDX-License-Identifier: MIT
#include "game/ApplicationInitializer.h"

#include "engine/App/Application.h"
#include "engine/Core/Log.h"
#include "framework/Management/Application/ApplicationManager.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Tutorial/TutorialOffer.h"

void ApplicationInitializer::Start()
{
    engine::Application::targetFrameRate(frameRate);
    Orvalis::ApplicationManager::instance()->Initialize([] {
        // The house scene controller's set-up runs here once it exists; until then the house scene
        // stays as it was built, with only the set-up's first and last steps: the tutorial's records
        // and its offer.
        engine::Log::Info("ApplicationInitializer: start-up finished");
        TutorialManager::instance()->Setup();
        TutorialOffer::Ask();
    });
}
