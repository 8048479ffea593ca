// SPDX-License-Identifier: MIT
// One frame of the game at the play menu, where a new player first waits: the house scene's menus with
// the progress screen beneath the play menu, updated and drawn into a 540 x 960 window. Process CPU
// time counts the software GL's own threads too. Run with SDL_VIDEODRIVER=offscreen.
#include "engine/App/Application.h"
#include "engine/App/FramePhase.h"
#include "engine/App/Window.h"
#include "engine/Data/StringTables.h"
#include "engine/Platform/PlatformServices.h"
#include "engine/Platform/Screen.h"
#include "engine/Render/GLContextGeneration.h"
#include "engine/Render/GLRenderer.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Menu/InitialLoadingMenu.h"
#include "framework/Menu/User/UserPlayMenu.h"
#include "game/Game/HouseMenus.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr float frame = 1.0f / 30.0f;

void PlayMenuFrame(benchmark::State& state)
{
    engine::Application::Reset();
    engine::Screen::SetSize(540, 960);
    engine::Result<std::unique_ptr<engine::Window>> opened = engine::Window::Open({"pibo", 540, 960});
    if (!opened) {
        state.SkipWithError(opened.error().c_str());
        return;
    }
    std::unique_ptr<engine::Window> window = std::move(opened).value();
    engine::GLContextGeneration::Advance();
    {
        engine::GLRenderer renderer;
        engine::StringTables tables(std::filesystem::path(std::getenv("PIBO_SOURCE_DIR")) / "assets" /
                                    "Localization");
        Orvalis::LocalizationManager::instance()->tables(tables);
        Orvalis::LocalizationManager::instance()->Initialize({});
        tables.Poll();
        HouseMenus::Build();
        Orvalis::InitialLoadingMenu::instance()->Open();
        Orvalis::UserPlayMenu::instance()->Open();
        for (int i = 0; i < 30; ++i) {
            engine::Application::StepFrame(frame);
        }
        for (auto _ : state) {
            engine::Application::StepFrame(frame);
            window->BeginFrame();
            renderer.Render();
            window->Present();
        }
        engine::Application::Reset();
    }
    window.reset();
    engine::GLContextGeneration::Advance();
}
BENCHMARK(PlayMenuFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
