// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Core/Ray.h"
#include "engine/Scene/Component.h"

namespace engine {

enum class CameraClear { SolidColor, DepthOnly };

// A view of the world from its object's transform, looking along the transform's forward (+z), y up.
// Perspective (fieldOfView, vertical, degrees) or orthographic (orthographicSize: half the view's
// height in world units). Screen positions are pixels of the whole screen, origin bottom-left, y up;
// the z of a screen point is the distance in front of the camera along its forward axis.
class Camera : public Component {
public:
    // The first live camera (in the order they became live), or null.
    static Camera* main();

    bool orthographic() const { return isOrthographic; }
    void orthographic(bool value) { isOrthographic = value; }
    float orthographicSize() const { return halfHeight; }
    void orthographicSize(float value) { halfHeight = value; }
    float fieldOfView() const { return verticalFieldOfView; }
    void fieldOfView(float degrees) { verticalFieldOfView = degrees; }
    float nearClipPlane() const { return nearPlane; }
    void nearClipPlane(float value) { nearPlane = value; }
    float farClipPlane() const { return farPlane; }
    void farClipPlane(float value) { farPlane = value; }
    Color backgroundColor() const { return clearColour; }
    void backgroundColor(Color value) { clearColour = value; }
    CameraClear clearFlags() const { return clearMode; }
    void clearFlags(CameraClear value) { clearMode = value; }
    // Cameras draw in increasing depth; later ones draw over earlier ones.
    float depth() const { return order; }
    void depth(float value) { order = value; }

    // The screen size the camera maps to (the Screen's, at least 1 x 1).
    Vector2 pixelSize() const;
    float aspect() const;

    Matrix4 worldToCameraMatrix() const;
    Matrix4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // From the near plane through the screen point, direction normalised.
    Ray ScreenPointToRay(Vector2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isOrthographic = false;
    float halfHeight = 5.0f;
    float verticalFieldOfView = 60.0f;
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    Color clearColour{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClear clearMode = CameraClear::SolidColor;
    float order = 0.0f;
};

} // namespace engine
