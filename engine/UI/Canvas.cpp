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

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder()
{
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Object::FindObjectsOfType<Canvas>()) {
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) {
            roots.push_back(canvas);
        }
    }
    // Found in creation order, so the stable sort leaves equal orders in creation order.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return roots;
}

void Canvas::ForceUpdateCanvases()
{
    for (Canvas* canvas : RootCanvasesInDrawOrder()) {
        canvas->ApplyScreen();
        LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->rectTransform());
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
    ApplyScreen();
}

} // namespace engine
