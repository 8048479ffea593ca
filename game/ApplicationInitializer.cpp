// SPDX-License-Identifier: MIT
#include "game/ApplicationInitializer.h"

#include "engine/App/Application.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Object.h"
#include "framework/Management/Application/ApplicationManager.h"
#include "game/House/House.h"

void ApplicationInitializer::Start()
{
    engine::Application::targetFrameRate(frameRate);
    Orvalis::ApplicationManager::instance()->Initialize([] {
        engine::Log::Info("ApplicationInitializer: start-up finished");
        // Until the house scene controller takes over the set-up: build the house and show the home room.
        if (House* house = engine::Object::FindFirstObjectOfType<House>()) {
            engine::Handle<House> built(house);
            house->Setup([built] {
                if (House* ready = built.get()) {
                    ready->SetRoom(RoomType::Home, [] { engine::Log::Info("ApplicationInitializer: the house is shown"); });
                }
            });
        }
    });
}
