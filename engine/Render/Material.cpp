// SPDX-License-Identifier: MIT
#include "engine/Render/Material.h"

#include "engine/Render/ProceduralTexture.h"
#include "engine/Render/Shader.h"
#include "engine/Render/Texture.h"

namespace engine {

// Stores shader property values by name and hands them to the shader when a draw needs them. Each
// name holds one value, a float, a colour or a texture, and the getters check the kind before they
// unpack it. Apply walks the shader's own property list, not the stored values, so a value the
// shader doesn't list is kept but has no effect.
Material::Material(std::string name) : Material(std::move(name), Shader::Find("Standard"))
{
}

Material::Material(std::string name, std::shared_ptr<Shader> shader)
    : materialName(std::move(name)), program(std::move(shader))
{
}

// The member-wise copy gives the new material its own value map, but shader and textures are
// shared pointers, so both materials still refer to the same ones.
std::shared_ptr<Material> Material::Instantiate(const Material& source)
{
    auto copy = std::make_shared<Material>(source);
    // Copying a copy keeps one suffix: "Wood" becomes "Wood (Instance)" and then stays so.
    if (!copy->materialName.ends_with(" (Instance)")) {
        copy->materialName += " (Instance)";
    }
    return copy;
}

// Replaces a value of any kind under that name: after a colour is set over a float, GetFloat finds
// none.
void Material::SetColor(std::string_view property, Color value)
{
    values.insert_or_assign(std::string(property), Value(value));
}

void Material::SetFloat(std::string_view property, float value)
{
    values.insert_or_assign(std::string(property), Value(value));
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> value)
{
    if (!value) {
        // Erasing the entry, instead of storing a null pointer, makes HasProperty report false
        // afterwards. It removes whatever kind of value the name held.
        if (auto found = values.find(property); found != values.end()) {
            values.erase(found);
        }
        return;
    }
    values.insert_or_assign(std::string(property), Value(std::move(value)));
}

std::optional<Color> Material::GetColor(std::string_view property) const
{
    auto found = values.find(property);
    if (found == values.end() || !std::holds_alternative<Color>(found->second)) {
        return std::nullopt;
    }
    return std::get<Color>(found->second);
}

std::optional<float> Material::GetFloat(std::string_view property) const
{
    auto found = values.find(property);
    if (found == values.end() || !std::holds_alternative<float>(found->second)) {
        return std::nullopt;
    }
    return std::get<float>(found->second);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const
{
    auto found = values.find(property);
    if (found == values.end() || !std::holds_alternative<std::shared_ptr<Texture>>(found->second)) {
        return nullptr;
    }
    return std::get<std::shared_ptr<Texture>>(found->second);
}

bool Material::HasProperty(std::string_view property) const
{
    return values.find(property) != values.end();
}

Color Material::color() const
{
    return GetColor(ColorProperty).value_or(Color::White());
}

void Material::Apply() const
{
    if (!program) {
        return;
    }
    // Counts textures only, so two texture properties take units 0 and 1 however many floats or
    // colours stand between them.
    int unit = 0;
    for (const Shader::Property& property : program->properties()) {
        switch (property.kind) {
        case Shader::UniformKind::Float:
            program->Set(property.name, GetFloat(property.name).value_or(0.0f));
            break;
        case Shader::UniformKind::Color: {
            const Color c = GetColor(property.name).value_or(Color::White());
            program->Set(property.name, Vector4(c.r, c.g, c.b, c.a));
            break;
        }
        case Shader::UniformKind::Texture: {
            // Binding white for a missing texture also keeps the sampler from reading whatever an
            // earlier draw left bound on this unit.
            auto texture = GetTexture(property.name);
            (texture ? texture : ProceduralTexture::White())->Bind(unit);
            program->Set(property.name, unit);
            ++unit;
            break;
        }
        }
    }
}

} // namespace engine
