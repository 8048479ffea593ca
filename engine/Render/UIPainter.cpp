// SPDX-License-Identifier: MIT
#include "engine/Render/UIPainter.h"

namespace engine {

void UIPainter::DrawScreenSpace(int width, int height)
{
    (void)width;
    (void)height;
}

void UIPainter::DrawWorldSpace(const Camera& camera, const Matrix4& viewProjection)
{
    (void)camera;
    (void)viewProjection;
}

} // namespace engine
