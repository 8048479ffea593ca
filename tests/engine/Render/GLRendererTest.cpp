// SPDX-License-Identifier: MIT
#include "engine/Render/GLRenderer.h"

#include "engine/Render/ParticleEmitter.h"
#include "engine/Render/ProceduralTexture.h"
#include "engine/Render/Texture.h"
#include "tests/engine/Render/RenderSceneFixture.h"

namespace engine::test {
namespace {

// Draws small scenes and judges the renderer by single pixels read back from the frame. A test
// builds lights and meshes with the fixture's helpers, draws, and then samples world positions
// that the fixture converts to pixels. The fixture clears to pure blue, a colour no mesh here
// uses, so this predicate tells "nothing drawn" from "drawn but dark". Limits are loose so that
// rounding and shading details do not matter. Most tests change one switch and draw again,
// comparing the same spot.
bool IsBackground(Color32 pixel)
{
    return pixel.r < 10 && pixel.g < 10 && pixel.b > 245;
}

TEST_F(RenderScene, LitBoxAndMaskedSphere)
{
    AddSun({0, 0, 0}); // shining along +z, straight onto the faces the camera sees
    AddMesh("Box", PrimitiveType::Box, {-2, 0, 0}, {1, 0, 0, 1});
    MeshRenderer* sphere = AddMesh("Sphere", PrimitiveType::Sphere, {2, 0, 0}, Color::White(), "Character");
    sphere->transform()->localScale(Vector3(2.0f));
    // Skin green; the chest mask hides the upper half of the texture, which is the upper half of the sphere.
    sphere->material()->SetTexture("_Base_Color", ProceduralTexture::Solid("skin", {0, 1, 0, 1}));
    // The mask is transparent inside its rectangle, and the surface is cut away where it is
    // transparent. The edge at 0.55 keeps the cut clear of the sphere's middle.
    sphere->material()->SetTexture("_Chest_Alpha",
                                   ProceduralTexture::MaskRect("chest", {0, 0.55f}, {1, 1}, 16));

    const Bitmap frame = Draw();
    Keep("LitBoxAndMaskedSphere");
    const Color32 box = At(frame, Pixel(-2, 0));
    EXPECT_GT(box.r, 200) << "a lit red box";
    EXPECT_LT(box.g, 40);
    EXPECT_LT(box.b, 40);
    // The box ends at y = 0.5, so y = 1 is 10 pixels above its top edge.
    EXPECT_TRUE(IsBackground(At(frame, Pixel(-2, 1)))) << "nothing above the box";

    // Scaling by 2 gives the sphere a radius of 1, so the samples at y = -0.5 and 0.5 both lie
    // well inside its outline.
    const Color32 lower = At(frame, Pixel(2, -0.5f));
    EXPECT_GT(lower.g, 150) << "the unmasked lower half of the sphere shows its skin";
    EXPECT_LT(lower.b, 60);
    EXPECT_TRUE(IsBackground(At(frame, Pixel(2, 0.5f)))) << "the masked half shows the background";

    sphere->material()->SetTexture("_Chest_Alpha", nullptr);
    EXPECT_GT(At(Draw(), Pixel(2, 0.5f)).g, 150) << "a cleared mask hides nothing";
}

TEST_F(RenderScene, DisabledThingsAreNotDrawn)
{
    Light* sun = AddSun({0, 0, 0});
    MeshRenderer* box = AddMesh("Box", PrimitiveType::Box, {0, 0, 0}, {1, 1, 1, 1});
    // Without ambient light an unlit box is black, which cannot be confused with the blue
    // background of a box that is not drawn.
    renderer->ambientLight(Color::Black());
    EXPECT_GT(At(Draw(), Pixel(0, 0)).r, 200);

    sun->enabled(false);
    EXPECT_LT(At(Draw(), Pixel(0, 0)).r, 10) << "no light, no ambient: black";
    sun->gameObject()->SetActive(true);
    sun->enabled(true);

    box->enabled(false);
    EXPECT_TRUE(IsBackground(At(Draw(), Pixel(0, 0))));
    // Switched back on first, so that the next check depends on the inactive object alone.
    box->enabled(true);
    box->gameObject()->SetActive(false);
    EXPECT_TRUE(IsBackground(At(Draw(), Pixel(0, 0))));
}

TEST_F(RenderScene, InstanceMaterialLeavesTheSharedOneAlone)
{
    AddSun({0, 0, 0});
    MeshRenderer* left = AddMesh("Left", PrimitiveType::Box, {-1, 0, 0}, {1, 1, 1, 1});
    MeshRenderer* right = AddMesh("Right", PrimitiveType::Box, {1, 0, 0}, {1, 1, 1, 1});
    // Sharing must come before the material() call below, because that call gives the left
    // renderer a copy of its own and only the copy turns red.
    right->sharedMaterial(left->sharedMaterial());
    left->material()->color({1, 0, 0, 1});
    const Bitmap frame = Draw();
    EXPECT_LT(At(frame, Pixel(-1, 0)).g, 40);
    EXPECT_GT(At(frame, Pixel(1, 0)).g, 200) << "the other renderer keeps the shared white";
}

// A slab above a floor, the sun slanted 30 degrees from straight down towards +z: the floor beside the
// slab's +z edge lies in its shadow, the same floor elsewhere does not, until the slab stops casting.
TEST_F(RenderScene, ShadowFollowsTheCastingSwitch)
{
    camera->transform()->position({0, 10, 0});
    camera->transform()->eulerAngles({90, 0, 0}); // looking straight down: +x right, +z up the screen
    AddSun({60, 0, 0});
    MeshRenderer* floor = AddMesh("Floor", PrimitiveType::Plane, {0, 0, 0}, {1, 1, 1, 1});
    floor->transform()->localScale({20, 1, 20});
    MeshRenderer* slab = AddMesh("Slab", PrimitiveType::Box, {-1.5f, 1.0f, 0}, {1, 0, 0, 1});
    // The slab spans z -0.5 to 0.5 with its underside at height 0.95 and its top at 1.05. Light
    // slanted 30 degrees shifts a shadow by height * tan 30, about 0.55 and 0.61, so the shadow
    // covers z from about 0.05 to 1.1. The sample at z = 0.8 is thus in shadow yet not hidden
    // under the slab as seen from above.
    slab->transform()->localScale({1, 0.1f, 1});
    renderer->ambientLight({0.2f, 0.2f, 0.2f, 1});

    const Bitmap shadowed = Draw();
    Keep("ShadowFollowsTheCastingSwitch");
    EXPECT_GT(At(shadowed, Pixel(-1.5f, 0)).r, 200) << "the slab itself, lit from above";
    EXPECT_LT(At(shadowed, Pixel(-1.5f, 0)).g, 40);
    // With the camera looking down, the second argument of Pixel is world z, not y.
    const Color32 inShadow = At(shadowed, Pixel(-1.5f, 0.8f));
    const Color32 open = At(shadowed, Pixel(1.5f, 0.8f));
    EXPECT_GT(open.g, 200);
    // Ambient light still reaches the shadow, so it is dark but not black; 0.2 of 255 is 51.
    EXPECT_LT(inShadow.g, 90) << "the slab's shadow on the floor";

    slab->castShadows(false);
    EXPECT_GT(At(Draw(), Pixel(-1.5f, 0.8f)).g, 200) << "no shadow once the slab stops casting";

    // Casting is restored so that only the renderer's own switch can remove the shadow this time.
    slab->castShadows(true);
    renderer->shadows(false);
    EXPECT_GT(At(Draw(), Pixel(-1.5f, 0.8f)).g, 200) << "nor with shadows switched off";
}

TEST_F(RenderScene, PointLampLightsWithinItsRange)
{
    renderer->ambientLight(Color::Black());
    MeshRenderer* wall = AddMesh("Wall", PrimitiveType::Plane, {0, 0, 0}, {1, 1, 1, 1});
    wall->transform()->eulerAngles({-90, 0, 0}); // facing the camera
    // A plane lies in x and z before it is turned, so those axes are scaled. At 10 x 10 units it
    // fills the 8 x 6 unit view, so every sample hits the wall.
    wall->transform()->localScale({10, 1, 10});
    GameObject* lampObject = GameObject::Create("Lamp");
    lampObject->transform()->position({-2, 0, -1});
    auto* lamp = lampObject->AddComponent<Light>();
    lamp->type(LightType::Point);
    lamp->color({1, 0.5f, 0, 1});
    lamp->range(2.0f);
    lamp->intensity(2.0f);

    const Bitmap frame = Draw();
    const Color32 near = At(frame, Pixel(-2, 0));
    EXPECT_GT(near.r, 100) << "in front of the lamp";
    EXPECT_GT(near.r, near.g);
    // The sample is 4 units across and 1 deep from the lamp, about 4.1 away against a range of 2.
    // With no ambient light the result is exactly 0.
    EXPECT_EQ(At(frame, Pixel(2, 0)).r, 0) << "out of the lamp's range";
}

TEST_F(RenderScene, ParticlesShowWhereTheyFly)
{
    GameObject* object = GameObject::Create("Sparks");
    auto* sparks = object->AddComponent<ParticleEmitter>();
    sparks->startColor({1, 1, 0, 1});
    sparks->startSize(1.0f);
    // Without speed the particles stay at the origin, where the pixel is sampled.
    sparks->speed(0.0f);
    sparks->lifetime(2.0f);
    sparks->Emit(3);
    sparks->Simulate(0.1f);
    const Color32 spark = At(Draw(), Pixel(0, 0));
    EXPECT_GT(spark.r, 150);
    EXPECT_GT(spark.g, 150);
    // Brings their age to 2.1 seconds, past the lifetime of 2.
    sparks->Simulate(2.0f);
    EXPECT_TRUE(sparks->particles().empty());
    EXPECT_TRUE(IsBackground(At(Draw(), Pixel(0, 0))));
}

} // namespace
} // namespace engine::test
