// SPDX-License-Identifier: MIT
#pragma once

#include "engine/UI/Graphic.h"

#include <string>

namespace engine {

enum class ImageType { Simple, Filled };
// Horizontal fills from the left (origin 0) or right (1); Vertical from the bottom (0) or top (1);
// Radial360 sweeps clockwise from the top (origin 0), right (1), bottom (2) or left (3).
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite drawn over its rectangle, tinted by its colour. The sprite is a name the renderer resolves
// (a PNG under assets/ or a texture made in code); an empty name draws a plain colour quad. A Filled
// image shows only fillAmount of itself, the rest cut away by the fill method.
class Image : public Graphic {
public:
    const std::string& sprite() const { return spriteName; }
    void sprite(std::string value) { spriteName = std::move(value); }
    ImageType type() const { return imageType; }
    void type(ImageType value) { imageType = value; }
    FillMethod fillMethod() const { return method; }
    void fillMethod(FillMethod value) { method = value; }
    int fillOrigin() const { return origin; }
    void fillOrigin(int value) { origin = value; }
    float fillAmount() const { return amount; }
    // Clamped to 0..1.
    void fillAmount(float value);
    // Keeps the sprite's proportions inside the rectangle instead of stretching it.
    bool preserveAspect() const { return keepAspect; }
    void preserveAspect(bool value) { keepAspect = value; }

private:
    std::string spriteName;
    ImageType imageType = ImageType::Simple;
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    float amount = 1.0f;
    bool keepAspect = false;
};

} // namespace engine
