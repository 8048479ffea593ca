// SPDX-License-Identifier: MIT
// What the UI costs the CPU in one frame of a screen full of controls over a 3D world: the event
// system's pass (a held finger ray cast against the UI) and the renderer's passes over the canvases,
// with nothing on screen changing between frames.
#include "engine/App/Application.h"
#include "engine/Input/Input.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "engine/UI/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace engine;

// A component of the 3D world that the UI has no business with.
class Prop : public Component {};

RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 size)
{
    auto* rect = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    rect->sizeDelta(size);
    return rect;
}

// One row of a shop list: a background, an icon, a label and a buy button with its own label.
void MakeRow(Transform* list, int index)
{
    RectTransform* row = MakeRect("Row" + std::to_string(index), list, {1000.0f, 120.0f});
    row->gameObject()->AddComponent<Image>();
    auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->spacing(10.0f);
    MakeRect("Icon", row, {100.0f, 100.0f})->gameObject()->AddComponent<Image>();
    auto* label = MakeRect("Label", row, {600.0f, 100.0f})->gameObject()->AddComponent<Text>();
    label->text("Item number " + std::to_string(index));
    label->fontSize(36);
    RectTransform* buy = MakeRect("Buy", row, {250.0f, 100.0f});
    buy->gameObject()->AddComponent<Image>();
    buy->gameObject()->AddComponent<Button>();
    auto* price = MakeRect("Price", buy, {250.0f, 100.0f})->gameObject()->AddComponent<Text>();
    price->text(std::to_string(index * 5) + " coins");
}

// range(0): rows in the list; range(1): objects of the 3D world beside it.
void UIFrame(benchmark::State& state)
{
    Application::Reset();
    Input::Reset();
    EventSystem::Reset();
    Screen::SetSize(540, 960);
    for (int i = 0; i < state.range(1); ++i) {
        GameObject::Create("Prop" + std::to_string(i))->AddComponent<Prop>();
    }
    GameObject* root = GameObject::Create<RectTransform>("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>()->referenceResolution({1080.0f, 1920.0f});
    RectTransform* list = MakeRect("List", root->transform(), {1000.0f, 0.0f});
    list->gameObject()->AddComponent<VerticalLayoutGroup>()->spacing(8.0f);
    list->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit(FitMode::PreferredSize);
    for (int i = 0; i < state.range(0); ++i) {
        MakeRow(list, i);
    }
    Input::InjectTouch(0, TouchPhase::Began, {270.0f, 480.0f});
    Input::Update();
    EventSystem::Process();

    std::size_t drawn = 0;
    for (auto _ : state) {
        Input::InjectTouch(0, TouchPhase::Stationary, {270.0f, 480.0f});
        Input::Update();
        EventSystem::Process();
        // The renderer's passes: lay out, look for a canvas covering the screen, draw the screen
        // canvases, then the world ones.
        Canvas::ForceUpdateCanvases();
        for (int pass = 0; pass < 3; ++pass) {
            for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
                drawn += canvas->GraphicsInDrawOrder().size();
            }
        }
    }
    benchmark::DoNotOptimize(drawn);
    state.counters["components"] = static_cast<double>(state.range(0) * 12 + state.range(1) * 2 + 6);
    Application::Reset();
    Input::Reset();
    EventSystem::Reset();
}
BENCHMARK(UIFrame)->Args({50, 500})->Args({200, 2000})->Args({200, 8000})->Unit(benchmark::kMicrosecond);

} // namespace
