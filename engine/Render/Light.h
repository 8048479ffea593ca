// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace engine {

enum class LightType { Directional, Point };

// A light of the scene. A directional light shines along its transform's forward axis (the first live
// one lights the scene and casts the shadows); a point lamp shines from its position, fading to nothing
// at its range. Switched off by disabling it or deactivating its object.
class Light : public Component {
public:
    // The first live directional light, or null.
    static Light* sun();

    LightType type() const { return kind; }
    void type(LightType value) { kind = value; }
    Color color() const { return colour; }
    void color(Color value) { colour = value; }
    float intensity() const { return strength; }
    void intensity(float value) { strength = value; }
    float range() const { return reach; }
    void range(float value) { reach = value; }
    // Directional lights only.
    bool shadows() const { return castsShadows; }
    void shadows(bool value) { castsShadows = value; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LightType kind = LightType::Directional;
    Color colour = Color::White();
    float strength = 1.0f;
    float reach = 10.0f;
    bool castsShadows = true;
};

} // namespace engine
