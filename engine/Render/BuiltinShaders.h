// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The GLSL of the shaders the engine ships. Names starting with "Hidden/" are the renderer's own
// (UI quads, particles, shadow depth); the others are for materials.
class BuiltinShaders {
public:
    struct Source {
        std::string vertex;
        std::string fragment;
    };
    static std::optional<Source> Find(std::string_view name);
    // How many point lamps a lit shader takes at once; the renderer picks the nearest.
    static constexpr int MaximumPointLights = 8;
    // How many bones a skinned mesh may have; the renderer draws a mesh with more rigid.
    static constexpr int MaximumJoints = 64;
};

} // namespace engine
