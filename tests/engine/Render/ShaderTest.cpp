// SPDX-License-Identifier: MIT
#include "engine/Render/Shader.h"

#include "base/LogCapture.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/PrimitiveMesh.h"
#include "engine/Render/ProceduralTexture.h"
#include "engine/Render/Texture.h"
#include "tests/engine/Render/GLTestContext.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::test {
namespace {

using ShaderTest = GLTest;

// An ASSERT failure ends the whole test at that shader, since the lines after it read through the
// pointer; a wrong property list only marks the test failed and lets the other shaders run.
TEST_F(ShaderTest, BuiltinsCompileAndDeclareTheirProperties)
{
    struct Case {
        const char* shader;
        std::vector<std::string> properties;
    };
    const Case cases[] = {
        {"Standard", {"_Color", "_MainTex"}},
        {"Character", {"_Base_Color", "_Chest_Alpha", "_Color", "_Legs_Alpha"}},
        {"Unlit", {"_Color", "_MainTex"}},
        {"Hidden/Quad", {}},
        {"Hidden/ShadowDepth", {}},
    };
    for (const Case& c : cases) {
        auto shader = Shader::Find(c.shader);
        ASSERT_TRUE(shader) << c.shader;
        ASSERT_TRUE(shader->Use()) << c.shader;
        std::vector<std::string> names;
        for (const auto& property : shader->properties()) {
            names.push_back(property.name);
        }
        // Sorting makes the order of declaration irrelevant, so the expected lists must be in byte
        // order themselves: "_Chest_Alpha" precedes "_Color" because 'h' sorts before 'o'.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.properties) << c.shader;
    }
}

TEST_F(ShaderTest, BrokenSourceFailsOnceAndDrawsNothing)
{
    // Opened before the shader exists, so the message is caught whether the source is compiled in
    // Create or at the first Use.
    LogCapture log;
    auto broken = Shader::Create("broken", "#version 330 core\nvoid main() { nonsense }",
                                 "#version 330 core\nvoid main() {}");
    EXPECT_FALSE(broken->Use());
    EXPECT_FALSE(broken->Use());
    // Two failed calls, one line: the second Use must remember the failure rather than report it
    // again.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Shader: \"broken\" does not compile"));
}

// A box of an unlit material drawn straight through GL: the colour property and the texture reach the
// pixels, and a texture cleared from the material samples white.
TEST_F(ShaderTest, MaterialPropertiesReachThePixels)
{
    Material material("red", Shader::Find("Unlit"));
    material.color({1, 0, 0, 1});
    auto box = PrimitiveMesh::Get(PrimitiveType::Box);
    // A failed ASSERT leaves only this lambda, so the pixel checks after the call still run.
    auto draw = [&] {
        glViewport(0, 0, Width, Height);
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The program is bound first because plain GL uniform calls write to the program in use.
        ASSERT_TRUE(material.shader()->Use());
        const Matrix4 projection = glm::ortho(-2.0f, 2.0f, -1.5f, 1.5f, -10.0f, 10.0f);
        material.shader()->Set("uViewProjection", projection);
        material.shader()->Set("uModel", Matrix4(1.0f));
        material.Apply();
        box->Draw(0);
    };
    // GL counts rows from the bottom, so (2, 2) is near the lower left corner, outside the box.
    auto pixel = [](int x, int y) {
        std::uint8_t rgba[4] = {};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return Color32{rgba[0], rgba[1], rgba[2], rgba[3]};
    };
    draw();
    EXPECT_EQ(pixel(Width / 2, Height / 2), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(pixel(2, 2), (Color32{0, 0, 255, 255}));

    material.mainTexture(ProceduralTexture::Solid("half", {0.5f, 1, 1, 1}));
    draw();
    // Red 1 times texel 0.5 is 127.5 of 255; the tolerance accepts either rounding.
    EXPECT_NEAR(pixel(Width / 2, Height / 2).r, 128, 1);

    material.mainTexture(nullptr);
    draw();
    EXPECT_EQ(pixel(Width / 2, Height / 2), (Color32{255, 0, 0, 255}));
}

} // namespace
} // namespace engine::test
