// SPDX-License-Identifier: MIT
#include "engine/Render/NullRenderer.h"

#include "engine/App/Application.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/PrimitiveMesh.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/Transform.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// What other modules' tests rely on: attached to the render phase, the null renderer runs on the
// manual clock with no context, and sees which renderers are live.
TEST(NullRenderer, RunsInTheRenderPhaseWithoutAContext)
{
    NullRenderer renderer;
    renderer.Attach();
    EXPECT_EQ(Renderer::current(), &renderer);
    GameObject::Create("Camera")->AddComponent<Camera>();
    auto* box = GameObject::Create("Box")->AddComponent<MeshRenderer>();
    box->mesh(PrimitiveMesh::Get(PrimitiveType::Box));
    box->material()->color({1, 0, 0, 1}); // materials need no context either

    Application::StepFrames(3, 1.0f / 30.0f);
    EXPECT_EQ(renderer.frameCount(), 3);
    EXPECT_EQ(renderer.cameraCount(), 1);
    EXPECT_EQ(renderer.meshCount(), 1);

    box->enabled(false);
    Application::StepFrame(1.0f / 30.0f);
    EXPECT_EQ(renderer.meshCount(), 0);
    EXPECT_FALSE(renderer.Screenshot("never.png"));

    renderer.Detach();
    Application::StepFrame(1.0f / 30.0f);
    EXPECT_EQ(renderer.frameCount(), 4);
    SceneManager::Reset();
    Application::Reset();
}

} // namespace
} // namespace engine::test
