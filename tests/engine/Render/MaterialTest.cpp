// SPDX-License-Identifier: MIT
#include "engine/Render/Material.h"

#include "engine/Render/ProceduralTexture.h"
#include "engine/Render/Shader.h"
#include "engine/Render/Texture.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Checks materials, the textures generated in code and the handling of unreadable images, all in
// memory and without a GL context. A material holds a shader and values stored by property name;
// instantiating one copies those values, so later changes stay with the copy. Generated textures
// are checked through single pixels, with row 0 at the bottom. Lookups and loads that fail give an
// empty result, not an exception.
TEST(Material, InstanceIsIndependentOfItsSource)
{
    Material body("pet_body", Shader::Find("Character"));
    auto skin = ProceduralTexture::Solid("skin", {1, 0.8f, 0.6f, 1});
    body.SetTexture("_Base_Color", skin);
    body.color({0.5f, 0.5f, 0.5f, 1});

    auto instance = Material::Instantiate(body);
    EXPECT_EQ(instance->name(), "pet_body (Instance)");
    EXPECT_EQ(instance->shader(), body.shader());
    // The copy refers to the same texture object; only the table of properties is separate.
    EXPECT_EQ(instance->GetTexture("_Base_Color"), skin);

    auto mask = ProceduralTexture::MaskRect("shirt_mask", {0, 0.5f}, {1, 1}, 8);
    instance->SetTexture("_Chest_Alpha", mask);
    instance->color(Color::Black());
    EXPECT_EQ(instance->GetTexture("_Chest_Alpha"), mask);
    EXPECT_EQ(body.GetTexture("_Chest_Alpha"), nullptr) << "the shared material must not change";
    EXPECT_EQ(body.color(), (Color{0.5f, 0.5f, 0.5f, 1}));
    // Copying a copy does not add the suffix a second time.
    EXPECT_EQ(Material::Instantiate(*instance)->name(), "pet_body (Instance)");
}

TEST(Material, PropertiesByNameAndKind)
{
    Material material;
    EXPECT_EQ(material.shader(), Shader::Find("Standard"));
    EXPECT_EQ(material.color(), Color::White()) << "an unset colour reads white";
    EXPECT_FALSE(material.HasProperty("_Glossiness"));

    material.SetFloat("_Glossiness", 0.25f);
    material.SetColor("_Tint", {1, 0, 0, 1});
    EXPECT_EQ(material.GetFloat("_Glossiness"), 0.25f);
    // A name holds a value of one kind, and asking for another kind gives nothing instead of
    // converting it.
    EXPECT_FALSE(material.GetColor("_Glossiness").has_value()) << "a float is not a colour";
    EXPECT_EQ(material.GetTexture("_Tint"), nullptr);

    auto texture = ProceduralTexture::Solid("wall", Color::White());
    material.mainTexture(texture);
    // The main texture is an ordinary property under this name, so it can be set one way and read
    // or cleared the other.
    EXPECT_EQ(material.GetTexture("_MainTex"), texture);
    material.SetTexture("_MainTex", nullptr);
    EXPECT_FALSE(material.HasProperty("_MainTex")) << "clearing a texture removes it";
    EXPECT_EQ(Shader::Find("NoSuchShader"), nullptr);
}

TEST(ProceduralTexture, PixelsWhereExpected)
{
    auto gradient =
        ProceduralTexture::Gradient("g", Color::Black(), Color::White(), 8, 2, GradientDirection::Horizontal);
    // The limits leave room for sampling at pixel centres, where column 0 would be 0.5 / 8 * 255,
    // about 16, and column 7 about 239.
    EXPECT_LT(gradient->pixels().Get(0, 0).r, 20);
    EXPECT_GT(gradient->pixels().Get(7, 1).r, 235);
    EXPECT_LT(gradient->pixels().Get(3, 0).r, gradient->pixels().Get(4, 0).r);

    auto vertical =
        ProceduralTexture::Gradient("v", Color::Black(), Color::White(), 2, 8, GradientDirection::Vertical);
    EXPECT_LT(vertical->pixels().Get(0, 0).r, vertical->pixels().Get(0, 7).r)
        << "vertical runs bottom to top";

    auto checker = ProceduralTexture::Checker("c", Color::White(), Color::Black(), 8, 2);
    // 8 pixels in 2 cells make each cell 4 wide, so x = 4 starts the second one. Moving one cell
    // on both axes returns to the first colour.
    EXPECT_EQ(checker->pixels().Get(0, 0).r, 255);
    EXPECT_EQ(checker->pixels().Get(4, 0).r, 0);
    EXPECT_EQ(checker->pixels().Get(4, 4).r, 255);

    auto mask = ProceduralTexture::MaskRect("m", {0.5f, 0.0f}, {1.0f, 1.0f}, 8);
    // The rectangle starts halfway across: column 1 is outside and opaque, column 6 inside and
    // transparent.
    EXPECT_EQ(mask->pixels().Get(1, 3).a, 255);
    EXPECT_EQ(mask->pixels().Get(6, 3).a, 0);

    auto disc = ProceduralTexture::Disc("d", {0, 1, 0, 1}, 16);
    EXPECT_EQ(disc->pixels().Get(8, 8), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(disc->pixels().Get(0, 0).a, 0);

    // Sizes of zero or below are raised to 1.
    auto tiny = ProceduralTexture::Solid("s", Color::White(), 0, -3);
    EXPECT_EQ(tiny->width(), 1) << "sizes are at least one pixel";
}

TEST(Bitmap, DecodeFailuresAreValues)
{
    const std::uint8_t garbage[] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Bytes that are no image, an empty buffer and a missing path all take the same route: a
    // result that tests false.
    EXPECT_FALSE(Bitmap::Decode(garbage, sizeof(garbage)));
    EXPECT_FALSE(Bitmap::Decode(nullptr, 0));
    EXPECT_FALSE(Bitmap::Load("/nonexistent/icon.png"));
    EXPECT_FALSE(Texture::Load("/nonexistent/icon.png"));
}

} // namespace
} // namespace engine::test
