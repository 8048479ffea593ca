// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

#include <vector>

namespace engine {

class Graphic;
class RectTransform;

enum class RenderMode {
    // Covers the screen: the root rectangle is driven to the screen size divided by the scale factor,
    // so its world space is screen pixels (origin bottom-left, y up).
    ScreenSpaceOverlay,
    // Placed in the 3D world by its own transform and size; drawn by the renderer with the scene's
    // camera and not ray cast by the event system.
    WorldSpace,
};

// The root of a UI tree, on an object with a RectTransform. Root canvases are drawn in ascending
// sortingOrder (ties in creation order), each tree depth first in sibling order, so later siblings are
// drawn over earlier ones; a canvas under another canvas is part of that canvas's tree.
class Canvas : public Component {
public:
    RenderMode renderMode() const { return mode; }
    void renderMode(RenderMode value);
    int sortingOrder() const { return order; }
    void sortingOrder(int value) { order = value; }

    // The scale applied to the root rectangle: from the CanvasScaler on this object, else 1.
    float scaleFactor() const { return scale; }

    // No enabled canvas above it.
    bool isRootCanvas() const;
    // The topmost enabled canvas of this one's tree (this one when it is a root).
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;

    // Enabled graphics on active objects of this canvas's tree, in the order they are drawn.
    std::vector<Graphic*> GraphicsInDrawOrder() const;
    // Live root canvases in the order they are drawn.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();

    // Re-reads the screen size and scalers and drives every root screen canvas's rectangle, then rebuilds
    // the layout of each root canvas that something changed since its last rebuild (a rebuild that moved
    // anything is followed by one more, until the layout is still). The event system calls it before ray
    // casting; the renderer calls it before drawing.
    static void ForceUpdateCanvases();
    // Drives this canvas's root rectangle from the screen and its scaler (a root screen canvas only).
    void ApplyScreen();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LayoutRebuilder;

    // Every canvas that is enabled on an active object, so finding them never walks the world.
    static std::vector<Handle<Canvas>>& Enabled();
    static void MarkEveryLayout();

    RenderMode mode = RenderMode::ScreenSpaceOverlay;
    int order = 0;
    float scale = 1.0f;
    bool layoutDirty = true;
};

} // namespace engine
