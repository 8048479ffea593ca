// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Platform/Screen.h"
#include "engine/Render/Camera.h"
#include "engine/Render/GLRenderer.h"
#include "engine/Render/Light.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/PrimitiveMesh.h"
#include "engine/Render/Shader.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/Transform.h"
#include "tests/engine/Render/GLTestContext.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace engine::test {

// A scene drawn by a real GLRenderer into the hidden test window: an orthographic camera at z = -10
// looking along +z with 3 world units from the centre to the top edge, so world (x, y) lands at screen
// pixel (Width / 2 + x * 20, Height / 2 + y * 20).
class RenderScene : public GLTest {
protected:
    static constexpr Color Background{0.0f, 0.0f, 1.0f, 1.0f};

    void SetUp() override
    {
        GLTest::SetUp();
        Screen::SetSize(Width, Height);
        renderer = std::make_unique<GLRenderer>();
        GameObject* eye = GameObject::Create("Camera");
        eye->transform()->position({0, 0, -10});
        camera = eye->AddComponent<Camera>();
        camera->orthographic(true);
        camera->orthographicSize(3.0f);
        camera->backgroundColor(Background);
    }

    void TearDown() override
    {
        SceneManager::Reset();
        renderer.reset();
        GLTest::TearDown();
    }

    MeshRenderer* AddMesh(const std::string& name, PrimitiveType type, Vector3 position, Color color,
                          const char* shader = "Standard")
    {
        GameObject* object = GameObject::Create(name);
        object->transform()->position(position);
        auto* meshRenderer = object->AddComponent<MeshRenderer>();
        meshRenderer->mesh(PrimitiveMesh::Get(type));
        auto material = std::make_shared<Material>(name, Shader::Find(shader));
        material->color(color);
        meshRenderer->sharedMaterial(material);
        return meshRenderer;
    }

    Light* AddSun(Vector3 eulerDegrees, float intensity = 1.0f)
    {
        GameObject* object = GameObject::Create("Sun");
        object->transform()->eulerAngles(eulerDegrees);
        auto* light = object->AddComponent<Light>();
        light->intensity(intensity);
        return light;
    }

    Bitmap Draw()
    {
        renderer->Render();
        auto pixels = renderer->ReadPixels();
        EXPECT_TRUE(pixels);
        return pixels ? std::move(pixels).value() : Bitmap();
    }

    // Writes the frame beside the test's data for a person to look at; the assertions stand alone.
    void Keep(const std::string& name)
    {
        const char* data = std::getenv("XDG_DATA_HOME");
        (void)renderer->Screenshot(std::filesystem::path(data != nullptr ? data : ".") / "screenshots" /
                                   (name + ".png"));
    }

    static Vector2 Pixel(float worldX, float worldY)
    {
        return {Width / 2.0f + worldX * 20.0f, Height / 2.0f + worldY * 20.0f};
    }

    static Color32 At(const Bitmap& frame, Vector2 pixel)
    {
        return frame.Get(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    std::unique_ptr<GLRenderer> renderer;
    Camera* camera = nullptr;
};

} // namespace engine::test
