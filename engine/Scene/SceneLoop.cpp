// SPDX-License-Identifier: MIT
#include "engine/Scene/SceneLoop.h"

#include "engine/Scene/Component.h"
#include "engine/Scene/World.h"

namespace engine {

// Passes each step of the frame straight to the one World, whose queues and phase lists do the
// work; nothing is stored here, so the result rests on call order.
void SceneLoop::BeginFrame()
{
    World::Get().ProcessSceneOperations();
}

void SceneLoop::RunStarts()
{
    World::Get().RunStarts();
}

void SceneLoop::FixedUpdate()
{
    World::Get().RunPhase(PhaseFixedUpdate);
}

void SceneLoop::Update()
{
    World::Get().RunPhase(PhaseUpdate);
}

void SceneLoop::LateUpdate()
{
    World::Get().RunPhase(PhaseLateUpdate);
}

void SceneLoop::EndFrame()
{
    World::Get().DestroyPending();
}

} // namespace engine
