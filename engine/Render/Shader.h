// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A GL program from vertex and fragment sources, compiled on first use (so materials can be made with
// no context, as under the null renderer). Uniforms whose names begin with '_' are material properties:
// a material sets them by name, and a property it does not hold gets the default (white for colours and
// textures, 0 for floats). Shared by every material that uses it.
class Shader {
public:
    enum class UniformKind { Float, Color, Texture };
    struct Property {
        std::string name;
        UniformKind kind;
        int location;
    };

    static std::shared_ptr<Shader> Create(std::string name, std::string vertexSource,
                                          std::string fragmentSource);
    // A built-in shader: "Standard" (lit; _Color, _MainTex), "Character" (lit; _Color, _Base_Color and the
    // alpha masks _Chest_Alpha and _Legs_Alpha that hide the body where their alpha is below one half),
    // "Unlit" (_Color, _MainTex). Unknown names give null.
    static std::shared_ptr<Shader> Find(std::string_view name);

    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& name() const { return shaderName; }

    // Compiles and links when not done yet, then makes the program current. False (logged once) when
    // the sources do not build; callers then skip the draw.
    bool Use() const;
    // After Use: the material properties the program declares, in declaration order.
    const std::vector<Property>& properties() const { return declared; }
    int Location(std::string_view uniform) const;

    void Set(std::string_view uniform, int value) const;
    void Set(std::string_view uniform, float value) const;
    void Set(std::string_view uniform, Vector3 value) const;
    void Set(std::string_view uniform, Vector4 value) const;
    void Set(std::string_view uniform, const Matrix4& value) const;
    void Set(std::string_view uniform, const glm::mat3& value) const;
    void Set(std::string_view uniform, const std::vector<Vector3>& values) const;
    void Set(std::string_view uniform, const std::vector<float>& values) const;
    void Set(std::string_view uniform, const std::vector<Matrix4>& values) const;

private:
    Shader(std::string name, std::string vertex, std::string fragment)
        : shaderName(std::move(name)), vertexSource(std::move(vertex)), fragmentSource(std::move(fragment))
    {
    }
    bool Build() const;

    std::string shaderName;
    std::string vertexSource;
    std::string fragmentSource;
    mutable unsigned int program = 0;
    mutable std::uint64_t generation = 0;
    mutable bool failed = false;
    mutable std::vector<Property> declared;
    mutable std::map<std::string, int, std::less<>> locations;
};

} // namespace engine
