// SPDX-License-Identifier: MIT
#include "engine/UI/ContentSizeFitter.h"

#include "engine/UI/LayoutRebuilder.h"

namespace engine {

void ContentSizeFitter::horizontalFit(FitMode value)
{
    LayoutRebuilder::SetLayoutProperty(this, horizontal, value);
}

void ContentSizeFitter::verticalFit(FitMode value)
{
    LayoutRebuilder::SetLayoutProperty(this, vertical, value);
}

void ContentSizeFitter::OnEnable()
{
    LayoutRebuilder::MarkLayoutForRebuild(transform());
}

void ContentSizeFitter::OnDisable()
{
    LayoutRebuilder::MarkLayoutForRebuild(transform());
}

void ContentSizeFitter::Fit(Axis axis)
{
    FitMode mode = axis == Axis::Horizontal ? horizontal : vertical;
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (mode != FitMode::PreferredSize || rect == nullptr) {
        return;
    }
    float size = LayoutRebuilder::PreferredSize(rect, axis);
    if (rect->rect().size()[static_cast<int>(axis)] != size) {
        rect->SetSizeWithCurrentAnchors(axis, size);
    }
}

} // namespace engine
