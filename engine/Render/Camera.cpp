// SPDX-License-Identifier: MIT
#include "engine/Render/Camera.h"

#include "engine/Platform/Screen.h"
#include "engine/Render/RenderRegistry.h"
#include "engine/Scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

// Maps between world space and screen pixels, and keeps enabled cameras in a registry where main
// and the renderer find them. The view comes from the transform's position and rotation, the
// projection from the lens fields and the Screen size; both are worked out on each call, so a
// change shows at once. WorldToScreenPoint goes through the matrices, while ScreenToWorldPoint
// undoes the same mapping directly and ScreenPointToRay builds on it.
Camera* Camera::main()
{
    const auto cameras = RenderRegistry<Camera>::Live();
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable()
{
    RenderRegistry<Camera>::Add(this);
}

void Camera::OnDisable()
{
    RenderRegistry<Camera>::Remove(this);
}

Vector2 Camera::pixelSize() const
{
    // The lower bound of 1 keeps aspect and the screen conversions from dividing by zero.
    return {static_cast<float>(std::max(1, Screen::width())),
            static_cast<float>(std::max(1, Screen::height()))};
}

float Camera::aspect() const
{
    const Vector2 size = pixelSize();
    return size.x / size.y;
}

Matrix4 Camera::worldToCameraMatrix() const
{
    // Scale never reaches the view: a scaled camera rig still sees the world at its size.
    const Matrix4 cameraToWorld =
        glm::translate(Matrix4(1.0f), transform()->position()) * glm::mat4_cast(transform()->rotation());
    return glm::inverse(cameraToWorld);
}

Matrix4 Camera::projectionMatrix() const
{
    // Left-handed: camera space has x right, y up and z forward, as the transforms do.
    if (isOrthographic) {
        // A half height of 5 on a 1920 x 1080 screen gives a half width of about 8.89.
        const float width = halfHeight * aspect();
        return glm::orthoLH_NO(-width, width, -halfHeight, halfHeight, nearPlane, farPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(verticalFieldOfView), aspect(), nearPlane, farPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    const Vector4 view = worldToCameraMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = projectionMatrix() * view;
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const Vector2 size = pixelSize();
    // The z is the distance along forward, not the projected depth, so ScreenToWorldPoint can take
    // the result back.
    return {(clip.x / w + 1.0f) * 0.5f * size.x, (clip.y / w + 1.0f) * 0.5f * size.y, view.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    const Vector2 size = pixelSize();
    const Vector2 ndc{screen.x / size.x * 2.0f - 1.0f, screen.y / size.y * 2.0f - 1.0f};
    Vector3 local;
    if (isOrthographic) {
        local = {ndc.x * halfHeight * aspect(), ndc.y * halfHeight, screen.z};
    } else {
        // Half the view's height at distance 1: 60 degrees gives about 0.577, so the top edge at
        // distance 10 lies 5.77 above the axis.
        const float tangent = std::tan(glm::radians(verticalFieldOfView) * 0.5f);
        local = {ndc.x * tangent * aspect() * screen.z, ndc.y * tangent * screen.z, screen.z};
    }
    return transform()->position() + transform()->rotation() * local;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const
{
    const Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearPlane});
    if (isOrthographic) {
        return Ray(origin, transform()->forward());
    }
    // Perspective rays fan out from the eye, so nearPlane must not be 0: origin and position would
    // coincide and leave no direction.
    return Ray(origin, origin - transform()->position());
}

} // namespace engine
