// SPDX-License-Identifier: MIT
#include "engine/UI/Canvas.h"

#include "engine/Core/Assert.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

void CollectGraphics(const Transform* node, std::vector<Graphic*>& out)
{
    GameObject* object = node->gameObject();
    if (!object->activeInHierarchy()) {
        return;
    }
    for (Graphic* graphic : object->GetComponents<Graphic>()) {
        if (graphic->enabled()) {
            out.push_back(graphic);
        }
    }
    for (const Transform* child : node->children()) {
        CollectGraphics(child, out);
    }
}

} // namespace

void Canvas::renderMode(RenderMode value)
{
    mode = value;
    ApplyScreen();
}

bool Canvas::isRootCanvas() const
{
    for (Transform* up = transform()->parent(); up != nullptr; up = up->parent()) {
        auto* canvas = up->gameObject()->GetComponent<Canvas>();
        if (canvas != nullptr && canvas->enabled()) {
            return false;
        }
    }
    return true;
}

Canvas* Canvas::rootCanvas() const
{
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* up = transform()->parent(); up != nullptr; up = up->parent()) {
        auto* canvas = up->gameObject()->GetComponent<Canvas>();
        if (canvas != nullptr && canvas->enabled()) {
            root = canvas;
        }
    }
    return root;
}

RectTransform* Canvas::rectTransform() const
{
    return dynamic_cast<RectTransform*>(transform());
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const
{
    std::vector<Graphic*> graphics;
    CollectGraphics(transform(), graphics);
    return graphics;
}

std::vector<Handle<Canvas>>& Canvas::Enabled()
{
    static std::vector<Handle<Canvas>> canvases;
    return canvases;
}

void Canvas::MarkEveryLayout()
{
    for (const Handle<Canvas>& handle : Enabled()) {
        if (Canvas* canvas = handle.get()) {
            canvas->layoutDirty = true;
        }
    }
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder()
{
    std::vector<Canvas*> roots;
    // A world that was dropped whole (an application reset) disabled nothing: its handles read empty.
    std::erase_if(Enabled(), [](const Handle<Canvas>& handle) { return handle.get() == nullptr; });
    for (const Handle<Canvas>& handle : Enabled()) {
        Canvas* canvas = handle.get();
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) {
            roots.push_back(canvas);
        }
    }
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) {
            return a->sortingOrder() < b->sortingOrder();
        }
        return a->creationSerial() < b->creationSerial();
    });
    return roots;
}

void Canvas::ForceUpdateCanvases()
{
    for (Canvas* canvas : RootCanvasesInDrawOrder()) {
        canvas->ApplyScreen();
        if (canvas->layoutDirty) {
            // Cleared first: whatever the rebuild moves marks it again, so the next call lays it out once
            // more and a layout that needs a second pass to settle gets it.
            canvas->layoutDirty = false;
            LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->rectTransform());
        }
    }
}

void Canvas::ApplyScreen()
{
    auto* scaler = gameObject()->GetComponent<CanvasScaler>();
    Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    scale = scaler != nullptr && scaler->enabled() ? scaler->ScaleFactorFor(screen) : 1.0f;
    RectTransform* rect = rectTransform();
    if (rect == nullptr || mode != RenderMode::ScreenSpaceOverlay || !enabled() || !isRootCanvas()) {
        return;
    }
    // Each write re-lays the whole tree out, so only what changed is written.
    Quaternion upright(1.0f, 0.0f, 0.0f, 0.0f);
    if (rect->localRotation() != upright) {
        rect->localRotation(upright);
    }
    if (rect->localScale() != Vector3(scale, scale, 1.0f)) {
        rect->localScale(Vector3(scale, scale, 1.0f));
    }
    if (rect->anchorMin() != Vector2(0.0f) || rect->anchorMax() != Vector2(0.0f)) {
        rect->anchorMin(Vector2(0.0f));
        rect->anchorMax(Vector2(0.0f));
    }
    if (rect->sizeDelta() != screen / scale) {
        rect->sizeDelta(screen / scale);
    }
    // In world space, so a canvas under a plain object still lands on the screen.
    Vector3 origin(rect->pivot() * screen, 0.0f);
    if (rect->position() != origin) {
        rect->position(origin);
    }
}

void Canvas::OnEnable()
{
    ENGINE_ASSERT(rectTransform() != nullptr);
    Enabled().push_back(Handle<Canvas>(this));
    // A canvas switched on or off can change which canvases are roots, and so whose pass reaches what.
    MarkEveryLayout();
    ApplyScreen();
}

void Canvas::OnDisable()
{
    std::erase(Enabled(), Handle<Canvas>(this));
    MarkEveryLayout();
}

} // namespace engine
