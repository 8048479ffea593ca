// SPDX-License-Identifier: MIT
// What the pet model costs on the CPU: building its object tree from the parsed model, and one
// frame of its animation (the state machine, the pose of every bone, and the joint matrices the
// GPU skins with).
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/App/Application.h"
#include "engine/Model/Model.h"
#include "engine/Render/SkinnedMeshRenderer.h"
#include "engine/Scene/GameObject.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

void InstantiatePetHundredTimes(benchmark::State& state)
{
    auto pet = Model::Load("Models/pet.glb");
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            benchmark::DoNotOptimize(pet->Instantiate());
        }
        state.PauseTiming();
        Application::Reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(InstantiatePetHundredTimes)->Unit(benchmark::kMillisecond);

void PetAnimationFrame(benchmark::State& state)
{
    Application::Reset();
    auto model = Model::Load("Models/pet.glb");
    GameObject* pet = model->Instantiate();
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("IsWalking");
    controller->AddState("Idle", model->clip("idle"));
    controller->AddState("Walk", model->clip("walk"));
    controller->AddTransition("Idle", "Walk", {AnimatorCondition::If("IsWalking", true)}, false, 1.0f, 0.2f);
    controller->AddTransition("Walk", "Idle", {AnimatorCondition::If("IsWalking", false)}, false, 1.0f, 0.2f);
    auto* animator = pet->AddComponent<Animator>();
    animator->controller(controller);
    SkinnedMeshRenderer* body = nullptr;
    // The body, not the cloth models over it.
    for (SkinnedMeshRenderer* renderer : pet->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
        if (renderer->gameObject()->name() == "Pet") {
            body = renderer;
        }
    }
    int frame = 0;
    for (auto _ : state) {
        // Half the frames cross-fade, as when the pet keeps starting and stopping.
        animator->SetBool("IsWalking", (frame++ / 6) % 2 == 0);
        animator->Evaluate(1.0f / 30.0f);
        benchmark::DoNotOptimize(body->JointMatrices().data());
    }
    Application::Reset();
}
BENCHMARK(PetAnimationFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
