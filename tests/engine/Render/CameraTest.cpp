// SPDX-License-Identifier: MIT
#include "engine/Render/Camera.h"

#include "engine/Platform/Screen.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/Transform.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Checks the camera's mapping between world and screen, and which camera counts as the main one.
// Each test starts with an 800 x 600 screen and a camera at (1, 2, -10) looking along +z, and
// expected values are derived from those numbers. Screen points carry the distance in front of the
// camera as z, which lets a point be mapped back to the world. The scene is reset after each test,
// so no camera leaks into the next.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Screen::SetSize(800, 600);
        GameObject* object = GameObject::Create("Camera");
        object->transform()->position({1, 2, -10});
        camera = object->AddComponent<Camera>();
    }
    void TearDown() override { SceneManager::Reset(); }

    Camera* camera = nullptr;
};

void ExpectNear(Vector3 actual, Vector3 expected, const char* what)
{
    // Bounds the length of the whole error vector, not each axis.
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-3f)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip)
{
    for (bool orthographic : {true, false}) {
        camera->orthographic(orthographic);
        camera->orthographicSize(5.0f);
        // A tilt on two axes keeps a mix-up of axes or signs from cancelling out.
        camera->transform()->eulerAngles({20, -30, 0});
        for (Vector3 world : {Vector3(1, 2, 0), Vector3(-3, 0.5f, 4), Vector3(6, -2, 12)}) {
            const Vector3 screen = camera->WorldToScreenPoint(world);
            ExpectNear(camera->ScreenToWorldPoint(screen), world,
                       orthographic ? "orthographic" : "perspective");
            const Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
            // Holds only if the direction has unit length and the origin lies on the line, before
            // the point.
            ExpectNear(glm::normalize(world - ray.origin), ray.direction, "the ray passes through the point");
        }
    }
}

TEST_F(CameraTest, ScreenLayout)
{
    camera->orthographic(true);
    camera->orthographicSize(5.0f); // 10 units high, 13.33 wide on 800 x 600
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // One unit is 600 / 10 = 60 pixels, so 5 units above the camera gives 300 + 300 = 600. Half
    // the width is 5 * 800 / 600 = 20 / 3 units, which puts the left edge at x = 1 - 20 / 3. Its z
    // of 5 changes only the depth, to 15.
    const Case cases[] = {
        {{1, 2, 0}, {400, 300, 10}},              // straight ahead: the centre, 10 in front
        {{1, 7, 0}, {400, 600, 10}},              // top edge
        {{1 - 20.0f / 3.0f, 2, 5}, {0, 300, 15}}, // left edge: +x is to the right, y up
    };
    for (const Case& c : cases) {
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, "orthographic");
    }

    const Ray ray = camera->ScreenPointToRay({400, 300});
    ExpectNear(ray.direction, {0, 0, 1}, "an orthographic ray runs along the view axis");
    ExpectNear(ray.origin, {1, 2, -10 + camera->nearClipPlane()}, "from the near plane");

    camera->orthographic(false);
    camera->fieldOfView(90.0f); // at distance d the view is 2d high
    // At distance 10 half the view is 10 units high, so the top edge is at y = 2 + 10 = 12.
    ExpectNear(camera->WorldToScreenPoint({1, 12, 0}), {400, 600, 10}, "perspective top edge");
}

TEST_F(CameraTest, MainIsTheFirstLiveCamera)
{
    GameObject* second = GameObject::Create("Second");
    Camera* other = second->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    camera->enabled(false);
    EXPECT_EQ(Camera::main(), other);
    Object::Destroy(second);
    // The pointer is still used after Destroy, so the object must outlive that call. The first
    // camera is still disabled, which leaves no live one.
    second->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

} // namespace
} // namespace engine::test
