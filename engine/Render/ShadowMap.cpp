// SPDX-License-Identifier: MIT
#include "engine/Render/ShadowMap.h"

#include "base/Log.h"
#include "engine/Render/GLContextGeneration.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace engine {

// Sets up a depth-only render target and aims it along a light. Begin creates the texture and
// framebuffer on first use or after a context change, works out the light's matrix and scales, and
// leaves the framebuffer and viewport set for drawing the casters. The caller has to set its own
// target again before BindTexture hands the depth to the lit pass.
ShadowMap::~ShadowMap()
{
    if (framebuffer != 0 && generation == GLContextGeneration::Current()) {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &depthTexture);
    }
}

bool ShadowMap::Create()
{
    generation = GLContextGeneration::Current();
    glGenTextures(1, &depthTexture);
    glBindTexture(GL_TEXTURE_2D, depthTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0, GL_DEPTH_COMPONENT,
                 GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture, 0);
    // There is no colour attachment, so colour drawing and reading are turned off.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("ShadowMap: the depth framebuffer is incomplete; drawing without shadows");
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    return true;
}

bool ShadowMap::Begin(Vector3 focus, Vector3 lightForward, float radius)
{
    if (framebuffer == 0 || generation != GLContextGeneration::Current()) {
        // Create leaves a nonzero framebuffer name even when the check fails, so a failure is
        // remembered and not retried until the context changes.
        framebuffer = 0;
        failed = !Create();
    }
    if (failed) {
        return false;
    }
    const Vector3 direction =
        glm::length(lightForward) > 0.0f ? glm::normalize(lightForward) : Vector3(0, -1, 0);
    // The up vector must not be parallel to the view direction, or the view matrix degenerates; a
    // light pointing almost straight up or down takes Z instead.
    const Vector3 up = std::abs(direction.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    // With radius 10 the eye stands 40 units back and the far plane lies at 80, so the focus sits
    // mid-range. At resolution 1024 a texel is then 20 / 1024, about 0.0195 units, and one unit
    // changes the depth by 1 / 79.9, about 0.0125.
    const float distance = radius * 4.0f;
    const Matrix4 view = glm::lookAtLH(focus - direction * distance, focus, up);
    const float nearPlane = 0.1f;
    const float farPlane = distance * 2.0f;
    const Matrix4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, nearPlane, farPlane);
    lightViewProjection = projection * view;
    texelWorldSize = 2.0f * radius / static_cast<float>(resolution);
    depthPerWorldUnit = 1.0f / (farPlane - nearPlane);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, resolution, resolution);
    glClear(GL_DEPTH_BUFFER_BIT);
    return true;
}

void ShadowMap::BindTexture(int unit) const
{
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, depthTexture);
}

} // namespace engine
