// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

enum class GradientDirection { Horizontal, Vertical, Radial };

// Textures made in code, so every item and screen has something to show before artwork exists.
// Sizes are in pixels and at least 1.
class ProceduralTexture {
public:
    static std::shared_ptr<Texture> Solid(std::string name, Color color, int width = 4, int height = 4);
    // Horizontal runs left to right, vertical bottom to top, radial from the centre outwards.
    static std::shared_ptr<Texture> Gradient(std::string name, Color from, Color to, int width, int height,
                                             GradientDirection direction);
    static std::shared_ptr<Texture> Checker(std::string name, Color first, Color second, int size, int cells);
    // Vertical stripes, `stripes` of them across the width, alternating the two colours.
    static std::shared_ptr<Texture> Stripes(std::string name, Color first, Color second, int size,
                                            int stripes);
    // A filled disc (an icon, a blob shadow, a particle) with a soft one-pixel edge on transparent.
    static std::shared_ptr<Texture> Disc(std::string name, Color color, int size);
    // A mask: opaque white everywhere except the rectangle of texture coordinates from min to max,
    // which is transparent, so a masked material hides that part of its mesh.
    static std::shared_ptr<Texture> MaskRect(std::string name, Vector2 hiddenMin, Vector2 hiddenMax,
                                             int size);
    // The shared 1x1 white texture: what an unset texture property samples.
    static const std::shared_ptr<Texture>& White();
};

} // namespace engine
