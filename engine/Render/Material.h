// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Shader;
class Texture;

enum class BlendMode { Opaque, Transparent };

// A shader and the values of its properties, set by property name ("_Color", "_MainTex",
// "_Base_Color", "_Chest_Alpha", ...). Shared materials are assets; a renderer that changes one takes
// its own copy first (MeshRenderer::material), so the change never reaches other renderers.
class Material {
public:
    static constexpr std::string_view ColorProperty = "_Color";
    static constexpr std::string_view MainTextureProperty = "_MainTex";

    // A material of the built-in "Standard" shader.
    explicit Material(std::string name = "Material");
    Material(std::string name, std::shared_ptr<Shader> shader);
    // The per-instance copy: same shader and values, name with " (Instance)" as the engine shows it.
    static std::shared_ptr<Material> Instantiate(const Material& source);

    const std::string& name() const { return materialName; }
    void name(std::string value) { materialName = std::move(value); }
    const std::shared_ptr<Shader>& shader() const { return program; }
    void shader(std::shared_ptr<Shader> value) { program = std::move(value); }
    BlendMode blendMode() const { return mode; }
    void blendMode(BlendMode value) { mode = value; }

    void SetColor(std::string_view property, Color value);
    void SetFloat(std::string_view property, float value);
    // A null texture clears the property, so the shader samples white (for a mask: nothing hidden).
    void SetTexture(std::string_view property, std::shared_ptr<Texture> value);
    // The stored value, or none when the property was never set (or is of another kind).
    std::optional<Color> GetColor(std::string_view property) const;
    std::optional<float> GetFloat(std::string_view property) const;
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    // "_Color", white when unset.
    Color color() const;
    void color(Color value) { SetColor(ColorProperty, value); }
    // "_MainTex".
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(MainTextureProperty); }
    void mainTexture(std::shared_ptr<Texture> value) { SetTexture(MainTextureProperty, std::move(value)); }

    // Sets the shader's material uniforms from these values (defaults for the ones not held) and binds
    // the textures from unit 0. The shader must be in use.
    void Apply() const;

private:
    using Value = std::variant<float, Color, std::shared_ptr<Texture>>;

    std::string materialName;
    std::shared_ptr<Shader> program;
    BlendMode mode = BlendMode::Opaque;
    std::map<std::string, Value, std::less<>> values;
};

} // namespace engine
