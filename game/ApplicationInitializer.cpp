// SPDX-License-Identifier: MIT
#include "game/ApplicationInitializer.h"

#include "base/Log.h"
#include "engine/App/Application.h"
#include "framework/Management/Application/ApplicationManager.h"
#include "game/Game/GameSceneController.h"

void ApplicationInitializer::Start()
{
    engine::Application::targetFrameRate(frameRate);
    Orvalis::ApplicationManager::instance()->Initialize([] {
        engine::Log::Info("ApplicationInitializer: start-up finished");
        GameSceneController::instance()->Setup();
    });
}
